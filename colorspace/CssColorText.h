#pragma once

#include "colorspace/Rgb.h"

#include <QStringView>
#include <optional>

namespace huevane {

// An sRGB color with its alpha (0..1) as a CSS color text gives it.
struct RgbAlpha {
    Rgb8 rgb;
    double alpha = 1;
    bool converted = false; // given in another space (oklch) and mapped into sRGB
};

// Reads the sRGB color texts of CSS Color 4 that design tools write: "#rgb",
// "#rgba", "#rrggbb", "#rrggbbaa", rgb() and rgba() with commas or spaces,
// numbers or percentages and an optional alpha ("/ 0.5" or a fourth value),
// hsl() and hsla() alike, oklch() (gamut-mapped into sRGB, as CSS Color 4
// does), and "transparent". Blanks around the text are
// allowed, any other text gives nothing.
std::optional<RgbAlpha> rgbaFromCssText(QStringView text);

} // namespace huevane
