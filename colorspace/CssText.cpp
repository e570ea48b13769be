/*
 * Formats one sRGB byte color as the CSS texts offered for copying. The hsl and oklch forms
 * convert the color first and write their numbers through shortNumber.
 */
#include "colorspace/CssText.h"

#include "colorspace/HexCode.h"
#include "colorspace/Oklab.h"
#include "colorspace/OtherModels.h"

#include <cmath>

namespace huevane {

namespace {

// A number with at most `decimals` decimals, without trailing zeros or "-0".
QString shortNumber(double value, int decimals) {
    // The number is written with a fixed count of decimals and then trimmed: 263.110 becomes
    // "263.11" and 0.50 becomes "0.5". A tiny negative value that rounds to "-0.00" ends as "0".
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

// A hue that rounds to 360 is written as 0.
QString hueNumber(double degrees, int decimals) {
    QString text = shortNumber(degrees, decimals);
    // Rounding can carry 359.96 up to "360" at one decimal, which is the same angle as 0.
    return text == QLatin1String("360") ? QStringLiteral("0") : text;
}

} // namespace

QString cssHexText(Rgb8 rgb) {
    return cssHex(rgb);
}

QString cssRgbText(Rgb8 rgb) {
    return QStringLiteral("rgb(%1 %2 %3)").arg(rgb.red).arg(rgb.green).arg(rgb.blue);
}

QString cssHslText(Rgb8 rgb) {
    const Hsl hsl = hslOf(rgb);
    return QStringLiteral("hsl(%1 %2% %3%)")
        .arg(hueNumber(hsl.hue, 1), shortNumber(hsl.saturation * 100, 1),
             shortNumber(hsl.lightness * 100, 1));
}

QString cssOklchText(Rgb8 rgb) {
    const Oklch oklch = toOklch(rgb);
    const QString chroma = shortNumber(oklch.chroma, 4);
    // The hue test uses the rounded chroma text, so any color whose chroma rounds to 0 gets hue 0.
    const QString hue =
        chroma == QLatin1String("0") ? QStringLiteral("0") : hueNumber(oklch.hue, 2);
    return QStringLiteral("oklch(%1 %2 %3)").arg(shortNumber(oklch.lightness, 4), chroma, hue);
}

QStringList cssTexts(Rgb8 rgb) {
    return {cssHexText(rgb), cssRgbText(rgb), cssHslText(rgb), cssOklchText(rgb)};
}

} // namespace huevane
