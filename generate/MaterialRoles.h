#pragma once

#include <array>

namespace huevane {

enum class Brightness { Light, Dark };

// Contrast levels of a Material scheme; anything from -1 (reduced) to 1 is allowed.
constexpr double reducedContrast = -1.0;
constexpr double standardContrast = 0.0;
constexpr double mediumContrast = 0.5;
constexpr double highContrast = 1.0;

// The roles of a Material scheme the preview takes, with those their tones depend on.
enum class MaterialRole {
    Surface,
    SurfaceDim,
    SurfaceBright,
    SurfaceContainerLowest,
    OnSurface,
    Primary,
    PrimaryContainer,
    OnPrimary,
    Secondary,
    SecondaryContainer,
    OnSecondaryContainer,
    Tertiary,
    TertiaryContainer,
};
constexpr int materialRoleCount = 13;

// The tonal palettes of a scheme a role takes its color from.
enum class MaterialPalette { Primary, Secondary, Tertiary, Neutral };

MaterialPalette paletteOf(MaterialRole role);

// The tone of each role (indexed by the role) in a "tonal spot" scheme as Material's
// 2021 color rules give it, which does not depend on the seed: each role starts from its
// tone, then moves as far as its contrast with its background asks at that level
// (clamped to -1..1), keeps its distance from its container partner and stays out of
// the tones 50..59 where a background takes neither light nor dark text well.
std::array<double, materialRoleCount> materialRoleTones(Brightness brightness,
                                                        double contrastLevel);

} // namespace huevane
