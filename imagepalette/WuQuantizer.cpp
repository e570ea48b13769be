#include "imagepalette/WuQuantizer.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace huevane {

namespace {

constexpr int channelBits = 5;
// One more cell than the 32 levels of an axis: the zero plane below it, so the
// cumulative sums need no test for the edges.
constexpr int side = (1 << channelBits) + 1;
constexpr int cellCount = side * side * side;

int cellOf(int red, int green, int blue) {
    return (red * side + green) * side + blue;
}

int levelOf(std::uint8_t channel) {
    return (channel >> (8 - channelBits)) + 1;
}

// The moments of the pixels in each cell, then summed over all cells at or below it.
struct Moments {
    std::vector<std::int64_t> weight = std::vector<std::int64_t>(cellCount);
    std::vector<std::int64_t> red = std::vector<std::int64_t>(cellCount);
    std::vector<std::int64_t> green = std::vector<std::int64_t>(cellCount);
    std::vector<std::int64_t> blue = std::vector<std::int64_t>(cellCount);
    std::vector<double> squares = std::vector<double>(cellCount);
};

enum Axis { Red, Green, Blue };
constexpr std::array axes = {Red, Green, Blue};

// A box of cells: lower bounds exclusive, upper bounds inclusive, on each axis.
struct Box {
    std::array<int, 3> lower{0, 0, 0};
    std::array<int, 3> upper{side - 1, side - 1, side - 1};
    int cells() const {
        return (upper[Red] - lower[Red]) * (upper[Green] - lower[Green]) *
               (upper[Blue] - lower[Blue]);
    }
};

// Turns a table into sums over the cells at or below each cell, one axis at a
// time: blue, green, then red, each cell adding the one below it on the axis.
template <typename T> void accumulate(std::vector<T>& table) {
    for (const int below : {1, side, side * side})
        for (int r = 1; r < side; ++r)
            for (int g = 1; g < side; ++g)
                for (int b = 1; b < side; ++b)
                    table[cellOf(r, g, b)] += table[cellOf(r, g, b) - below];
}

// The moments of the pixels, summed over the cells at or below each cell.
Moments histogramOf(std::span<const Rgb8> pixels) {
    Moments m;
    for (const Rgb8& pixel : pixels) {
        const int cell = cellOf(levelOf(pixel.red), levelOf(pixel.green), levelOf(pixel.blue));
        m.weight[cell] += 1;
        m.red[cell] += pixel.red;
        m.green[cell] += pixel.green;
        m.blue[cell] += pixel.blue;
        m.squares[cell] += double(pixel.red) * pixel.red + double(pixel.green) * pixel.green +
                           double(pixel.blue) * pixel.blue;
    }
    accumulate(m.weight);
    accumulate(m.red);
    accumulate(m.green);
    accumulate(m.blue);
    accumulate(m.squares);
    return m;
}

template <typename T> T sumOver(const Box& box, const std::vector<T>& table) {
    const auto& [r0, g0, b0] = box.lower;
    const auto& [r1, g1, b1] = box.upper;
    return table[cellOf(r1, g1, b1)] - table[cellOf(r1, g1, b0)] - table[cellOf(r1, g0, b1)] +
           table[cellOf(r1, g0, b0)] - table[cellOf(r0, g1, b1)] + table[cellOf(r0, g1, b0)] +
           table[cellOf(r0, g0, b1)] - table[cellOf(r0, g0, b0)];
}

// The pixel count and channel sums of a box.
struct BoxSums {
    double weight = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    double squaredLength() const { return red * red + green * green + blue * blue; }
};

BoxSums sumsOf(const Box& box, const Moments& m) {
    return {double(sumOver(box, m.weight)), double(sumOver(box, m.red)),
            double(sumOver(box, m.green)), double(sumOver(box, m.blue))};
}

// The summed squared distance of the box's pixels from their mean.
double varianceOf(const Box& box, const Moments& m) {
    const BoxSums sums = sumsOf(box, m);
    if (sums.weight <= 0)
        return 0;
    return sumOver(box, m.squares) - sums.squaredLength() / sums.weight;
}

// The best plane to cut a box at on one axis: the one that maximises the sum of
// |sum|^2 / weight over the two halves, which minimises their summed variance.
struct CutPlace {
    double score = 0;
    int plane = -1; // the last cell of the lower half; -1 when no cut leaves pixels on both sides
};

CutPlace bestCut(const Box& box, Axis axis, const Moments& m) {
    const BoxSums whole = sumsOf(box, m);
    CutPlace best;
    for (int plane = box.lower[axis] + 1; plane < box.upper[axis]; ++plane) {
        Box low = box;
        low.upper[axis] = plane;
        const BoxSums lowSums = sumsOf(low, m);
        const BoxSums highSums{whole.weight - lowSums.weight, whole.red - lowSums.red,
                               whole.green - lowSums.green, whole.blue - lowSums.blue};
        if (lowSums.weight <= 0 || highSums.weight <= 0)
            continue;
        const double score =
            lowSums.squaredLength() / lowSums.weight + highSums.squaredLength() / highSums.weight;
        if (score > best.score)
            best = {score, plane};
    }
    return best;
}

// Cuts the box in two; the upper half goes to `upperHalf`. False when it cannot be cut.
bool cutBox(Box& box, Box& upperHalf, const Moments& m) {
    std::array<CutPlace, 3> cuts{};
    for (Axis axis : axes)
        cuts[axis] = bestCut(box, axis, m);
    // Ties go to red, then green, as in Wu's description.
    Axis axis = Blue;
    if (cuts[Red].score >= cuts[Green].score && cuts[Red].score >= cuts[Blue].score)
        axis = Red;
    else if (cuts[Green].score >= cuts[Red].score && cuts[Green].score >= cuts[Blue].score)
        axis = Green;
    if (cuts[axis].plane < 0)
        return false;
    upperHalf = box;
    box.upper[axis] = cuts[axis].plane;
    upperHalf.lower[axis] = cuts[axis].plane;
    return true;
}

// A box of one cell cannot be cut, so it is never chosen again.
double cuttingPriority(const Box& box, const Moments& m) {
    return box.cells() > 1 ? varianceOf(box, m) : 0.0;
}

} // namespace

std::vector<Rgb8> wuQuantize(std::span<const Rgb8> pixels, int maxColors) {
    if (pixels.empty() || maxColors < 1)
        return {};
    const Moments m = histogramOf(pixels);

    std::vector<Box> boxes{Box{}};
    std::vector<double> priority{0.0};
    std::size_t next = 0;
    while (boxes.size() < static_cast<std::size_t>(maxColors)) {
        Box upperHalf;
        if (cutBox(boxes[next], upperHalf, m)) {
            boxes.push_back(upperHalf);
            priority[next] = cuttingPriority(boxes[next], m);
            priority.push_back(cuttingPriority(upperHalf, m));
        } else {
            priority[next] = 0;
        }
        next = 0;
        for (std::size_t i = 1; i < boxes.size(); ++i)
            if (priority[i] > priority[next])
                next = i;
        if (priority[next] <= 0)
            break;
    }

    std::vector<Rgb8> colors;
    for (const Box& box : boxes) {
        const BoxSums sums = sumsOf(box, m);
        if (sums.weight <= 0)
            continue;
        const auto mean = [&](double sum) {
            return static_cast<std::uint8_t>(std::lround(sum / sums.weight));
        };
        colors.push_back({mean(sums.red), mean(sums.green), mean(sums.blue)});
    }
    return colors;
}

} // namespace huevane
