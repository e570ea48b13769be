/*
 * Converts between role colors and the hex codes the preview keeps, one role at a time in table
 * order.
 */
#include "generate/RoleColors.h"

#include "colorspace/HexCode.h"

namespace huevane {

PreviewScheme previewSchemeOf(const RoleColors& colors) {
    PreviewScheme scheme;
    for (int i = 0; i < roleCount; ++i)
        scheme.codes[i] = hexCode(colors[i]);
    return scheme;
}

// One unreadable code fails the whole conversion, with no partial result.
std::optional<RoleColors> roleColorsOf(const PreviewScheme& scheme) {
    RoleColors colors;
    for (int i = 0; i < roleCount; ++i) {
        const std::optional<Rgb8> color = rgbFromHex(scheme.codes[i]);
        if (!color)
            return std::nullopt;
        colors[i] = *color;
    }
    return colors;
}

} // namespace huevane
