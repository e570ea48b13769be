#include "generate/RoleColors.h"

#include "colorspace/HexCode.h"

namespace huevane {

int roleIndex(std::string_view name) {
    for (int i = 0; i < roleCount; ++i) {
        if (name == previewRoles[i].name)
            return i;
    }
    return -1;
}

PreviewScheme previewSchemeOf(const RoleColors& colors) {
    PreviewScheme scheme;
    for (int i = 0; i < roleCount; ++i)
        scheme.codes[i] = hexCode(colors[i]);
    return scheme;
}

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
