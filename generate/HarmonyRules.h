#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

namespace huevane {

// How the hues of a generated scheme relate to its key hue on the OKLCH hue circle.
enum class HarmonyRule {
    Analogous,          // the key and its neighbours 30 degrees either side
    Complementary,      // the key and the hue opposite
    SplitComplementary, // the key and the two hues beside its opposite
    Triadic,            // three hues 120 degrees apart
    Tetradic,           // two complementary pairs 60 degrees apart (a rectangle)
    Monochromatic,      // the key hue alone
    Any,                // one of the above, drawn from the seed
};

struct HarmonyRuleRow {
    HarmonyRule rule;
    const char* name;                // as the command line names it
    std::span<const double> offsets; // as harmonyOffsets gives them
};

// Every rule with its name and hues, "any" last.
extern const std::array<HarmonyRuleRow, 7> harmonyRules;

// The rule a name gives ("split-complementary"), without regard to case.
std::optional<HarmonyRule> harmonyRuleOf(QStringView name);

QString harmonyRuleName(HarmonyRule rule);

// The names of all rules apart by ", ", to tell a user.
QString harmonyRuleNames();

// The hues of a rule, in degrees from the key hue, the key (0) first; Any has none.
std::span<const double> harmonyOffsets(HarmonyRule rule);

} // namespace huevane
