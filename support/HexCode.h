#pragma once

#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace huevane {

// The value of one hexadecimal digit, either case; -1 for any other character.
inline int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// The text after its one leading '#', or all of it when it has none.
inline QStringView withoutHashSign(QStringView text) {
    return text.startsWith(u'#') ? text.mid(1) : text;
}

// The three bytes of exactly six hexadecimal digits, red first; nothing for
// any other text.
inline std::optional<std::array<std::uint8_t, 3>> hexCodeBytes(QStringView digits) {
    if (digits.size() != 6)
        return std::nullopt;
    std::array<std::uint8_t, 3> bytes{};
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigitValue(digits[2 * i]);
        const int low = hexDigitValue(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

} // namespace huevane
