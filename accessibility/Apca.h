#pragma once

#include "colorspace/HexCode.h"

namespace huevane {

// Screen luminance as APCA-W3 0.0.98G-4g estimates it: each channel raised to 2.4,
// weighted 0.2126729, 0.7151522, 0.0721750.
double apcaLuminance(Rgb8 color);

// Lightness contrast Lc of text luminance on background luminance: positive for dark
// text on a light background, negative for light on dark, 0 below the low clip or
// when either luminance lies outside 0..1.1.
double apcaContrast(double textLuminance, double backgroundLuminance);

// Lc of a text color on a background color.
double apcaLc(Rgb8 text, Rgb8 background);

} // namespace huevane
