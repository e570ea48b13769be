/*
 * Converts between linear sRGB, OKLab and its polar form OKLCh, and brings OKLCh colors that sRGB
 * cannot show into it in two ways. fitToSrgb clamps lightness and bisects chroma at fixed hue
 * until it finds the largest chroma inside the gamut. gamutMapToSrgb instead accepts a clipped
 * color that lies within a just-noticeable OKLab distance of the color, so it can keep more
 * chroma. Both end in linear sRGB, which toRgb8 rounds to bytes; oklchToRgb8 builds grays directly
 * so their channels stay equal.
 */
#include "colorspace/Oklab.h"

#include "colorspace/HueAngle.h"

#include <algorithm>
#include <cmath>

namespace huevane {

namespace {
// Forty halvings shrink the chroma interval to 2^-40 of the starting chroma, about 9e-13 of it.
constexpr int chromaSteps = 40; // halvings: far finer than one byte step
// Chroma below this is rounding noise of a gray (white itself comes out near 4e-8).
constexpr double grayChroma = 1e-6;
} // namespace

Oklab linearToOklab(const LinearRgb& c) {
    // Linear sRGB to cone responses, cube root, then to lightness and opponent axes.
    const double l = 0.4122214708 * c.red + 0.5363325363 * c.green + 0.0514459929 * c.blue;
    const double m = 0.2119034982 * c.red + 0.6806995451 * c.green + 0.1073969566 * c.blue;
    const double s = 0.0883024619 * c.red + 0.2817188376 * c.green + 0.6299787005 * c.blue;
    // std::cbrt keeps the sign of its argument, so negative cone responses of out-of-gamut linear
    // colors still convert.
    const double l_ = std::cbrt(l);
    const double m_ = std::cbrt(m);
    const double s_ = std::cbrt(s);
    return {0.2104542553 * l_ + 0.7936177850 * m_ - 0.0040720468 * s_,
            1.9779984951 * l_ - 2.4285922050 * m_ + 0.4505937099 * s_,
            0.0259040371 * l_ + 0.7827717662 * m_ - 0.8086757660 * s_};
}

LinearRgb oklabToLinear(const Oklab& c) {
    const double l_ = c.lightness + 0.3963377774 * c.a + 0.2158037573 * c.b;
    const double m_ = c.lightness - 0.1055613458 * c.a - 0.0638541728 * c.b;
    const double s_ = c.lightness - 0.0894841775 * c.a - 1.2914855480 * c.b;
    // Cubing undoes the cube root taken in linearToOklab.
    const double l = l_ * l_ * l_;
    const double m = m_ * m_ * m_;
    const double s = s_ * s_ * s_;
    return {+4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

Oklch oklabToOklch(const Oklab& c) {
    // Chroma is the length of (a, b); hueOfAxes brings the angle into [0, 360).
    return {c.lightness, std::hypot(c.a, c.b), hueOfAxes(c.a, c.b)};
}

Oklab oklchToOklab(const Oklch& c) {
    const double radians = c.hue / degreesPerRadian;
    return {c.lightness, c.chroma * std::cos(radians), c.chroma * std::sin(radians)};
}

Oklch toOklch(Rgb8 color) {
    return oklabToOklch(linearToOklab(toLinear(color)));
}

Oklab toOklab(Rgb8 color) {
    return linearToOklab(toLinear(color));
}

double oklabDistance(const Oklab& first, const Oklab& second) {
    const double dl = first.lightness - second.lightness;
    const double da = first.a - second.a;
    const double db = first.b - second.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

Oklch fitToSrgb(const Oklch& color) {
    // Lightness is clamped and negative chroma raised to 0 before any test, so the result always
    // has lightness 0..1 and chroma of at least 0.
    Oklch fitted{std::clamp(color.lightness, 0.0, 1.0), std::max(color.chroma, 0.0), color.hue};
    if (inSrgbGamut(oklabToLinear(oklchToOklab(fitted))))
        return fitted;
    // Chroma 0 (a gray) is always inside; halve the interval to the largest chroma inside.
    double inside = 0.0;
    // The loop keeps inside in gamut and outside out of it. The chroma returned is the in-gamut
    // end, so the result errs toward less chroma.
    double outside = fitted.chroma;
    for (int i = 0; i < chromaSteps; ++i) {
        const double middle = (inside + outside) / 2;
        fitted.chroma = middle;
        if (inSrgbGamut(oklabToLinear(oklchToOklab(fitted))))
            inside = middle;
        else
            outside = middle;
    }
    fitted.chroma = inside;
    return fitted;
}

Rgb8 oklchToRgb8(const Oklch& color) {
    const Oklch fitted = fitToSrgb(color);
    if (fitted.chroma < grayChroma) {
        // A gray: its three linear channels are all lightness cubed. Taking them from the
        // matrices could round one channel apart from the others by a hair.
        const double linear = fitted.lightness * fitted.lightness * fitted.lightness;
        return toRgb8({linear, linear, linear});
    }
    return toRgb8(oklabToLinear(oklchToOklab(fitted)));
}

LinearRgb gamutMapToSrgb(const Oklch& color) {
    constexpr double justNoticeable = 0.02;
    constexpr double chromaPrecision = 0.0001;
    // Lightness at or beyond either end returns exact white or black, whatever the chroma.
    if (color.lightness >= 1.0)
        return {1.0, 1.0, 1.0};
    if (color.lightness <= 0.0)
        return {0.0, 0.0, 0.0};
    const auto linearOf = [](const Oklch& c) { return oklabToLinear(oklchToOklab(c)); };
    const LinearRgb origin = linearOf(color);
    // A color already inside only loses the hair of slack that inSrgbGamut allows.
    if (inSrgbGamut(origin))
        return clipToSrgb(origin);
    const auto clippedDistance = [](const Oklch& c, const LinearRgb& linear, LinearRgb& clip) {
        clip = clipToSrgb(linear);
        return oklabDistance(linearToOklab(clip), oklchToOklab(c));
    };
    LinearRgb clipped;
    // clippedDistance stores the clip in clipped, so this early return reuses it without clipping
    // again.
    if (clippedDistance(color, origin, clipped) < justNoticeable)
        return clipped;
    Oklch current = color;
    double low = 0.0;
    double high = std::max(color.chroma, 0.0);
    // Stays true while low is known to be in gamut. Once a midpoint outside is accepted for its
    // close clip, low is no longer in gamut, so the shortcut is skipped and every later midpoint
    // is judged by its clip distance.
    bool lowInGamut = true;
    // Example: with chroma 0.4, twelve halvings bring the interval under 0.0001, since 0.4 / 4096
    // is about 0.0000977.
    while (high - low > chromaPrecision) {
        current.chroma = (low + high) / 2;
        const LinearRgb linear = linearOf(current);
        if (lowInGamut && inSrgbGamut(linear)) {
            low = current.chroma;
            continue;
        }
        const double distance = clippedDistance(current, linear, clipped);
        if (distance < justNoticeable) {
            // A clip within 0.0001 of the 0.02 limit ends the search at once.
            if (justNoticeable - distance < chromaPrecision)
                return clipped;
            lowInGamut = false;
            low = current.chroma;
        } else {
            high = current.chroma;
        }
    }
    // Returns the clip of the last midpoint tested.
    return clipToSrgb(linearOf(current));
}

Rgb8 gamutMapToRgb8(const Oklch& color) {
    return toRgb8(gamutMapToSrgb(color));
}

} // namespace huevane
