// CodeToColor on arbitrary texts and ColorToCode on arbitrary color values.
#include "FuzzCheck.h"
#include "FuzzText.h"
#include "colorspace/ColorValues.h"
#include "support/Error.h"

using namespace huevane;

namespace {

bool isAsciiHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

// The text that CodeToColor reads as a number: "$0" and characters 5-6, 3-4 and 1-2.
QString hexText(const QString& text) {
    return QStringLiteral("$0") + text.mid(4, 2) + text.mid(2, 2) + text.left(2);
}

void checkCodeToColor(const QString& text) {
    const QString firstSix = text.left(6);
    bool allHex = true;
    for (const QChar c : firstSix)
        allHex = allHex && isAsciiHexDigit(c);

    TColor color = 0;
    try {
        color = CodeToColor(text);
    } catch (const Error& error) {
        require(!allHex, "CodeToColor fails only when one of the first six characters is no hex "
                         "digit");
        requireEqual(error.message(),
                     QStringLiteral("'%1' is not a valid integer value").arg(hexText(text)),
                     "the failure names the assembled hexadecimal text");
        return;
    }
    require(allHex, "CodeToColor fails when one of the first six characters is no hex digit");
    require(color >= 0 && color <= 0xFFFFFF, "CodeToColor gives an explicit color");
    bool ok = false;
    const QString digits = hexText(text).mid(1);
    require(color == static_cast<TColor>(digits.toUInt(&ok, 16)) && ok,
            "CodeToColor reads characters 5-6, 3-4 and 1-2 as one hexadecimal number");
    if (firstSix.size() == 6)
        requireEqual(ColorToCode(color), firstSix.toUpper(),
                     "ColorToCode(CodeToColor(t)) is t upper-cased for six hex digits");
    require(CodeToColor(ColorToCode(color)) == color, "CodeToColor(ColorToCode(c)) is c");
}

void checkColorToCode(TColor color) {
    const QString code = ColorToCode(color);
    require(code.size() == 6, "a color code has six characters");
    for (const QChar c : code)
        require(isAsciiHexDigit(c) && !c.isLower(), "a color code is upper-case hex digits");
    const TColor explicitColor = color < 0 ? systemColor(color & 0xFF) : color & 0xFFFFFF;
    require(CodeToColor(code) == explicitColor,
            "a code reads back as its color, a system color as its table color");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    checkColorToCode(input.ConsumeIntegral<TColor>());
    checkCodeToColor(consumeText(input, 64));
    return 0;
}
