#pragma once

#include "colorspace/Oklab.h"
#include "generate/MaterialRoles.h"
#include "generate/SeededRandom.h"
#include "scheme/PreviewRoles.h"

#include <array>
#include <span>

namespace huevane {

struct LookRange {
    double low;
    double high;

    double middle() const { return (low + high) / 2; }
};

// How a role of a generated scheme looks before its contrast is settled, in a light
// scheme (light page) and a dark one: which hue of the harmony it takes (0 the key
// hue, the others in turn) and where its OKLCH lightness and chroma lie. The page
// and the table body are calm tints; the table header carries the key hue; links and
// the caption carry the harmony's other hues; texts are deep (or pale) shades.
struct RoleLook {
    const char* role; // role key
    int hueSlot;
    std::array<LookRange, 2> lightness; // light scheme, dark scheme
    std::array<LookRange, 2> chroma;    // at full chroma scale
};

// One look per role, in the role table's order.
extern const std::array<RoleLook, roleCount> roleLooks;

// Where each role aims in a light and in a dark scheme.
struct RoleTargets {
    std::array<Oklch, roleCount> light;
    std::array<Oklch, roleCount> dark;

    const std::array<Oklch, roleCount>& of(Brightness brightness) const {
        return brightness == Brightness::Light ? light : dark;
    }
};

// Draws each role's target from its look: lightness and chroma anywhere in their
// ranges, the chroma scaled by chromaScale, the hue the harmony hue of the role's slot,
// the non-key slots turned by slotTurn so that links, caption and header take the
// harmony's hues in another order. Always four draws a role, in role order.
RoleTargets drawTargets(std::span<const double> hues, double chromaScale, int slotTurn,
                        SeededRandom& random);

} // namespace huevane
