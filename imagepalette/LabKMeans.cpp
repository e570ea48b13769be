#include "imagepalette/LabKMeans.h"

#include "colorspace/Cielab.h"
#include "colorspace/ColorValues.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace huevane {

namespace {

// A color changes cluster only when that brings it this much nearer (a CIELAB distance, about
// three just noticeable differences), so colors between two clusters do not swing to and fro.
constexpr double minimumMove = 3.0;

Lab labOf(Rgb8 color) {
    return labD65FromLinear(toLinear(color));
}

// The distinct colors of the pixels with their counts, and each pixel's distinct color.
struct DistinctColors {
    std::vector<Lab> labs;
    std::vector<std::int64_t> counts;
    std::vector<int> ofPixel;
};

DistinctColors distinctColorsOf(std::span<const Rgb8> pixels) {
    DistinctColors distinct;
    std::unordered_map<TColor, int> indexOfKey;
    distinct.ofPixel.reserve(pixels.size());
    for (const Rgb8& pixel : pixels) {
        const auto [place, added] =
            indexOfKey.try_emplace(colorOf(pixel), static_cast<int>(distinct.labs.size()));
        if (added) {
            distinct.labs.push_back(labOf(pixel));
            distinct.counts.push_back(0);
        }
        distinct.counts[place->second] += 1;
        distinct.ofPixel.push_back(place->second);
    }
    return distinct;
}

int nearestCenter(const Lab& point, const std::vector<Lab>& centers) {
    int nearest = 0;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t c = 0; c < centers.size(); ++c) {
        const double distance = labSquaredDistance(point, centers[c]);
        if (distance < least) {
            least = distance;
            nearest = static_cast<int>(c);
        }
    }
    return nearest;
}

// Moves each center to the weighted mean of its colors; an empty cluster keeps its center.
void moveCenters(const DistinctColors& distinct, const std::vector<int>& clusterOf,
                 std::vector<Lab>& centers, std::vector<std::int64_t>& populations) {
    std::vector<Lab> sums(centers.size());
    std::fill(populations.begin(), populations.end(), 0);
    for (std::size_t i = 0; i < distinct.labs.size(); ++i) {
        const int c = clusterOf[i];
        const double weight = double(distinct.counts[i]);
        sums[c].lightness += weight * distinct.labs[i].lightness;
        sums[c].a += weight * distinct.labs[i].a;
        sums[c].b += weight * distinct.labs[i].b;
        populations[c] += distinct.counts[i];
    }
    for (std::size_t c = 0; c < centers.size(); ++c) {
        if (populations[c] == 0)
            continue;
        const double weight = double(populations[c]);
        centers[c] = {sums[c].lightness / weight, sums[c].a / weight, sums[c].b / weight};
    }
}

// For each center, the other centers nearest first, with their squared distances.
struct Neighbour {
    double squaredDistance = 0;
    int center = 0;
};

std::vector<std::vector<Neighbour>> sortedNeighbours(const std::vector<Lab>& centers) {
    const int count = static_cast<int>(centers.size());
    std::vector<std::vector<Neighbour>> neighbours(centers.size());
    for (int c = 0; c < count; ++c) {
        for (int other = 0; other < count; ++other)
            if (other != c)
                neighbours[c].push_back({labSquaredDistance(centers[c], centers[other]), other});
        std::sort(neighbours[c].begin(), neighbours[c].end(),
                  [](const Neighbour& x, const Neighbour& y) {
                      return x.squaredDistance < y.squaredDistance;
                  });
    }
    return neighbours;
}

// Moves each color to its nearest center when that brings it more than minimumMove nearer;
// returns whether any color changed cluster.
// A center at least twice as far from the color's own center as the color is cannot be
// nearer (triangle inequality): in squared distances, four times.
bool reassign(const DistinctColors& distinct, const std::vector<Lab>& centers,
              std::vector<int>& clusterOf) {
    const std::vector<std::vector<Neighbour>> neighbours = sortedNeighbours(centers);
    bool moved = false;
    for (std::size_t i = 0; i < distinct.labs.size(); ++i) {
        const int own = clusterOf[i];
        const double ownDistance = labSquaredDistance(distinct.labs[i], centers[own]);
        double least = ownDistance;
        int nearest = own;
        for (const Neighbour& neighbour : neighbours[own]) {
            if (neighbour.squaredDistance >= 4 * ownDistance)
                break;
            const double distance = labSquaredDistance(distinct.labs[i], centers[neighbour.center]);
            if (distance < least) {
                least = distance;
                nearest = neighbour.center;
            }
        }
        if (nearest != own && std::sqrt(ownDistance) - std::sqrt(least) > minimumMove) {
            clusterOf[i] = nearest;
            moved = true;
        }
    }
    return moved;
}

} // namespace

PixelClusters refineInLab(std::span<const Rgb8> pixels, std::span<const Rgb8> startingColors) {
    const DistinctColors distinct = distinctColorsOf(pixels);
    const std::size_t clusterCount = std::min(startingColors.size(), distinct.labs.size());
    if (clusterCount == 0)
        return {};
    std::vector<Lab> centers;
    for (std::size_t c = 0; c < clusterCount; ++c)
        centers.push_back(labOf(startingColors[c]));

    std::vector<int> clusterOf(distinct.labs.size());
    for (std::size_t i = 0; i < distinct.labs.size(); ++i)
        clusterOf[i] = nearestCenter(distinct.labs[i], centers);
    std::vector<std::int64_t> populations(clusterCount);
    for (int iteration = 0;; ++iteration) {
        moveCenters(distinct, clusterOf, centers, populations);
        if (iteration == maxKMeansIterations || !reassign(distinct, centers, clusterOf))
            break;
    }

    // The clusters that hold pixels, in their starting order; those on one 8-bit color join.
    PixelClusters result;
    std::vector<int> resultOfCluster(clusterCount, -1);
    std::unordered_map<TColor, int> resultOfKey;
    for (std::size_t c = 0; c < clusterCount; ++c) {
        if (populations[c] == 0)
            continue;
        const Rgb8 color = toRgb8(linearFromLabD65(centers[c]));
        const auto [place, added] =
            resultOfKey.try_emplace(colorOf(color), static_cast<int>(result.clusters.size()));
        if (added)
            result.clusters.push_back({color, 0});
        result.clusters[place->second].population += populations[c];
        resultOfCluster[c] = place->second;
    }
    result.clusterOfPixel.reserve(pixels.size());
    for (const int d : distinct.ofPixel)
        result.clusterOfPixel.push_back(resultOfCluster[clusterOf[d]]);
    return result;
}

} // namespace huevane
