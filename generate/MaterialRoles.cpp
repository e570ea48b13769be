#include "generate/MaterialRoles.h"

#include "generate/ToneContrast.h"

#include <algorithm>
#include <optional>

namespace huevane {

namespace {

// A value at the contrast levels -1, 0, 0.5 and 1, straight lines between them.
struct LevelCurve {
    double reduced;
    double standard;
    double medium;
    double high;

    double at(double level) const {
        const auto between = [](double from, double to, double part) {
            return from + (to - from) * part;
        };
        if (level <= -1.0)
            return reduced;
        if (level < 0.0)
            return between(reduced, standard, level + 1.0);
        if (level < 0.5)
            return between(standard, medium, level / 0.5);
        if (level < 1.0)
            return between(medium, high, (level - 0.5) / 0.5);
        return high;
    }
};

constexpr LevelCurve fixed(double value) {
    return {value, value, value, value};
}

// The background a role's contrast is measured against: none, the surface that
// stands out most from text (dim in light schemes, bright in dark ones), or a role.
enum class Backdrop { None, HighestSurface, Primary, SecondaryContainer };

// A container and its accent keep this many tones apart, the container nearer
// to the background.
struct ContainerPair {
    MaterialRole container;
    MaterialRole accent;
};
constexpr double pairDistance = 10.0;

struct RoleRule {
    MaterialPalette palette;
    LevelCurve lightTone;
    LevelCurve darkTone;
    bool isBackground;
    Backdrop backdrop;
    LevelCurve contrast; // the ratio with the backdrop
    std::optional<ContainerPair> pair;
};

constexpr LevelCurve noContrast = fixed(1.0);
constexpr LevelCurve textContrast = {4.5, 7.0, 11.0, 21.0};
constexpr LevelCurve onContainerContrast = {3.0, 4.5, 7.0, 11.0};
constexpr LevelCurve accentContrast = {3.0, 4.5, 7.0, 7.0};
constexpr LevelCurve containerContrast = {1.0, 1.0, 3.0, 4.5};
constexpr ContainerPair primaryPair = {MaterialRole::PrimaryContainer, MaterialRole::Primary};
constexpr ContainerPair secondaryPair = {MaterialRole::SecondaryContainer, MaterialRole::Secondary};
constexpr ContainerPair tertiaryPair = {MaterialRole::TertiaryContainer, MaterialRole::Tertiary};

using P = MaterialPalette;
using B = Backdrop;

// In MaterialRole order.
constexpr std::array<RoleRule, materialRoleCount> rules = {{
    // surface, surface dim, surface bright, surface container lowest
    {P::Neutral, fixed(98), fixed(6), true, B::None, noContrast, {}},
    {P::Neutral, {87, 87, 80, 75}, fixed(6), true, B::None, noContrast, {}},
    {P::Neutral, fixed(98), {24, 24, 29, 34}, true, B::None, noContrast, {}},
    {P::Neutral, fixed(100), {4, 4, 2, 0}, true, B::None, noContrast, {}},
    // on surface
    {P::Neutral, fixed(10), fixed(90), false, B::HighestSurface, textContrast, {}},
    // primary, primary container, on primary
    {P::Primary, fixed(40), fixed(80), true, B::HighestSurface, accentContrast, primaryPair},
    {P::Primary, fixed(90), fixed(30), true, B::HighestSurface, containerContrast, primaryPair},
    {P::Primary, fixed(100), fixed(20), false, B::Primary, textContrast, {}},
    // secondary, secondary container, on secondary container
    {P::Secondary, fixed(40), fixed(80), true, B::HighestSurface, accentContrast, secondaryPair},
    {P::Secondary, fixed(90), fixed(30), true, B::HighestSurface, containerContrast, secondaryPair},
    {P::Secondary, fixed(30), fixed(90), false, B::SecondaryContainer, onContainerContrast, {}},
    // tertiary, tertiary container
    {P::Tertiary, fixed(40), fixed(80), true, B::HighestSurface, accentContrast, tertiaryPair},
    {P::Tertiary, fixed(90), fixed(30), true, B::HighestSurface, containerContrast, tertiaryPair},
}};

const RoleRule& ruleOf(MaterialRole role) {
    return rules[static_cast<std::size_t>(role)];
}

// Background tones 50..59 are left for 49 or 60.
constexpr double awkwardFrom = 50.0;
constexpr double awkwardTo = 60.0;
constexpr double belowAwkward = 49.0;

bool awkward(double tone) {
    return tone >= awkwardFrom && tone < awkwardTo;
}

class ToneSolver {
public:
    ToneSolver(Brightness brightness, double level)
        : dark_(brightness == Brightness::Dark),
          level_(std::clamp(level, reducedContrast, highContrast)) {}

    double tone(MaterialRole role) {
        std::optional<double>& known = tones_[static_cast<std::size_t>(role)];
        if (!known)
            known = solve(role);
        return *known;
    }

private:
    double startTone(MaterialRole role) const {
        const RoleRule& rule = ruleOf(role);
        return (dark_ ? rule.darkTone : rule.lightTone).at(level_);
    }

    std::optional<MaterialRole> backdropRole(Backdrop backdrop) const {
        switch (backdrop) {
        case Backdrop::None:
            break;
        case Backdrop::HighestSurface:
            return dark_ ? MaterialRole::SurfaceBright : MaterialRole::SurfaceDim;
        case Backdrop::Primary:
            return MaterialRole::Primary;
        case Backdrop::SecondaryContainer:
            return MaterialRole::SecondaryContainer;
        }
        return std::nullopt;
    }

    // The start tone when it reaches the ratio with the background, else the tone that
    // does; at reduced contrast always the tone that just reaches it.
    double contrastingTone(MaterialRole role, double backgroundTone) const {
        const double ratio = ruleOf(role).contrast.at(level_);
        const double start = startTone(role);
        if (level_ < 0 || ratioOfTones(backgroundTone, start) < ratio)
            return foregroundTone(backgroundTone, ratio);
        return start;
    }

    double solve(MaterialRole role) {
        const RoleRule& rule = ruleOf(role);
        const std::optional<MaterialRole> backdrop = backdropRole(rule.backdrop);
        if (!backdrop)
            return startTone(role);
        const double backgroundTone = tone(*backdrop);
        if (rule.pair)
            return pairTone(role, *rule.pair, backgroundTone);

        double answer = contrastingTone(role, backgroundTone);
        if (rule.isBackground && awkward(answer)) {
            const double ratio = rule.contrast.at(level_);
            answer = ratioOfTones(belowAwkward, backgroundTone) >= ratio ? belowAwkward : awkwardTo;
        }
        return answer;
    }

    // A container and its accent: each reaches its own ratio with the background, then
    // the accent moves away from the background (or, at the end of the range, the
    // container towards it) until they lie the pair distance apart.
    double pairTone(MaterialRole role, const ContainerPair& pair, double backgroundTone) const {
        const double away = dark_ ? 1.0 : -1.0; // the direction away from the surface
        double nearer = contrastingTone(pair.container, backgroundTone);
        double farther = contrastingTone(pair.accent, backgroundTone);
        if ((farther - nearer) * away < pairDistance) {
            farther = std::clamp(nearer + pairDistance * away, 0.0, 100.0);
            if ((farther - nearer) * away < pairDistance)
                nearer = std::clamp(farther - pairDistance * away, 0.0, 100.0);
        }
        if (awkward(nearer)) {
            nearer = away > 0 ? awkwardTo : belowAwkward;
            const double spaced = nearer + pairDistance * away;
            farther = away > 0 ? std::max(farther, spaced) : std::min(farther, spaced);
        } else if (awkward(farther)) {
            farther = away > 0 ? awkwardTo : belowAwkward;
        }
        return role == pair.container ? nearer : farther;
    }

    bool dark_;
    double level_;
    std::array<std::optional<double>, materialRoleCount> tones_{};
};

} // namespace

MaterialPalette paletteOf(MaterialRole role) {
    return ruleOf(role).palette;
}

std::array<double, materialRoleCount> materialRoleTones(Brightness brightness,
                                                        double contrastLevel) {
    ToneSolver solver(brightness, contrastLevel);
    std::array<double, materialRoleCount> tones{};
    for (int i = 0; i < materialRoleCount; ++i)
        tones[i] = solver.tone(static_cast<MaterialRole>(i));
    return tones;
}

} // namespace huevane
