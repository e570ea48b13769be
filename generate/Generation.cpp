#include "generate/Generation.h"

#include "colorspace/OtherModels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace huevane {

namespace {

// Below this OKLCH chroma the current color has no hue worth building on.
constexpr double grayChroma = 0.02;
// The chroma of a vivid current color, for which the looks' chroma ranges are made;
// a duller one dulls the scheme, down to a trace of color for a gray.
constexpr double vividChroma = 0.16;
constexpr double leastChromaScale = 0.15;
constexpr double mostChromaScale = 1.25;
constexpr double lightSchemeChance = 0.75;
// Each harmony hue wanders this far (degrees) either way, so proposals differ in hue too.
constexpr double hueWander = 6.0;
constexpr int maxHarmonyHues = 4;
// The rules before "any", the last of harmonyRules.
constexpr int drawnRuleCount = int(std::tuple_size_v<decltype(harmonyRules)>) - 1;
constexpr int accentSlotTurns = 3;

// Light or dark: the locked page background decides by the text it reads best; else
// each locked role votes by whether its lightness lies nearer its light look or its
// dark one; a tie leaves it to the seed.
Brightness schemeBrightness(const RoleLocks& locks, bool lightByChance) {
    static const int page = roleIndex("BODY0");
    if (locks[page])
        return betterOfBlackAndWhite(*locks[page]) == Rgb8{0, 0, 0} ? Brightness::Light
                                                                    : Brightness::Dark;
    int lightVotes = 0;
    for (int role = 0; role < roleCount; ++role) {
        if (!locks[role])
            continue;
        const double lightness = toOklch(*locks[role]).lightness;
        const double toLight = std::abs(lightness - roleLooks[role].lightness[0].middle());
        const double toDark = std::abs(lightness - roleLooks[role].lightness[1].middle());
        lightVotes += toLight < toDark ? 1 : toLight > toDark ? -1 : 0;
    }
    if (lightVotes != 0)
        return lightVotes > 0 ? Brightness::Light : Brightness::Dark;
    return lightByChance ? Brightness::Light : Brightness::Dark;
}

} // namespace

GenerationResult generateScheme(const GenerationRequest& request) {
    SeededRandom random(request.seed);
    const HarmonyRule drawnRule = harmonyRules[random.below(drawnRuleCount)].rule;
    const bool lightByChance = random.chance(lightSchemeChance);
    const double drawnHue = random.between(0.0, 360.0);
    const int slotTurn = random.below(accentSlotTurns);
    std::array<double, maxHarmonyHues> wanders{};
    for (double& wander : wanders)
        wander = random.between(-hueWander, hueWander);

    const Oklch current = toOklch(request.current);
    const double keyHue = current.chroma < grayChroma ? drawnHue : current.hue;
    const HarmonyRule rule = request.rule == HarmonyRule::Any ? drawnRule : request.rule;
    std::vector<double> hues;
    for (const double offset : harmonyOffsets(rule))
        hues.push_back(degreesInCircle(keyHue + offset + wanders[hues.size()]));
    const double chromaScale =
        std::clamp(current.chroma / vividChroma, leastChromaScale, mostChromaScale);
    const RoleTargets targets = drawTargets(hues, chromaScale, slotTurn, random);

    const Brightness brightness = schemeBrightness(request.locks, lightByChance);
    RoleColors colors{};
    for (const ContrastGroup& group : contrastGroups()) {
        const std::optional<GenerationRefusal> refusal =
            settleGroup(group, request.locks, targets, brightness, request.minimumContrast, colors);
        if (refusal)
            return *refusal;
    }
    return colors;
}

} // namespace huevane
