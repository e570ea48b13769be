#pragma once

#include "colorspace/Rgb.h"
#include "scheme/PreviewRoles.h"

#include <array>
#include <optional>

namespace huevane {

// A color for each preview role, in the order of the role table (previewRoles).
using RoleColors = std::array<Rgb8, roleCount>;

// The codes the main window keeps for the colors, and back; no colors when a code
// is not a complete six-digit one.
PreviewScheme previewSchemeOf(const RoleColors& colors);
std::optional<RoleColors> roleColorsOf(const PreviewScheme& scheme);

} // namespace huevane
