#pragma once

#include "generate/MaterialRoles.h"
#include "generate/RoleColors.h"

namespace huevane {

// The Material "tonal spot" scheme of a seed color (Material's 2021 color rules) at a
// contrast level (clamped to -1..1), given to the nine preview roles: BODY0 surface,
// HEADER0 and TABLEBODYTEXT0 on surface, TABLEHEADER0 primary, TABLEHEADERTEXT0 on
// primary, TABLELINK0 secondary container, LINKTEXT0 on secondary container, TABLEBODY0
// surface container lowest, TABLEBODYCAPTION0 tertiary.
RoleColors tonalSpotScheme(Rgb8 seed, Brightness brightness, double contrastLevel);

} // namespace huevane
