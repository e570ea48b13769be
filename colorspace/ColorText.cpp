#include "colorspace/ColorText.h"

#include "colorspace/CssColorText.h"
#include "colorspace/HexCode.h"

namespace huevane {

std::optional<Rgb8> rgbFromColorText(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (const std::optional<Rgb8> code = rgbFromHex(trimmed))
        return code;
    // Of the "#" forms only the box's own code counts: "#fa0" or "#3366ff80"
    // typed into a code box is taken for a mistake, not for a color.
    if (trimmed.startsWith(u'#'))
        return std::nullopt;
    const std::optional<RgbAlpha> css = rgbaFromCssText(trimmed);
    if (!css || css->alpha < 1)
        return std::nullopt;
    return css->rgb;
}

} // namespace huevane
