/*
 * Scores clustered colors by how much of the picture lies near their HCT hue and how far their
 * chroma is from 48. It then picks a hue-spread subset, best scores first. Hues are turned to HCT
 * once per call and shared by the hue histogram, the scoring and the spacing test.
 */
#include "imagepalette/ThemeScore.h"

#include "colorspace/Hct.h"
#include "colorspace/OtherModels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace huevane {

namespace {

constexpr int hueDegrees = 360;
// A hue counts the population of the hues from 14 below it to 15 above it.
constexpr int neighbourhoodBelow = 14;
constexpr int neighbourhoodAbove = 15;
constexpr double proportionWeight = 0.7;
constexpr double targetChroma = 48.0;
constexpr double weightChromaAbove = 0.3;
constexpr double weightChromaBelow = 0.1;
constexpr int widestHueDistance = 90;
constexpr int narrowestHueDistance = 15;

// The whole degree of an integral hue, brought into [0, 360).
int wholeDegrees(double hue) {
    // Hues are floored or rounded before this call, so the cast only drops an already-zero
    // fraction.
    return static_cast<int>(degreesInCircle(hue));
}

double hueDistance(double first, double second) {
    // The shorter way round the circle: hues 350 and 10 give 180 - |340 - 180| = 20.
    return 180.0 - std::abs(std::abs(first - second) - 180.0);
}

// For each whole degree of hue, the share of the population whose hue lies near it.
std::array<double, hueDegrees>
hueNeighbourhoodShares(std::span<const Hct> hcts, std::span<const PixelClusters::Cluster> colors) {
    std::array<double, hueDegrees> population{};
    double total = 0;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        population[wholeDegrees(std::floor(hcts[i].hue))] += double(colors[i].population);
        total += double(colors[i].population);
    }
    std::array<double, hueDegrees> shares{};
    // No colors, or only empty ones, give all-zero shares instead of a division by zero.
    if (total <= 0)
        return shares;
    // Degree d collects the hues from d-15 to d+14; adding 360 keeps the index non-negative, so
    // hue 5 reaches degrees 351 through 20.
    for (int hue = 0; hue < hueDegrees; ++hue)
        for (int near = hue - neighbourhoodBelow; near <= hue + neighbourhoodAbove; ++near)
            shares[wholeDegrees(near + hueDegrees)] += population[hue] / total;
    return shares;
}

} // namespace

std::vector<int> rankForTheme(std::span<const PixelClusters::Cluster> colors, int count) {
    std::vector<Hct> hcts;
    for (const PixelClusters::Cluster& cluster : colors)
        hcts.push_back(toHct(cluster.color));
    const std::array<double, hueDegrees> shares = hueNeighbourhoodShares(hcts, colors);

    struct Scored {
        int index = 0;
        double score = 0;
    };
    std::vector<Scored> ranking;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Hct& hct = hcts[i];
        const double share = shares[wholeDegrees(std::round(hct.hue))];
        const double chromaWeight =
            hct.chroma < targetChroma ? weightChromaBelow : weightChromaAbove;
        // A share of 0.2 and chroma 60 score 0.2*100*0.7 + 12*0.3 = 17.6; chroma 20 would add
        // (20-48)*0.1 = -2.8 instead.
        ranking.push_back({static_cast<int>(i), share * 100.0 * proportionWeight +
                                                    (hct.chroma - targetChroma) * chromaWeight});
    }
    // The stable sort keeps equal scores in the input order of the colors.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const Scored& x, const Scored& y) { return x.score > y.score; });

    // A negative count becomes 0, so nothing is taken.
    const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
    std::vector<int> taken;
    // Each distance starts the selection over; if even 15 degrees leaves too few, the picks made
    // at 15 are returned.
    for (int distance = widestHueDistance; distance >= narrowestHueDistance; --distance) {
        taken.clear();
        for (const Scored& candidate : ranking) {
            if (taken.size() >= wanted)
                break;
            const double hue = hcts[candidate.index].hue;
            const bool apart = std::all_of(taken.begin(), taken.end(), [&](int chosen) {
                return hueDistance(hue, hcts[chosen].hue) >= distance;
            });
            if (apart)
                taken.push_back(candidate.index);
        }
        if (taken.size() >= wanted)
            break;
    }
    return taken;
}

} // namespace huevane
