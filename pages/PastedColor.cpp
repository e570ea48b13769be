#include "pages/PastedColor.h"

#include "colorspace/CssColorText.h"
#include "colorspace/HexCode.h"

namespace huevane {

namespace {

constexpr auto codeBox = "hex";
constexpr const char* channelBoxes[] = {"r", "g", "b"};

// Six hex digits without "#" are a code as well: the box holds them so.
std::optional<Rgb8> colorOfText(const QString& text) {
    if (const std::optional<Rgb8> code = rgbFromHex(text.trimmed()))
        return code;
    if (const std::optional<RgbAlpha> css = rgbaFromCssText(text))
        return css->rgb;
    return std::nullopt;
}

} // namespace

QStringList colorPasteInputs() {
    QStringList names{QLatin1String(codeBox)};
    for (const char* channel : channelBoxes)
        names << QLatin1String(channel);
    return names;
}

std::optional<QList<InputValue>> pastedColorInputs(const QString& inputName, const QString& text) {
    if (!colorPasteInputs().contains(inputName))
        return std::nullopt;
    const std::optional<Rgb8> color = colorOfText(text);
    if (!color)
        return std::nullopt;
    const Rgb8 rgb = *color;
    if (inputName == QLatin1String(codeBox))
        return QList<InputValue>{{inputName, hexCode(rgb)}};
    const int channels[] = {rgb.red, rgb.green, rgb.blue};
    QList<InputValue> values;
    for (int i = 0; i < 3; ++i)
        values.append({QLatin1String(channelBoxes[i]), QString::number(channels[i])});
    return values;
}

} // namespace huevane
