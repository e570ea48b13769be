#include "colorspace/Hct.h"

#include "colorspace/Cam16.h"
#include "colorspace/Cielab.h"
#include "colorspace/OtherModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace huevane {

namespace {

// Below this chroma a color is taken as the gray of its tone.
constexpr double grayChroma = 1e-4;
constexpr double toneMargin = 1e-4;
// The lightness J is searched until the luminance is this close, relative to the
// luminance wanted but never finer than for a luminance of 0.001 (Y = 1 for white).
constexpr double luminanceTolerance = 1e-9;
constexpr double smallestLuminanceScale = 1e-3;
constexpr int lightnessSteps = 40;
constexpr int boundarySteps = 40;

// The weights of Y over linear R, G and B (the middle row of the XYZ matrix).
const std::array<double, 3>& luminanceWeights() {
    static const std::array<double, 3> weights = {xyzD65FromLinear({1, 0, 0}).y,
                                                  xyzD65FromLinear({0, 1, 0}).y,
                                                  xyzD65FromLinear({0, 0, 1}).y};
    return weights;
}

LinearRgb gray(double y) {
    return {y, y, y};
}

// Hue difference from `from` to `to` going up, 0..360.
double hueOffset(double from, double to) {
    return degreesInCircle(to - from);
}

// The color of hue and chroma whose luminance is y, found by adjusting the lightness J;
// nothing when the search does not settle on a color (the chroma is far beyond reach).
std::optional<LinearRgb> colorAtLuminance(double hue, double chroma, double y) {
    // Luminance grows with J at fixed hue and chroma. Start from the J of the gray
    // of that luminance and step on the logarithms, keeping a bracket as a fallback.
    double j = cam16FromXyz(xyzD65FromLinear(gray(y))).lightness;
    double low = 0;
    double high = 1000;
    double previousJ = 0;
    double previousY = 0;
    for (int step = 0; step < lightnessSteps; ++step) {
        const Xyz xyz = xyzFromCam16(j, chroma, hue);
        if (std::abs(xyz.y - y) < luminanceTolerance * std::max(y, smallestLuminanceScale))
            return linearFromXyzD65(xyz);
        if (!std::isfinite(xyz.y))
            return std::nullopt;
        (xyz.y < y ? low : high) = j;
        double next = 0;
        if (step > 0 && xyz.y > 0 && previousY > 0 && j != previousJ) {
            const double slope = std::log(xyz.y / previousY) / std::log(j / previousJ);
            next = j * std::pow(y / xyz.y, 1.0 / slope);
        } else if (xyz.y > 0) {
            next = j * std::pow(y / xyz.y, 0.55); // J grows about as Y^0.55
        }
        previousJ = j;
        previousY = xyz.y;
        j = (next > low && next < high && std::isfinite(next)) ? next : (low + high) / 2;
    }
    return std::nullopt;
}

// The point on the surface of the sRGB cube at luminance y whose hue is the given one:
// the most chromatic color of that hue and tone. The plane of luminance y cuts the cube
// in a convex polygon around the gray of that luminance; hue turns one way around it.
LinearRgb boundaryColor(double hue, double y) {
    const std::array<double, 3>& w = luminanceWeights();
    struct Vertex {
        std::array<double, 3> rgb;
        double hue;
    };
    // Where the plane crosses the cube's twelve edges (a corner it passes through counts
    // for each of its edges).
    std::vector<Vertex> vertices;
    vertices.reserve(12);
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const std::size_t first = (axis + 1) % 3;
        const std::size_t second = (axis + 2) % 3;
        for (int corner = 0; corner < 4; ++corner) {
            std::array<double, 3> rgb{};
            rgb[first] = corner & 1;
            rgb[second] = (corner >> 1) & 1;
            rgb[axis] = (y - w[first] * rgb[first] - w[second] * rgb[second]) / w[axis];
            if (rgb[axis] < 0 || rgb[axis] > 1)
                continue;
            vertices.push_back({rgb, cam16Hue({rgb[0], rgb[1], rgb[2]})});
        }
    }
    const std::size_t count = vertices.size();
    if (count < 2)
        return gray(y);
    std::sort(vertices.begin(), vertices.end(),
              [](const Vertex& a, const Vertex& b) { return a.hue < b.hue; });

    // The polygon edge whose ends hold the hue between them (the last wraps around).
    std::size_t from = count - 1;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (hue >= vertices[i].hue && hue < vertices[i + 1].hue) {
            from = i;
            break;
        }
    }
    const Vertex& start = vertices[from];
    const Vertex& next = vertices[(from + 1) % count];
    const double wanted = hueOffset(start.hue, hue);
    const auto pointAt = [&](double s) {
        return LinearRgb{start.rgb[0] + s * (next.rgb[0] - start.rgb[0]),
                         start.rgb[1] + s * (next.rgb[1] - start.rgb[1]),
                         start.rgb[2] + s * (next.rgb[2] - start.rgb[2])};
    };
    double low = 0;
    double high = 1;
    for (int step = 0; step < boundarySteps; ++step) {
        const double middle = (low + high) / 2;
        if (hueOffset(start.hue, cam16Hue(pointAt(middle))) < wanted)
            low = middle;
        else
            high = middle;
    }
    return pointAt((low + high) / 2);
}

} // namespace

Hct hctFromLinear(const LinearRgb& color) {
    const Xyz xyz = xyzD65FromLinear(color);
    const Cam16 cam = cam16FromXyz(xyz);
    return {cam.hue, cam.chroma, lstarFromY(xyz.y)};
}

Hct toHct(Rgb8 color) {
    return hctFromLinear(toLinear(color));
}

LinearRgb linearFromHct(const Hct& color) {
    if (color.tone <= toneMargin)
        return gray(0);
    if (color.tone >= 100.0 - toneMargin)
        return gray(1);
    const double y = yFromLstar(color.tone);
    if (color.chroma < grayChroma)
        return gray(y);
    const double hue = degreesInCircle(color.hue);
    const std::optional<LinearRgb> exact = colorAtLuminance(hue, color.chroma, y);
    if (exact && inSrgbGamut(*exact))
        return clipToSrgb(*exact);
    return boundaryColor(hue, y);
}

Rgb8 hctToRgb8(const Hct& color) {
    return toRgb8(linearFromHct(color));
}

} // namespace huevane
