#include "generate/MaterialTones.h"

namespace huevane {

namespace {

// Yellows at the top tones: the most chromatic color sRGB holds there is far more
// saturated than the tones below it, so tone 99 is the midpoint of tones 98 and 100.
constexpr double yellowFrom = 105.0;
constexpr double yellowTo = 125.0;
constexpr double softenedTone = 99.0;

std::uint8_t midpoint(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a + b + 1) / 2);
}

} // namespace

TonalPalette tonalPaletteOf(Rgb8 color) {
    const Hct hct = toHct(color);
    return {hct.hue, hct.chroma};
}

Rgb8 paletteTone(const TonalPalette& palette, double tone) {
    if (tone == softenedTone && palette.hue >= yellowFrom && palette.hue < yellowTo) {
        const Rgb8 below = paletteTone(palette, 98.0);
        const Rgb8 white = paletteTone(palette, 100.0);
        return {midpoint(below.red, white.red), midpoint(below.green, white.green),
                midpoint(below.blue, white.blue)};
    }
    return hctToRgb8({palette.hue, palette.chroma, tone});
}

std::array<Rgb8, materialToneCount> materialTones(Rgb8 color) {
    const TonalPalette palette = tonalPaletteOf(color);
    std::array<Rgb8, materialToneCount> tones;
    for (int i = 0; i < materialToneCount; ++i)
        tones[i] = paletteTone(palette, materialToneLevels[i]);
    return tones;
}

} // namespace huevane
