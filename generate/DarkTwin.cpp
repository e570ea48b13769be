#include "generate/DarkTwin.h"

#include "accessibility/SchemeContrast.h"
#include "colorspace/Hct.h"
#include "support/Error.h"

#include <optional>

namespace huevane {

namespace {

// Tones are searched until the passing and the failing one lie this close.
constexpr double toneResolution = 0.01;

Hct hctOf(Rgb8 color) {
    Hct hct = toHct(color);
    if (isGray(color))
        hct.chroma = 0;
    return hct;
}

Rgb8 atTone(const Hct& hct, double tone) {
    return hctToRgb8({hct.hue, hct.chroma, tone});
}

// The passing tone nearest `from` on the way to `end` (0 or 100), when `end` passes:
// contrast only grows from the background's tone outwards, so the tones that pass on
// one side of a failing tone form one stretch reaching to the end.
std::optional<double> nearestPassingTowards(const Hct& text, double from, double end,
                                            Rgb8 background) {
    if (!reachesRatio(atTone(text, end), background, aaRatio))
        return std::nullopt;
    double failing = from;
    double passing = end;
    while (std::abs(passing - failing) > toneResolution) {
        const double middle = (failing + passing) / 2;
        (reachesRatio(atTone(text, middle), background, aaRatio) ? passing : failing) = middle;
    }
    return passing;
}

} // namespace

RoleColors darkTwin(const RoleColors& light) {
    std::array<Hct, roleCount> roles;
    RoleColors dark;
    for (int i = 0; i < roleCount; ++i) {
        roles[i] = hctOf(light[i]);
        roles[i].tone = 100.0 - roles[i].tone;
        dark[i] = atTone(roles[i], roles[i].tone);
    }
    for (const ContrastPair& pair : contrastPairs) {
        const Rgb8 background = dark[pair.backgroundIndex];
        const Hct& text = roles[pair.textIndex];
        if (reachesRatio(dark[pair.textIndex], background, aaRatio))
            continue;
        const std::optional<double> lighter =
            nearestPassingTowards(text, text.tone, 100.0, background);
        const std::optional<double> darker =
            nearestPassingTowards(text, text.tone, 0.0, background);
        // White or black always reaches 4.5:1, so one side at least has a tone.
        const double tone = !darker || (lighter && *lighter - text.tone <= text.tone - *darker)
                                ? lighter.value_or(100.0)
                                : *darker;
        dark[pair.textIndex] = atTone(text, tone);
    }
    return dark;
}

SchemeSets withDarkTwin(SchemeSets sets) {
    const std::optional<RoleColors> light = roleColorsOf(sets.light);
    if (!light)
        throw Error(QStringLiteral("The light scheme has a role without a color code"));
    sets.dark = previewSchemeOf(darkTwin(*light));
    sets.darkShown = true;
    return sets;
}

} // namespace huevane
