#pragma once

#include "colorspace/Rgb.h"

namespace huevane {

// Björn Ottosson's OKLab: lightness 0..1 and the two opponent axes.
struct Oklab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

// OKLab in polar form: chroma = |(a, b)|, hue in degrees 0..360.
struct Oklch {
    double lightness = 0;
    double chroma = 0;
    double hue = 0;
};

Oklab linearToOklab(const LinearRgb& color);
LinearRgb oklabToLinear(const Oklab& color);

Oklch oklabToOklch(const Oklab& color);
Oklab oklchToOklab(const Oklch& color);

Oklch toOklch(Rgb8 color);
Oklab toOklab(Rgb8 color);

// The Euclidean distance of two colors in OKLab (CSS Color 4's deltaEOK).
double oklabDistance(const Oklab& first, const Oklab& second);

// The color with the given lightness (clamped to 0..1) and hue and the largest chroma
// not above the given one that sRGB can show.
Oklch fitToSrgb(const Oklch& color);

// The nearest byte color of fitToSrgb(color).
Rgb8 oklchToRgb8(const Oklch& color);

// CSS Color 4's gamut mapping into sRGB: lightness at or beyond 0 or 1 gives black or
// white; a color inside stays; otherwise its clipped form is taken when it lies within
// 0.02 in OKLab of the color, else chroma is bisected at fixed lightness and hue (down
// to 0.0001) for the most chromatic color whose clipped form lies that close.
LinearRgb gamutMapToSrgb(const Oklch& color);

// The nearest byte color of gamutMapToSrgb(color).
Rgb8 gamutMapToRgb8(const Oklch& color);

} // namespace huevane
