#pragma once

#include "generate/RoleColors.h"
#include "scheme/SchemeSets.h"

namespace huevane {

// The dark counterpart of a light scheme made by hand. Every role keeps its HCT hue and
// chroma (grays stay gray) and takes the mirrored tone, 100 - tone; then the text of
// each contrast pair of the preview (accessibility/SchemeContrast.h) that falls short
// of 4.5:1 on its background moves to the nearest tone of its hue and chroma that
// reaches it, the lighter one when both lie equally near.
RoleColors darkTwin(const RoleColors& light);

// The sets with the dark twin of their light set as the dark set, shown. A light
// set with a role that holds no color code raises an Error.
SchemeSets withDarkTwin(SchemeSets sets);

} // namespace huevane
