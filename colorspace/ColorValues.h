#pragma once

#include "colorspace/Rgb.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace huevane {

// The platform color value: 0x00BBGGRR for an explicit color (red in the lowest
// byte), a negative value 0xFF0000nn for the system color with index nn.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);

constexpr TColor rgbColor(int red, int green, int blue) {
    return static_cast<TColor>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int redOf(TColor c) {
    return c & 0xFF;
}
constexpr int greenOf(TColor c) {
    return (c >> 8) & 0xFF;
}
constexpr int blueOf(TColor c) {
    return (c >> 16) & 0xFF;
}

// The explicit color that the system color table gives an element index.
TColor systemColor(int index);

// The bytes of a color; system colors are resolved.
Rgb8 rgb8Of(TColor color);
TColor colorOf(Rgb8 rgb);

// The six-character code RRGGBB, upper-case digits; system colors are resolved.
QString ColorToCode(TColor color);

// Reads "$0" followed by characters 5-6, 3-4 and 1-2 of text as a hexadecimal
// number. Throws Error "'<that text>' is not a valid integer value" when any of
// the first six characters is no hexadecimal digit.
TColor CodeToColor(const QString& text);

// The six hex digits of a complete color code typed by a user: six hex digits,
// with or without a "#" before them. Empty for anything else, such as a code
// still being typed.
QString completeCode(const QString& text);

// The color of a code typed into a grid cell: a complete code after blanks
// at both ends are dropped; nothing for any other text.
std::optional<TColor> typedCellColor(const QString& text);

} // namespace huevane
