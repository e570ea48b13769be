#pragma once

#include "colorspace/Rgb.h"

#include <QString>
#include <QStringList>

namespace huevane {

// The texts "Copy as" offers for one color, in CSS Color 4 syntax.

// "#3366ff"
QString cssHexText(Rgb8 rgb);
// "rgb(51 102 255)"
QString cssRgbText(Rgb8 rgb);
// "hsl(225 100% 60%)": hue in degrees, saturation and lightness in percent, one
// decimal at most; a gray has hue and saturation 0.
QString cssHslText(Rgb8 rgb);
// "oklch(0.5697 0.2006 263.11)": lightness and chroma with four decimals, hue
// with two, trailing zeros left out; a gray (chroma 0 to four decimals) has hue 0.
QString cssOklchText(Rgb8 rgb);

// The four texts above, in that order.
QStringList cssTexts(Rgb8 rgb);

} // namespace huevane
