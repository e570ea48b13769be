/*
 * Builds the tonal spot scheme for the preview roles: materialRoleTones gives each Material role a
 * tone for the brightness and contrast level, the seed's HCT hue with a fixed chroma makes the
 * palette of the role's Material palette, and paletteTone turns that palette and tone into the
 * color.
 */
#include "generate/MaterialScheme.h"

#include "colorspace/OtherModels.h"
#include "generate/MaterialTones.h"

namespace huevane {

namespace {

// The tonal spot palettes: the seed's hue at a calm chroma for the primary and
// secondary roles, a hue 60 degrees on for the tertiary, nearly gray for the surfaces.
constexpr double primaryChroma = 36.0;
constexpr double secondaryChroma = 16.0;
constexpr double tertiaryChroma = 24.0;
constexpr double tertiaryHueTurn = 60.0;
constexpr double neutralChroma = 6.0;

struct PreviewAssignment {
    const char* previewRole;
    MaterialRole materialRole;
};

// Each slot of the result is written only through a row here; OnSurface serves both HEADER0 and
// TABLEBODYTEXT0.
constexpr std::array<PreviewAssignment, roleCount> assignments = {{
    {"BODY0", MaterialRole::Surface},
    {"HEADER0", MaterialRole::OnSurface},
    {"TABLEHEADER0", MaterialRole::Primary},
    {"TABLEHEADERTEXT0", MaterialRole::OnPrimary},
    {"TABLELINK0", MaterialRole::SecondaryContainer},
    {"LINKTEXT0", MaterialRole::OnSecondaryContainer},
    {"TABLEBODY0", MaterialRole::SurfaceContainerLowest},
    {"TABLEBODYCAPTION0", MaterialRole::Tertiary},
    {"TABLEBODYTEXT0", MaterialRole::OnSurface},
}};

// Only the seed's hue carries over, since the chroma is fixed per palette; for a seed hue of 330
// the tertiary hue is 390, wrapped to 30.
TonalPalette schemePalette(MaterialPalette palette, double seedHue) {
    switch (palette) {
    case MaterialPalette::Primary:
        return {seedHue, primaryChroma};
    case MaterialPalette::Secondary:
        return {seedHue, secondaryChroma};
    case MaterialPalette::Tertiary:
        return {degreesInCircle(seedHue + tertiaryHueTurn), tertiaryChroma};
    case MaterialPalette::Neutral:
        break;
    }
    return {seedHue, neutralChroma};
}

} // namespace

RoleColors tonalSpotScheme(Rgb8 seed, Brightness brightness, double contrastLevel) {
    const double seedHue = toHct(seed).hue;
    const std::array<double, materialRoleCount> tones =
        materialRoleTones(brightness, contrastLevel);
    RoleColors colors;
    for (const PreviewAssignment& assignment : assignments) {
        const auto role = static_cast<std::size_t>(assignment.materialRole);
        colors[roleIndex(assignment.previewRole)] =
            paletteTone(schemePalette(paletteOf(assignment.materialRole), seedHue), tones[role]);
    }
    return colors;
}

} // namespace huevane
