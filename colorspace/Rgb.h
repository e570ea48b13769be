#pragma once

#include <cstdint>

namespace huevane {

// An sRGB color as a page shows it: three 8-bit channels.
struct Rgb8 {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb8&) const = default;
};

// Whether the three channels are equal.
constexpr bool isGray(Rgb8 color) {
    return color.red == color.green && color.green == color.blue;
}

// A color in linear-light sRGB; channels run 0..1 inside the gamut and may lie
// outside it until clipped.
struct LinearRgb {
    double red = 0;
    double green = 0;
    double blue = 0;
};

// The sRGB transfer function pair on 0..1: decoding uses the 0.04045 threshold,
// encoding its linear-side counterpart 0.0031308. Negative values keep their
// sign (the curve is mirrored), as CSS extends it for colors outside the gamut.
double srgbToLinear(double encoded);
double linearToSrgb(double linear);

LinearRgb toLinear(Rgb8 color);

// Clips each channel to 0..1, encodes it and rounds to the nearest byte.
Rgb8 toRgb8(const LinearRgb& color);

// The bytes of encoded sRGB channels 0..1, clipped and rounded (NaN gives 0).
Rgb8 rgb8FromUnit(double red, double green, double blue);

// Whether every channel lies in 0..1 (with a hair of slack for rounding).
bool inSrgbGamut(const LinearRgb& color);

// Each channel clipped to 0..1.
LinearRgb clipToSrgb(const LinearRgb& color);

} // namespace huevane
