#pragma once

#include "colorspace/Hct.h"

#include <array>

namespace huevane {

// A Material tonal palette: one HCT hue and chroma at every tone.
struct TonalPalette {
    double hue = 0;
    double chroma = 0;
};

// The palette of a color's own hue and chroma.
TonalPalette tonalPaletteOf(Rgb8 color);

// The palette's color at a tone 0..100 (black .. white).
Rgb8 paletteTone(const TonalPalette& palette, double tone);

// The tones a Material palette lists, darkest first.
constexpr int materialToneCount = 13;
constexpr std::array<int, materialToneCount> materialToneLevels = {0,  10, 20, 30, 40, 50, 60,
                                                                   70, 80, 90, 95, 99, 100};

// The colors of the color's palette at materialToneLevels.
std::array<Rgb8, materialToneCount> materialTones(Rgb8 color);

} // namespace huevane
