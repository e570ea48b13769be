#pragma once

#include "colorspace/Rgb.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace huevane {

// The color of a complete code: six hex digits in either case, with or without
// one "#" before them. Anything else (blanks, a shorter code, a name) gives no color.
std::optional<Rgb8> rgbFromHex(QStringView text);

// The six-digit upper-case code RRGGBB, as the program's boxes and files hold it.
QString hexCode(Rgb8 color);

// The CSS form "#rrggbb", lower-case digits.
QString cssHex(Rgb8 color);

} // namespace huevane
