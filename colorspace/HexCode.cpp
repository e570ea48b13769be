/*
 * Parses and formats six-digit hex color codes. hexCode is cssHex with its "#" dropped and its
 * digits upper-cased, so both forms share the same zero-padded two-digit channels.
 */
#include "colorspace/HexCode.h"

#include "support/HexCode.h"

namespace huevane {

std::optional<Rgb8> rgbFromHex(QStringView text) {
    const auto bytes = hexCodeBytes(withoutHashSign(text));
    if (!bytes)
        return std::nullopt;
    return Rgb8{(*bytes)[0], (*bytes)[1], (*bytes)[2]};
}

QString hexCode(Rgb8 color) {
    return cssHex(color).mid(1).toUpper();
}

QString cssHex(Rgb8 color) {
    return QStringLiteral("#%1%2%3")
        .arg(color.red, 2, 16, QLatin1Char('0'))
        .arg(color.green, 2, 16, QLatin1Char('0'))
        .arg(color.blue, 2, 16, QLatin1Char('0'));
}

} // namespace huevane
