#include "accessibility/NearestPassing.h"

#include "colorspace/Oklab.h"

#include <cmath>
#include <optional>

namespace huevane {

namespace {
// Contrast grows as the text moves away from the background's luminance, so on each side
// the passing lightnesses run from one edge to black or white. The scan finds a step that
// holds that edge, then halving narrows it down.
constexpr double scanStep = 1.0 / 2048;
constexpr int refineSteps = 30;

struct Found {
    Rgb8 color;
    double lightness;
};

class Search {
public:
    Search(Rgb8 text, Rgb8 background, double minimumRatio)
        : m_start(toOklch(text)), m_background(background), m_minimumRatio(minimumRatio) {}

    // The passing color nearest to the start lightness on the side of the direction
    // (+1 lighter, -1 darker), if there is one.
    std::optional<Found> towards(int direction) const {
        const double end = direction > 0 ? 1.0 : 0.0;
        double failing = m_start.lightness;
        while (failing != end) {
            double next = failing + direction * scanStep;
            if ((direction > 0 && next > end) || (direction < 0 && next < end))
                next = end;
            if (passes(next))
                return refine(failing, next);
            failing = next;
        }
        return std::nullopt;
    }

private:
    Rgb8 colorAt(double lightness) const {
        return oklchToRgb8({lightness, m_start.chroma, m_start.hue});
    }

    bool passes(double lightness) const {
        return reachesRatio(colorAt(lightness), m_background, m_minimumRatio);
    }

    // Narrows the step between a failing and a passing lightness to its passing edge.
    Found refine(double failing, double passing) const {
        for (int i = 0; i < refineSteps; ++i) {
            const double middle = (failing + passing) / 2;
            if (passes(middle))
                passing = middle;
            else
                failing = middle;
        }
        return {colorAt(passing), passing};
    }

    Oklch m_start;
    Rgb8 m_background;
    double m_minimumRatio;
};
} // namespace

Rgb8 nearestPassingText(Rgb8 text, Rgb8 background, double minimumRatio) {
    if (reachesRatio(text, background, minimumRatio))
        return text;
    const Search search(text, background, minimumRatio);
    const double start = toOklch(text).lightness;
    const std::optional<Found> lighter = search.towards(+1);
    const std::optional<Found> darker = search.towards(-1);
    if (lighter && darker)
        return std::abs(lighter->lightness - start) < std::abs(darker->lightness - start)
                   ? lighter->color
                   : darker->color;
    if (lighter)
        return lighter->color;
    if (darker)
        return darker->color;
    return betterOfBlackAndWhite(background);
}

} // namespace huevane
