/*
 * Keeps the table of harmony rules, each with its command-line name and hue offsets, and answers
 * every lookup by a linear scan of it: name to rule, rule to name, rule to offsets, and all names
 * joined.
 */
#include "generate/HarmonyRules.h"

#include <QStringList>

namespace huevane {

namespace {

constexpr double analogous[] = {0, 30, -30};
constexpr double complementary[] = {0, 180};
constexpr double splitComplementary[] = {0, 150, 210};
constexpr double triadic[] = {0, 120, 240};
// Four offsets is the most any row holds, and generateScheme has one wander for each of four hues.
constexpr double tetradic[] = {0, 60, 180, 240};
constexpr double monochromatic[] = {0};

} // namespace

// Any must stay the last row, since generateScheme draws only among the rows before it.
const std::array<HarmonyRuleRow, 7> harmonyRules = {{
    {HarmonyRule::Analogous, "analogous", analogous},
    {HarmonyRule::Complementary, "complementary", complementary},
    {HarmonyRule::SplitComplementary, "split-complementary", splitComplementary},
    {HarmonyRule::Triadic, "triadic", triadic},
    {HarmonyRule::Tetradic, "tetradic", tetradic},
    {HarmonyRule::Monochromatic, "monochromatic", monochromatic},
    {HarmonyRule::Any, "any", {}},
}};

// A name matches whatever its case, so "TRIADIC" gives Triadic; an unknown name gives no rule.
std::optional<HarmonyRule> harmonyRuleOf(QStringView name) {
    for (const HarmonyRuleRow& row : harmonyRules)
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.rule;
    return std::nullopt;
}

QString harmonyRuleName(HarmonyRule rule) {
    for (const HarmonyRuleRow& row : harmonyRules)
        if (row.rule == rule)
            return QLatin1String(row.name);
    return {};
}

QString harmonyRuleNames() {
    QStringList names;
    for (const HarmonyRuleRow& row : harmonyRules)
        names << QLatin1String(row.name);
    return names.join(QStringLiteral(", "));
}

// Any's row has an empty span, so it yields no offsets.
std::span<const double> harmonyOffsets(HarmonyRule rule) {
    for (const HarmonyRuleRow& row : harmonyRules)
        if (row.rule == rule)
            return row.offsets;
    return {};
}

} // namespace huevane
