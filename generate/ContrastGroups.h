#pragma once

#include "generate/RoleColors.h"
#include "generate/SchemeLooks.h"

#include <QString>
#include <array>
#include <optional>
#include <span>

namespace huevane {

// A color for each role that the user keeps, in role order; nothing for a free role.
using RoleLocks = std::array<std::optional<Rgb8>, roleCount>;

// The roles a generated scheme settles together: one background and every text read
// on it (the table body carries two: the caption and the body text).
struct ContrastGroup {
    int background = -1;        // role index
    std::array<int, 2> pairs{}; // indexes into contrastPairs
    std::array<int, 2> texts{}; // the text role of each pair
    int pairCount = 0;

    std::span<const int> pairIndexes() const { return {pairs.data(), std::size_t(pairCount)}; }
    std::span<const int> textRoles() const { return {texts.data(), std::size_t(pairCount)}; }
};

// The groups of the preview's contrast pairs, in the order of their first pair.
std::span<const ContrastGroup> contrastGroups();

// Why locked colors keep a pair below the minimum.
enum class RefusalReason {
    LockedPairBelow,     // text and background are both locked and read below it
    NoTextForBackground, // on the locked background neither black nor white reaches it
    NoBackgroundForText, // under the locked text neither a black nor a white ground does
    NoBackgroundForBoth, // no background lets the two locked texts on it both reach it
};

struct GenerationRefusal {
    RefusalReason reason = RefusalReason::LockedPairBelow;
    int pair = -1;      // index into contrastPairs
    int otherPair = -1; // the second pair on the same background, for NoBackgroundForBoth

    bool operator==(const GenerationRefusal&) const = default;
};

// One line telling the refusal, naming the pair, its roles, their locked codes, the
// ratios and the minimum, e.g. "pair \"Links\" (LINKTEXT0 on TABLELINK0): no text
// color reaches 7:1 on the locked TABLELINK0 777777 (black 4.69:1, white 4.48:1)".
QString refusalText(const GenerationRefusal& refusal, const RoleLocks& locks, double minimum);

// Gives the group's roles their colors in `colors`: locked roles keep theirs; free ones
// start from their targets in the preferred brightness and move in OKLCH lightness,
// text away from background, just as far as every pair of the group needs to reach
// the minimum ratio; each color tried is brought into sRGB by CSS gamut mapping
// (gamutMapToRgb8), which lowers its chroma and may clip it, so hue and chroma hold
// only where sRGB has room for them. A free background and its free texts move
// together, by the same share of their way to white or black. Where locked colors
// demand it, the group takes the other brightness's targets and direction (a dark
// table body in a light scheme). Gives the refusal when no colors
// of the free roles can reach the minimum.
std::optional<GenerationRefusal> settleGroup(const ContrastGroup& group, const RoleLocks& locks,
                                             const RoleTargets& targets, Brightness preferred,
                                             double minimum, RoleColors& colors);

} // namespace huevane
