#pragma once

#include "accessibility/WcagContrast.h"
#include "generate/ContrastGroups.h"
#include "generate/HarmonyRules.h"

#include <cstdint>
#include <variant>

namespace huevane {

// What a proposal is made from.
struct GenerationRequest {
    Rgb8 current;      // the current color: its OKLCH hue is the key hue
    RoleLocks locks{}; // roles that keep their color
    HarmonyRule rule = HarmonyRule::Any;
    double minimumContrast = aaRatio; // every text pair reaches it: aaRatio or aaaRatio
    std::uint64_t seed = 0;
};

// A proposal, or why the locks make the minimum unreachable.
using GenerationResult = std::variant<RoleColors, GenerationRefusal>;

// Proposes colors for the free roles around the locked ones and the current color: the
// hues of the harmony rule from the current color's hue (a drawn hue when it is gray;
// "any" draws the rule), a light scheme or a dark one (the locked page background
// decides, else the locked roles by their lightness, else the seed, light three times
// in four), each role's lightness and chroma drawn within its look (SchemeLooks.h),
// the chroma following the current color's, and then each background with its texts
// moved apart just far enough for every pair to reach the minimum (ContrastGroups.h).
// The same request gives the same colors; every draw is made whatever the locks are.
GenerationResult generateScheme(const GenerationRequest& request);

} // namespace huevane
