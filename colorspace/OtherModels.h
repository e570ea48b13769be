#pragma once

#include "colorspace/Rgb.h"

namespace huevane {

// Hue in degrees [0, 360), saturation and lightness in 0..1.
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};
Hsl hslOf(Rgb8 rgb);

// HSL to sRGB as CSS converts it; the hue in any degrees, saturation and lightness 0..1.
Rgb8 rgbFromHsl(const Hsl& hsl);

// The naive CMYK conversion of CSS Color 5: each channel is
// 1 - min(1, ink * (1 - black) + black); inks 0..1.
Rgb8 rgbFromCmyk(double cyan, double magenta, double yellow, double black);

// A gray level 0..1 as equal channels.
Rgb8 rgbFromGray(double level);

// Degrees brought into [0, 360).
double degreesInCircle(double degrees);

} // namespace huevane
