#pragma once

#include "colorspace/Rgb.h"

#include <span>
#include <vector>

namespace huevane {

// Xiaolin Wu's color quantizer ("Efficient Statistical Computations for Optimal Color
// Quantization", Graphics Gems II): the pixels go into a 32 x 32 x 32 histogram of 5-bit
// channels with their cumulative moments; the box of largest variance is cut in two, on
// the axis and at the plane that leave the least summed variance, until there are
// maxColors boxes or none can be cut. Gives the mean color of each box that holds pixels.
std::vector<Rgb8> wuQuantize(std::span<const Rgb8> pixels, int maxColors);

} // namespace huevane
