#pragma once

#include "accessibility/WcagContrast.h"
#include "scheme/PreviewRoles.h"

#include <QString>
#include <array>
#include <optional>

namespace huevane {

// The preview's role codes in role order, as PreviewScheme::codes holds them.
constexpr int schemeRoleCount = roleCount;
using SchemeCodes = std::array<QString, schemeRoleCount>;

// A text role read on a background role of the preview page: a pair of the role
// table with the places of its two roles in the role order.
struct ContrastPair {
    const char* label;          // short name shown and spoken
    const char* textRole;       // role key, as in the role table
    int textIndex;              // its place in the role order
    const char* backgroundRole; // role key, as in the role table
    int backgroundIndex;        // its place in the role order
};

constexpr int contrastPairCount = rolePairCount;

// The five text-on-background pairs of the preview page, in the role table's order.
extern const std::array<ContrastPair, contrastPairCount> contrastPairs;

// The contrast of one pair; no ratio when either role holds no six-digit code.
struct PairContrast {
    QString label;
    std::optional<Rgb8> text;
    std::optional<Rgb8> background;
    std::optional<double> ratio;
    std::optional<double> lightnessContrast; // APCA Lc of the text on the background
};

// The five pairs of a scheme, in table order.
std::array<PairContrast, contrastPairCount> schemeContrasts(const SchemeCodes& codes);

// The words of the texts below, English unless a language gives others.
struct ContrastWords {
    QString fails = QStringLiteral("fails AA");
    QString passes = QStringLiteral("passes");
    QString noResult = QStringLiteral("no result");
    QString fail = QStringLiteral("fail"); // the short grade shown for a failing pair
};

// What a screen reader says for a pair: "Links 3.81:1 fails AA",
// "Body text 21.00:1 passes AAA", "Links no result".
QString spokenText(const PairContrast& pair, const ContrastWords& words = {});

// The figures shown for a pair: ratio and grade, then APCA Lc as a whole number,
// e.g. "3.81:1 fail Lc 64"; "-" where there is no result.
QString shownFigures(const PairContrast& pair, const ContrastWords& words = {});

// The APCA figure as a screen reader gets it beside the spoken text: "APCA Lc 64".
QString spokenLightnessContrast(const PairContrast& pair);

// For a pair that fails AA, the nearest text color that passes on its background
// (nearestPassingText); nothing for a pair that passes or has no result.
std::optional<Rgb8> suggestedText(const SchemeCodes& codes, int pairIndex);

// The scheme with the pair's text role given its suggested color; nothing when
// there is no suggestion.
std::optional<SchemeCodes> withSuggestedText(const SchemeCodes& codes, int pairIndex);

} // namespace huevane
