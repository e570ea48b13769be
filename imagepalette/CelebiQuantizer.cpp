/*
 * Wu's quantizer picks starting colors, which refineInLab then improves over the same pixels.
 */
#include "imagepalette/CelebiQuantizer.h"

#include "imagepalette/WuQuantizer.h"

namespace huevane {

PixelClusters quantizeColors(std::span<const Rgb8> pixels, int maxColors) {
    const std::vector<Rgb8> starting = wuQuantize(pixels, maxColors);
    return refineInLab(pixels, starting);
}

} // namespace huevane
