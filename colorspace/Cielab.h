#pragma once

#include "colorspace/Rgb.h"

namespace huevane {

// CIE XYZ with Y = 1 for the white of its white point.
struct Xyz {
    double x = 0;
    double y = 0;
    double z = 0;
};

// CIE LAB: lightness L* 0..100 and the two opponent axes.
struct Lab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

// Linear sRGB and XYZ relative to D65.
Xyz xyzD65FromLinear(const LinearRgb& color);
LinearRgb linearFromXyzD65(const Xyz& color);

// CIE LAB relative to D50 (as palette files give it; L 0..100), adapted to D65
// with the Bradford transform, then sRGB; out-of-gamut channels are clipped.
Rgb8 rgbFromLabD50(const Lab& color);

// CIE LAB relative to D65 and back, as color quantizers and tone scales use it.
Lab labD65FromLinear(const LinearRgb& color);
LinearRgb linearFromLabD65(const Lab& color);

// The squared distance of two CIELAB colors (the square of CIE76's delta E).
double labSquaredDistance(const Lab& first, const Lab& second);

// L* of a relative luminance Y (0..1), and the luminance of an L* (0..100).
double lstarFromY(double y);
double yFromLstar(double lstar);

} // namespace huevane
