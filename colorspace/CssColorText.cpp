/*
 * Parses CSS color texts into an sRGB byte color with an alpha. rgbaFromCssText sends "#" codes to
 * fromHex, reads "transparent" as black with alpha 0, and gives "name(...)" texts to fromFunction.
 * fromFunction splits the arguments with argumentsOf, reads each one with argumentValue against
 * the scale of its slot, and builds the color by rgb, hsl or oklch rules. A text that fails at any
 * step gives no value.
 */
#include "colorspace/CssColorText.h"

#include "colorspace/Oklab.h"
#include "colorspace/OtherModels.h"
#include "support/HexCode.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace huevane {

namespace {

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<RgbAlpha> fromHex(QStringView digits) {
    const qsizetype size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8)
        return std::nullopt;
    // In the short forms each digit fills both nibbles, so "#fa0" gives 255, 170, 0. When the
    // alpha digits are absent, the value stays 255 and alpha is 1. "#3366ff80" has alpha 128/255 ≈
    // 0.502.
    const bool shortForm = size <= 4;
    int values[4] = {255, 255, 255, 255};
    for (qsizetype i = 0; i < (shortForm ? size : size / 2); ++i) {
        const int high = hexDigitValue(digits[shortForm ? i : 2 * i]);
        const int low = hexDigitValue(digits[shortForm ? i : 2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        values[i] = high * 16 + low;
    }
    return RgbAlpha{{std::uint8_t(values[0]), std::uint8_t(values[1]), std::uint8_t(values[2])},
                    values[3] / 255.0};
}

// One argument of a color function: a number, or a percentage of `whole`;
// "none", a missing component, counts as 0.
std::optional<double> argumentValue(QStringView text, double whole) {
    if (text.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return 0.0;
    bool ok = false;
    if (text.endsWith(u'%')) {
        const double percent = text.chopped(1).toDouble(&ok);
        // A percentage is scaled by whole, so "50%" in an rgb channel gives 127.5. Numbers that
        // are not finite are refused.
        return ok && std::isfinite(percent) ? std::optional(percent / 100.0 * whole) : std::nullopt;
    }
    QStringView number = text;
    // Only a lower-case "deg" suffix is dropped; any other unit makes the number fail to parse.
    if (number.endsWith(QLatin1String("deg")))
        number.chop(3);
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// The arguments of "name(...)": apart by commas, or by blanks with an
// optional "/" before the alpha.
std::optional<QStringList> argumentsOf(QStringView inside) {
    // If any comma is present, the text is split only at commas and empty parts are kept, so
    // "1,,2" fails instead of skipping a value.
    const bool commas = inside.contains(u',');
    QString separated = inside.toString();
    if (!commas)
        separated.replace(u'/', QLatin1String(" / "));
    const QStringList parts = separated.split(commas ? QChar(u',') : QChar(u' '),
                                              commas ? Qt::KeepEmptyParts : Qt::SkipEmptyParts);
    QStringList arguments;
    bool slash = false;
    for (const QString& part : parts) {
        const QString trimmed = part.trimmed();
        if (!commas && trimmed == QLatin1String("/")) {
            // The slash may appear once, and only after exactly three arguments.
            if (slash || arguments.size() != 3)
                return std::nullopt;
            slash = true;
            continue;
        }
        if (trimmed.isEmpty())
            return std::nullopt;
        arguments << trimmed;
    }
    if (arguments.size() != 3 && arguments.size() != 4)
        return std::nullopt;
    // Four space-separated arguments need the slash: "255 0 0 0.5" is refused, while "255 0 0 /
    // 0.5" is read.
    if (!commas && arguments.size() == 4 && !slash)
        return std::nullopt;
    return arguments;
}

double channelUnit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

std::optional<RgbAlpha> fromFunction(QStringView name, QStringView inside) {
    const bool rgb = name == QLatin1String("rgb") || name == QLatin1String("rgba");
    const bool hsl = name == QLatin1String("hsl") || name == QLatin1String("hsla");
    const bool oklch = name == QLatin1String("oklch");
    if (!rgb && !hsl && !oklch)
        return std::nullopt;
    const std::optional<QStringList> arguments = argumentsOf(inside);
    if (!arguments)
        return std::nullopt;
    double values[4] = {0, 0, 0, 1};
    for (qsizetype i = 0; i < arguments->size(); ++i) {
        // What 100% stands for: rgb's 255, hsl's 360 degrees of hue, oklch's
        // lightness 1 and chroma 0.4, every alpha 1.
        double whole = 1.0;
        if (i < 3 && rgb)
            whole = 255.0;
        else if (i == 0 && hsl)
            whole = 360.0;
        else if (i == 1 && oklch)
            whole = 0.4;
        const std::optional<double> value = argumentValue((*arguments)[i], whole);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    // For oklch, lightness 100% means 1 and chroma 100% means 0.4. A negative chroma is raised to
    // 0, and converted marks the color as mapped from another space.
    if (oklch) {
        // "none" hues are not read here; a hue is a number of degrees.
        const Oklch color{values[0], std::max(0.0, values[1]), degreesInCircle(values[2])};
        return RgbAlpha{gamutMapToRgb8(color), channelUnit(values[3]), true};
    }
    if (hsl) {
        // Saturation and lightness are percentages; plain numbers count as such too.
        const auto fraction = [](QStringView text, double value) {
            // Because whole is 1 for these slots, "50%" has already been read as 0.5, and a plain
            // 50 is divided down to the same 0.5.
            return text.endsWith(u'%') ? value : value / 100.0;
        };
        const Hsl color{values[0], channelUnit(fraction((*arguments)[1], values[1])),
                        channelUnit(fraction((*arguments)[2], values[2]))};
        return RgbAlpha{rgbFromHsl(color), channelUnit(values[3]), false};
    }
    // The rgb channels were read on a 0..255 scale, so they are divided back and clamped: "300"
    // becomes 1 and "-5" becomes 0.
    return RgbAlpha{rgb8FromUnit(channelUnit(values[0] / 255.0), channelUnit(values[1] / 255.0),
                                 channelUnit(values[2] / 255.0)),
                    channelUnit(values[3]), false};
}

} // namespace

std::optional<RgbAlpha> rgbaFromCssText(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.startsWith(u'#'))
        return fromHex(trimmed.mid(1));
    if (trimmed.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0)
        return RgbAlpha{{0, 0, 0}, 0};
    const qsizetype open = trimmed.indexOf(u'(');
    // open <= 0 refuses a text that starts with "(" as well as one that has none. The name may
    // carry blanks before "(" and any letter case.
    if (open <= 0 || !trimmed.endsWith(u')'))
        return std::nullopt;
    const QString name = trimmed.left(open).trimmed().toString().toLower();
    // The length leaves out both parentheses: "rgb(1 2 3)" has open 3 and size 10, which gives "1
    // 2 3".
    return fromFunction(name, trimmed.mid(open + 1, trimmed.size() - open - 2));
}

} // namespace huevane
