#include "generate/SchemeLooks.h"

namespace huevane {

namespace {

constexpr int light = 0;
constexpr int dark = 1;

// The harmony hue a slot takes: the key for slot 0, the others turned and wrapped
// onto as many hues as the harmony has.
double hueOfSlot(int slot, std::span<const double> hues, int slotTurn) {
    constexpr int accentSlots = 3;
    const int turned = slot == 0 ? 0 : (slot - 1 + slotTurn) % accentSlots + 1;
    return hues[static_cast<std::size_t>(turned) % hues.size()];
}

} // namespace

// Lightness and chroma are OKLCH's; the ranges keep texts well apart from their
// backgrounds already, so contrast mostly needs small moves.
const std::array<RoleLook, roleCount> roleLooks = {{
    // role, hue slot, lightness in a light / a dark scheme, chroma in a light / a dark one
    {"BODY0", 0, {{{0.955, 0.99}, {0.17, 0.24}}}, {{{0.006, 0.028}, {0.010, 0.030}}}},
    {"HEADER0", 3, {{{0.28, 0.42}, {0.85, 0.93}}}, {{{0.07, 0.14}, {0.05, 0.10}}}},
    {"TABLEHEADER0", 0, {{{0.45, 0.60}, {0.68, 0.80}}}, {{{0.12, 0.20}, {0.10, 0.16}}}},
    {"TABLELINK0", 1, {{{0.86, 0.94}, {0.28, 0.36}}}, {{{0.03, 0.08}, {0.04, 0.08}}}},
    {"TABLEBODY0", 0, {{{0.975, 1.0}, {0.22, 0.29}}}, {{{0.0, 0.012}, {0.005, 0.020}}}},
    {"TABLEHEADERTEXT0", 0, {{{0.97, 1.0}, {0.18, 0.26}}}, {{{0.0, 0.02}, {0.02, 0.06}}}},
    {"LINKTEXT0", 1, {{{0.32, 0.45}, {0.80, 0.90}}}, {{{0.10, 0.17}, {0.08, 0.14}}}},
    {"TABLEBODYCAPTION0", 2, {{{0.35, 0.50}, {0.75, 0.86}}}, {{{0.10, 0.17}, {0.08, 0.14}}}},
    {"TABLEBODYTEXT0", 0, {{{0.18, 0.28}, {0.90, 0.96}}}, {{{0.005, 0.03}, {0.0, 0.02}}}},
}};

RoleTargets drawTargets(std::span<const double> hues, double chromaScale, int slotTurn,
                        SeededRandom& random) {
    RoleTargets targets;
    for (int i = 0; i < roleCount; ++i) {
        const RoleLook& look = roleLooks[i];
        const double hue = hueOfSlot(look.hueSlot, hues, slotTurn);
        // One statement a draw: the order of draws must not depend on the compiler.
        const double lightLightness =
            random.between(look.lightness[light].low, look.lightness[light].high);
        const double lightChroma = random.between(look.chroma[light].low, look.chroma[light].high);
        const double darkLightness =
            random.between(look.lightness[dark].low, look.lightness[dark].high);
        const double darkChroma = random.between(look.chroma[dark].low, look.chroma[dark].high);
        targets.light[i] = {lightLightness, lightChroma * chromaScale, hue};
        targets.dark[i] = {darkLightness, darkChroma * chromaScale, hue};
    }
    return targets;
}

} // namespace huevane
