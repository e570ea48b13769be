#pragma once

#include "imagepalette/LabKMeans.h"

namespace huevane {

constexpr int maxQuantizedColors = 128;

// The colors of a set of pixels, at most maxColors of them: Wu's quantizer gives the
// starting colors, weighted sort-means in CIELAB refines them (the pairing M. E. Celebi
// found to work best, and the one the Material color system uses for images).
PixelClusters quantizeColors(std::span<const Rgb8> pixels, int maxColors = maxQuantizedColors);

} // namespace huevane
