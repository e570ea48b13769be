/*
 * Holds the sRGB transfer curve, byte rounding and gamut tests that the other colorspace
 * conversions end in. toRgb8 clips in linear light, encodes each channel and then rounds it.
 */
#include "colorspace/Rgb.h"

#include <algorithm>
#include <cmath>

namespace huevane {

namespace {
constexpr double decodeThreshold = 0.04045;
constexpr double encodeThreshold = 0.0031308;
constexpr double linearSlope = 12.92;
constexpr double curveOffset = 0.055;
constexpr double curveExponent = 2.4;
// The tolerance of inSrgbGamut, so that rounding in the conversion matrices does not push a
// boundary color out of gamut.
constexpr double gamutSlack = 1e-7;

std::uint8_t byteOf(double unit) {
    if (!(unit > 0)) // also NaN
        return 0;
    if (unit >= 1)
        return 255;
    // lround rounds halves away from zero: 0.5 / 255 gives 0.5, which becomes byte 1.
    return static_cast<std::uint8_t>(std::lround(unit * 255.0));
}

double clipped(double v) {
    return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0);
}
} // namespace

double srgbToLinear(double encoded) {
    // Works on the magnitude and restores the sign, so -0.5 decodes to minus the decoding of 0.5.
    const double magnitude = std::abs(encoded);
    const double linear =
        magnitude <= decodeThreshold
            ? magnitude / linearSlope
            : std::pow((magnitude + curveOffset) / (1.0 + curveOffset), curveExponent);
    return std::copysign(linear, encoded);
}

double linearToSrgb(double linear) {
    const double magnitude = std::abs(linear);
    const double encoded =
        magnitude <= encodeThreshold
            ? magnitude * linearSlope
            : (1.0 + curveOffset) * std::pow(magnitude, 1.0 / curveExponent) - curveOffset;
    return std::copysign(encoded, linear);
}

LinearRgb toLinear(Rgb8 color) {
    return {srgbToLinear(color.red / 255.0), srgbToLinear(color.green / 255.0),
            srgbToLinear(color.blue / 255.0)};
}

Rgb8 toRgb8(const LinearRgb& color) {
    // Clipping first turns NaN into 0 and out-of-gamut channels into 0 or 1 in linear light,
    // before they are encoded.
    const LinearRgb inside = clipToSrgb(color);
    return rgb8FromUnit(linearToSrgb(inside.red), linearToSrgb(inside.green),
                        linearToSrgb(inside.blue));
}

Rgb8 rgb8FromUnit(double red, double green, double blue) {
    return {byteOf(red), byteOf(green), byteOf(blue)};
}

bool inSrgbGamut(const LinearRgb& c) {
    const auto inside = [](double v) { return v >= -gamutSlack && v <= 1.0 + gamutSlack; };
    return inside(c.red) && inside(c.green) && inside(c.blue);
}

LinearRgb clipToSrgb(const LinearRgb& color) {
    return {clipped(color.red), clipped(color.green), clipped(color.blue)};
}

} // namespace huevane
