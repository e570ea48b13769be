#pragma once

#include "colorspace/Rgb.h"

#include <cstdint>
#include <span>
#include <vector>

namespace huevane {

// Colors found for a set of pixels: each color with the number of pixels it stands for,
// and for each pixel the index of its color.
struct PixelClusters {
    struct Cluster {
        Rgb8 color;
        std::int64_t population = 0;
    };
    std::vector<Cluster> clusters;
    std::vector<int> clusterOfPixel;
};

constexpr int maxKMeansIterations = 10;

// Weighted sort-means in CIELAB (M. E. Celebi, "Improving the performance of k-means for
// color quantization", 2011): the distinct colors of the pixels, each weighted by its count,
// are clustered by k-means starting from the given colors (at most one cluster per distinct
// color). Each color starts in the cluster nearest to it; after that it moves only when the
// move brings it more than 3 (a CIELAB distance) nearer, as the Material color system's
// quantizer does. The distances between cluster centers, sorted, let a color skip every
// center at least twice as far from its own center as the color is. Stops when no color
// moves, or after maxKMeansIterations rounds. Clusters left empty are dropped; clusters
// that end on the same 8-bit color are joined.
PixelClusters refineInLab(std::span<const Rgb8> pixels, std::span<const Rgb8> startingColors);

} // namespace huevane
