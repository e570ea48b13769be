/*
 * Converts HSL, CMYK and gray levels to byte sRGB and bytes to HSL. Hues pass through
 * degreesInCircle, so any angle lands in [0, 360).
 */
#include "colorspace/OtherModels.h"

#include <algorithm>
#include <cmath>

namespace huevane {

double degreesInCircle(double degrees) {
    // fmod keeps the sign of its dividend, so -30 stays -30 here and becomes 330 below.
    double result = std::fmod(degrees, 360.0);
    if (result < 0)
        result += 360.0;
    return result;
}

Hsl hslOf(Rgb8 rgb) {
    const double r = rgb.red / 255.0;
    const double g = rgb.green / 255.0;
    const double b = rgb.blue / 255.0;
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double delta = high - low;
    Hsl hsl;
    hsl.lightness = (high + low) / 2;
    // A gray keeps hue and saturation 0. This also guards the division below, whose denominator is
    // 0 only when lightness is 0 or 1, and that happens only for grays.
    if (delta == 0)
        return hsl;
    hsl.saturation = delta / (1 - std::abs(2 * hsl.lightness - 1));
    double sector = 0;
    if (high == r)
        sector = (g - b) / delta;
    else if (high == g)
        sector = (b - r) / delta + 2;
    else
        sector = (r - g) / delta + 4;
    // Example: blue (0, 0, 1) has high equal to b, so the sector is (0 - 0) / 1 + 4 = 4 and the
    // hue is 240.
    hsl.hue = degreesInCircle(sector * 60);
    return hsl;
}

Rgb8 rgbFromHsl(const Hsl& hsl) {
    const double h = degreesInCircle(hsl.hue) / 30.0;
    const double a = hsl.saturation * std::min(hsl.lightness, 1 - hsl.lightness);
    const double offsets[3] = {0, 8, 4};
    double unit[3];
    for (int i = 0; i < 3; ++i) {
        // h is in twelfths of the circle; red, green and blue read the same curve shifted by 0, 8
        // and 4 twelfths.
        const double k = std::fmod(offsets[i] + h, 12.0);
        unit[i] = hsl.lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    }
    return rgb8FromUnit(unit[0], unit[1], unit[2]);
}

Rgb8 rgbFromCmyk(double cyan, double magenta, double yellow, double black) {
    // Each ink covers what black leaves: 1 - min(1, ink * (1 - black) + black).
    const auto channel = [black](double ink) {
        return 1.0 - std::min(1.0, ink * (1.0 - black) + black);
    };
    return rgb8FromUnit(channel(cyan), channel(magenta), channel(yellow));
}

Rgb8 rgbFromGray(double level) {
    return rgb8FromUnit(level, level, level);
}

} // namespace huevane
