/*
 * Converts between the platform color value, byte triples and six-digit codes. rgb8Of resolves a
 * negative system color value through the table in systemColor before it splits the bytes.
 * typedCellColor checks a typed code with completeCode before CodeToColor reads it.
 */
#include "colorspace/ColorValues.h"

#include "colorspace/HexCode.h"

#include "support/Error.h"
#include "support/HexCode.h"

#include <array>

namespace huevane {

namespace {

// Element colors of the system's standard scheme, by index (0x00BBGGRR written
// as RRGGBB below for readability and swapped on use).
constexpr std::array<std::uint32_t, 31> systemColorTable = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0,
};

bool isHexDigit(QChar c) {
    return hexDigitValue(c) >= 0;
}

} // namespace

TColor systemColor(int index) {
    if (index < 0 || index >= static_cast<int>(systemColorTable.size()))
        return clBlack;
    // Each entry is written RRGGBB, so its top byte goes in as red: 0x123456 becomes
    // rgbColor(0x12, 0x34, 0x56) = 0x563412. Indexes outside the table give black.
    const std::uint32_t rgb = systemColorTable[static_cast<std::size_t>(index)];
    return rgbColor(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb));
}

Rgb8 rgb8Of(TColor color) {
    // A negative value keeps the element index in its low byte, so clBtnFace (0xFF00000F) reads
    // entry 15.
    if (color < 0)
        color = systemColor(color & 0xFF);
    return {static_cast<std::uint8_t>(redOf(color)), static_cast<std::uint8_t>(greenOf(color)),
            static_cast<std::uint8_t>(blueOf(color))};
}

TColor colorOf(Rgb8 rgb) {
    return rgbColor(rgb.red, rgb.green, rgb.blue);
}

QString ColorToCode(TColor color) {
    return hexCode(rgb8Of(color));
}

QString completeCode(const QString& text) {
    if (!rgbFromHex(text))
        return QString();
    return withoutHashSign(text).toString();
}

std::optional<TColor> typedCellColor(const QString& text) {
    // completeCode passes only a full six-digit code, so CodeToColor never meets a character that
    // makes it throw.
    const QString digits = completeCode(text.trimmed());
    if (digits.isEmpty())
        return std::nullopt;
    return CodeToColor(digits);
}

TColor CodeToColor(const QString& text) {
    // The byte pairs are reversed to BBGGRR: "3366FF" gives "$0FF6633" and the value 0xFF6633,
    // with red 0x33 in the low byte. The loop starts at 1 to skip the "$".
    const QString hex = QStringLiteral("$0") + text.mid(4, 2) + text.mid(2, 2) + text.left(2);
    TColor value = 0;
    for (qsizetype i = 1; i < hex.size(); ++i) {
        if (!isHexDigit(hex[i]))
            throw Error(QStringLiteral("'%1' is not a valid integer value").arg(hex));
        value = value * 16 + hexDigitValue(hex[i]);
    }
    return value;
}

} // namespace huevane
