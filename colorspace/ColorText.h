#pragma once

#include "colorspace/Rgb.h"

#include <QStringView>
#include <optional>

namespace huevane {

// The color of a text a user gives for one color, typed or pasted: a code as
// the HEX box takes it (six hex digits, with or without one "#"), or an opaque
// CSS color text rgb(), rgba(), hsl(), hsla() or oklch() as rgbaFromCssText
// reads it (oklch() mapped into sRGB as CSS Color 4 maps it). Blanks around it
// are passed over. Other "#" codes ("#fa0", "#3366ff80"), named colors and
// colors that are not wholly opaque give no color.
std::optional<Rgb8> rgbFromColorText(QStringView text);

} // namespace huevane
