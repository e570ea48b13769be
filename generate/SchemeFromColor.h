#pragma once

#include "colorspace/Rgb.h"
#include "scheme/SchemeSets.h"

namespace huevane {

// The preview's light and dark sets made from one seed color at a contrast
// level (-1..1): its tonal spot scheme in each brightness, the light set shown.
SchemeSets schemeSetsFromColor(Rgb8 seed, double contrastLevel);

} // namespace huevane
