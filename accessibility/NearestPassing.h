#pragma once

#include "accessibility/WcagContrast.h"
#include "colorspace/HexCode.h"

namespace huevane {

// The text color nearest to the given one that reaches the minimum ratio on the background:
// the text color itself when it already does; otherwise the same OKLCH hue and chroma (less
// chroma where sRGB cannot show it) with the lightness moved, up or down, by the smaller
// amount that reaches the ratio. When no lightness does, black or white, whichever gives
// the higher ratio.
Rgb8 nearestPassingText(Rgb8 text, Rgb8 background, double minimumRatio = aaRatio);

} // namespace huevane
