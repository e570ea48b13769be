#include "generate/ContrastGroups.h"

#include "accessibility/SchemeContrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace huevane {

namespace {

constexpr Rgb8 black{0, 0, 0};
constexpr Rgb8 white{255, 255, 255};

// The search for the first passing step: coarse steps, then halving between the last
// failing and the first passing one.
constexpr int coarseSteps = 32;
constexpr int refiningHalvings = 6;

// Backgrounds tried, from the target's lightness outwards, when two locked texts on
// one background leave only a band between them.
constexpr int scannedLightnessSteps = 200;

Brightness otherThan(Brightness brightness) {
    return brightness == Brightness::Light ? Brightness::Dark : Brightness::Light;
}

// A role's way from its target towards black (end 0) or white (end 1) in OKLCH
// lightness at its hue and chroma: a step of 0 is the target, 1 the end.
struct RolePath {
    Oklch target;
    double end = 0;

    Rgb8 at(double step) const {
        return gamutMapToRgb8({std::lerp(target.lightness, end, step), target.chroma, target.hue});
    }
};

// The first step in 0..1 at which `passes` holds; nothing when even the end fails.
template <class Passes> std::optional<double> firstPassingStep(const Passes& passes) {
    if (passes(0.0))
        return 0.0;
    for (int k = 1; k <= coarseSteps; ++k) {
        double high = double(k) / coarseSteps;
        if (!passes(high))
            continue;
        double low = double(k - 1) / coarseSteps;
        for (int i = 0; i < refiningHalvings; ++i) {
            const double middle = (low + high) / 2;
            (passes(middle) ? high : low) = middle;
        }
        return high;
    }
    return std::nullopt;
}

// Whether text on this background reads best white (end 1) or black (end 0).
double strongerEnd(Rgb8 background) {
    return betterOfBlackAndWhite(background) == white ? 1.0 : 0.0;
}

// A free text on a fixed background: first towards the stronger end from the target
// of whichever brightness lies on that side of the background, then towards the other
// end from the other target.
std::optional<Rgb8> textOn(Rgb8 background, int role, const RoleTargets& targets,
                           Brightness preferred, double minimum) {
    const double end = strongerEnd(background);
    const double backgroundLightness = toOklch(background).lightness;
    const auto onEndSide = [&](Brightness brightness) {
        const double lightness = targets.of(brightness)[role].lightness;
        return end == 1.0 ? lightness > backgroundLightness : lightness < backgroundLightness;
    };
    const Brightness first =
        onEndSide(preferred) || !onEndSide(otherThan(preferred)) ? preferred : otherThan(preferred);
    for (const RolePath& path : {RolePath{targets.of(first)[role], end},
                                 RolePath{targets.of(otherThan(first))[role], 1.0 - end}}) {
        const std::optional<double> step = firstPassingStep(
            [&](double s) { return reachesRatio(path.at(s), background, minimum); });
        if (step)
            return path.at(*step);
    }
    return std::nullopt;
}

// The group on a locked background: locked texts must read on it (checked first, as
// the cheaper test), free ones find their own way.
std::optional<GenerationRefusal> settleOnLockedBackground(const ContrastGroup& group,
                                                          const RoleLocks& locks,
                                                          const RoleTargets& targets,
                                                          Brightness preferred, double minimum,
                                                          RoleColors& colors) {
    const Rgb8 background = *locks[group.background];
    for (int pair : group.pairIndexes()) {
        const std::optional<Rgb8> text = locks[contrastPairs[pair].textIndex];
        if (text && !reachesRatio(*text, background, minimum))
            return GenerationRefusal{RefusalReason::LockedPairBelow, pair};
    }
    colors[group.background] = background;
    for (int pair : group.pairIndexes()) {
        const int text = contrastPairs[pair].textIndex;
        if (locks[text]) {
            colors[text] = *locks[text];
            continue;
        }
        const std::optional<Rgb8> color = textOn(background, text, targets, preferred, minimum);
        if (!color)
            return GenerationRefusal{RefusalReason::NoTextForBackground, pair};
        colors[text] = *color;
    }
    return std::nullopt;
}

// The background's end in a brightness: away from its texts' targets.
double backgroundEnd(const ContrastGroup& group, const std::array<Oklch, roleCount>& targets) {
    double textLightness = 0;
    for (int text : group.textRoles())
        textLightness += targets[text].lightness;
    textLightness /= group.pairCount;
    return targets[group.background].lightness > textLightness ? 1.0 : 0.0;
}

// The group's free background and free texts moving together in one brightness.
bool settleTogether(const ContrastGroup& group, const RoleLocks& locks,
                    const std::array<Oklch, roleCount>& targets, double minimum,
                    RoleColors& colors) {
    const double end = backgroundEnd(group, targets);
    const RolePath background{targets[group.background], end};
    const auto colorsAt = [&](double step) {
        RoleColors at = colors;
        at[group.background] = background.at(step);
        for (int text : group.textRoles())
            at[text] = locks[text] ? *locks[text] : RolePath{targets[text], 1.0 - end}.at(step);
        return at;
    };
    const auto passes = [&](double step) {
        const RoleColors at = colorsAt(step);
        for (int pair : group.pairIndexes())
            if (!reachesRatio(at[contrastPairs[pair].textIndex], at[group.background], minimum))
                return false;
        return true;
    };
    const std::optional<double> step = firstPassingStep(passes);
    if (step)
        colors = colorsAt(*step);
    return step.has_value();
}

// Backgrounds between black and white for two locked texts, one light and one dark,
// that leave only a band of grounds: the target's hue and chroma from its lightness
// outwards, then the grays.
bool settleByScan(const ContrastGroup& group, const RoleLocks& locks, const RoleTargets& targets,
                  Brightness preferred, double minimum, RoleColors& colors) {
    const Oklch target = targets.of(preferred)[group.background];
    std::vector<double> lightnesses;
    for (int k = 0; k <= scannedLightnessSteps; ++k)
        lightnesses.push_back(double(k) / scannedLightnessSteps);
    std::stable_sort(lightnesses.begin(), lightnesses.end(), [&](double a, double b) {
        return std::abs(a - target.lightness) < std::abs(b - target.lightness);
    });
    const auto settlesOn = [&](Rgb8 ground) {
        RoleLocks withGround = locks;
        withGround[group.background] = ground;
        RoleColors tried = colors;
        if (settleOnLockedBackground(group, withGround, targets, preferred, minimum, tried))
            return false;
        colors = tried;
        return true;
    };
    // Each candidate is mapped into sRGB only when its turn comes: most groups
    // settle on one of the first.
    for (const double lightness : lightnesses)
        if (settlesOn(gamutMapToRgb8({lightness, target.chroma, target.hue})))
            return true;
    for (int level = 0; level <= 255; ++level) {
        const auto byte = static_cast<std::uint8_t>(level);
        if (settlesOn({byte, byte, byte}))
            return true;
    }
    return false;
}

// Why a free background found no color: a locked text that neither white nor black
// lets reach the minimum, else the two locked texts together.
GenerationRefusal backgroundRefusal(const ContrastGroup& group, const RoleLocks& locks,
                                    double minimum) {
    std::vector<int> lockedPairs;
    for (int pair : group.pairIndexes()) {
        const std::optional<Rgb8> text = locks[contrastPairs[pair].textIndex];
        if (!text)
            continue;
        if (!reachesRatio(*text, white, minimum) && !reachesRatio(*text, black, minimum))
            return {RefusalReason::NoBackgroundForText, pair};
        lockedPairs.push_back(pair);
    }
    if (lockedPairs.size() == 2)
        return {RefusalReason::NoBackgroundForBoth, lockedPairs[0], lockedPairs[1]};
    return {RefusalReason::NoBackgroundForText, group.pairs[0]};
}

// The group on a free background: first in the brightness whose direction agrees with
// the locked texts (a light ground under dark locked text), else the preferred one;
// then in the other; then a scan for a band between two locked texts.
std::optional<GenerationRefusal> settleOnFreeBackground(const ContrastGroup& group,
                                                        const RoleLocks& locks,
                                                        const RoleTargets& targets,
                                                        Brightness preferred, double minimum,
                                                        RoleColors& colors) {
    Brightness first = preferred;
    for (int text : group.textRoles()) {
        if (!locks[text])
            continue;
        // Under dark locked text the background goes towards white, and the reverse.
        const double wanted = strongerEnd(*locks[text]);
        if (backgroundEnd(group, targets.of(preferred)) != wanted)
            first = otherThan(preferred);
        break;
    }
    for (const Brightness brightness : {first, otherThan(first)})
        if (settleTogether(group, locks, targets.of(brightness), minimum, colors))
            return std::nullopt;
    if (settleByScan(group, locks, targets, preferred, minimum, colors))
        return std::nullopt;
    return backgroundRefusal(group, locks, minimum);
}

std::vector<ContrastGroup> groupsOfPairs() {
    std::vector<ContrastGroup> groups;
    for (int pair = 0; pair < contrastPairCount; ++pair) {
        const int background = contrastPairs[pair].backgroundIndex;
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const ContrastGroup& g) {
            return g.background == background;
        });
        ContrastGroup& settled = group == groups.end() ? groups.emplace_back() : *group;
        settled.background = background;
        settled.pairs[settled.pairCount] = pair;
        settled.texts[settled.pairCount] = contrastPairs[pair].textIndex;
        ++settled.pairCount;
    }
    return groups;
}

QString codeOf(const RoleLocks& locks, int role) {
    return locks[role] ? hexCode(*locks[role]) : QString();
}

QString roleName(int role) {
    return QLatin1String(previewRoles[role].name);
}

QString pairName(int pair) {
    const ContrastPair& p = contrastPairs[pair];
    return QStringLiteral("pair \"%1\" (%2 on %3)")
        .arg(QLatin1String(p.label), QLatin1String(p.textRole), QLatin1String(p.backgroundRole));
}

} // namespace

std::span<const ContrastGroup> contrastGroups() {
    static const std::vector<ContrastGroup> groups = groupsOfPairs();
    return groups;
}

std::optional<GenerationRefusal> settleGroup(const ContrastGroup& group, const RoleLocks& locks,
                                             const RoleTargets& targets, Brightness preferred,
                                             double minimum, RoleColors& colors) {
    if (locks[group.background])
        return settleOnLockedBackground(group, locks, targets, preferred, minimum, colors);
    return settleOnFreeBackground(group, locks, targets, preferred, minimum, colors);
}

QString refusalText(const GenerationRefusal& refusal, const RoleLocks& locks, double minimum) {
    const ContrastPair& pair = contrastPairs[refusal.pair];
    const int text = pair.textIndex;
    const int background = pair.backgroundIndex;
    const QString target = QString::number(minimum) + QStringLiteral(":1");
    switch (refusal.reason) {
    case RefusalReason::LockedPairBelow:
        return QStringLiteral("%1: the locked %2 %3 on the locked %4 %5 reads %6, below %7")
            .arg(pairName(refusal.pair), roleName(text), codeOf(locks, text), roleName(background),
                 codeOf(locks, background),
                 ratioText(contrastRatio(*locks[text], *locks[background])), target);
    case RefusalReason::NoTextForBackground:
        return QStringLiteral("%1: no text color reaches %2 on the locked %3 %4 (black %5, white "
                              "%6)")
            .arg(pairName(refusal.pair), target, roleName(background), codeOf(locks, background),
                 ratioText(contrastRatio(black, *locks[background])),
                 ratioText(contrastRatio(white, *locks[background])));
    case RefusalReason::NoBackgroundForText:
        return QStringLiteral("%1: no background color reaches %2 under the locked %3 %4 (black "
                              "%5, white %6)")
            .arg(pairName(refusal.pair), target, roleName(text), codeOf(locks, text),
                 ratioText(contrastRatio(black, *locks[text])),
                 ratioText(contrastRatio(white, *locks[text])));
    case RefusalReason::NoBackgroundForBoth: {
        const int otherText = contrastPairs[refusal.otherPair].textIndex;
        return QStringLiteral("%1 and %2: no %3 lets both the locked %4 %5 and the locked %6 %7 "
                              "reach %8")
            .arg(pairName(refusal.pair), pairName(refusal.otherPair), roleName(background),
                 roleName(text), codeOf(locks, text), roleName(otherText), codeOf(locks, otherText),
                 target);
    }
    }
    return {};
}

} // namespace huevane
