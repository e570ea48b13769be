#pragma once

#include "imagepalette/LabKMeans.h"

#include <span>
#include <vector>

namespace huevane {

// Ranks the colors of a picture for theming, as the Material color system's score does,
// but keeps colors of low chroma and rare hues (a palette may hold neutrals). Each color
// scores by the share of the picture whose HCT hue lies within 15 degrees of its own
// (weight 0.7 per percent) and by its HCT chroma's distance from 48 (weight 0.3 above,
// 0.1 below). Going down the ranking, a color is taken when its hue is at least some
// distance from every color taken before it: 90 degrees first, then one degree less at a
// time down to 15, until `count` colors are taken. Gives the indexes of the colors taken,
// best first; fewer than `count` when the hues do not allow more.
std::vector<int> rankForTheme(std::span<const PixelClusters::Cluster> colors, int count);

} // namespace huevane
