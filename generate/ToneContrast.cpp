/*
 * Works out contrast between tones (L* 0..100) by turning each into luminance on a 0..100 scale
 * and taking the WCAG ratio with a flare of 5. lighterTone and darkerTone solve that ratio for the
 * other luminance, turn it back into a tone and push it 0.4 further from the background.
 * foregroundTone asks for both sides and picks one by the side the background prefers.
 */
#include "generate/ToneContrast.h"

#include "colorspace/Cielab.h"

#include <algorithm>
#include <cmath>

namespace huevane {

namespace {

// The ratio is worked in luminance 0..100, where the flare of 0.05 becomes 5.
constexpr double flare = 5.0;
constexpr double roundingMargin = 0.4;
// A ratio this close to the one asked for counts as reached.
constexpr double ratioSlack = 0.04;
// Tones from this one down take light text; the background tones 50..59 are avoided.
constexpr double lightTextBelow = 60.0;
// Two ratios closer than this are as good as equal when choosing a side.
constexpr double negligibleRatio = 0.1;

// The clamp lets a tone pushed past 100 or below 0 by the margin read as white or black.
double luminanceOfTone(double tone) {
    return yFromLstar(std::clamp(tone, 0.0, 100.0)) * 100.0;
}

double toneOfLuminance(double luminance) {
    return lstarFromY(luminance / 100.0);
}

// The order of the arguments does not matter: luminances 100 and 0 give 105 / 5 = 21.
double ratioOfLuminances(double first, double second) {
    const double lighter = std::max(first, second);
    const double darker = std::min(first, second);
    return (lighter + flare) / (darker + flare);
}

// With the slack, 4.47 counts as reaching 4.5.
bool reaches(double achieved, double wanted) {
    return achieved >= wanted || std::abs(achieved - wanted) <= ratioSlack;
}

} // namespace

double ratioOfTones(double first, double second) {
    return ratioOfLuminances(luminanceOfTone(first), luminanceOfTone(second));
}

std::optional<double> lighterTone(double tone, double ratio) {
    if (tone < 0 || tone > 100)
        return std::nullopt;
    const double darkY = luminanceOfTone(tone);
    // Solves (light + 5) / (dark + 5) = ratio. For tone 50, Y is about 18.4; ratio 3 gives 3 ×
    // 23.4 − 5 ≈ 65.3, tone about 84.6, then 85.0 with the margin.
    const double lightY = ratio * (darkY + flare) - flare;
    if (!reaches(ratioOfLuminances(lightY, darkY), ratio))
        return std::nullopt;
    const double result = toneOfLuminance(lightY) + roundingMargin;
    // A result outside 0..100, the margin included, means no tone on this side gets there.
    if (result < 0 || result > 100)
        return std::nullopt;
    return result;
}

std::optional<double> darkerTone(double tone, double ratio) {
    if (tone < 0 || tone > 100)
        return std::nullopt;
    const double lightY = luminanceOfTone(tone);
    const double darkY = (lightY + flare) / ratio - flare;
    if (!reaches(ratioOfLuminances(lightY, darkY), ratio))
        return std::nullopt;
    const double result = toneOfLuminance(darkY) - roundingMargin;
    if (result < 0 || result > 100)
        return std::nullopt;
    return result;
}

bool prefersLightForeground(double backgroundTone) {
    // Rounds to a whole tone first: 59.5 becomes 60 and takes dark text, while 59.4 takes light
    // text.
    return std::floor(backgroundTone + 0.5) < lightTextBelow;
}

double foregroundTone(double backgroundTone, double ratio) {
    // When a side cannot reach the ratio, its end tone (white or black) stands in, so the two
    // ratios below can still be compared.
    const double lighter = lighterTone(backgroundTone, ratio).value_or(100.0);
    const double darker = darkerTone(backgroundTone, ratio).value_or(0.0);
    const double lighterRatio = ratioOfTones(lighter, backgroundTone);
    const double darkerRatio = ratioOfTones(darker, backgroundTone);
    if (prefersLightForeground(backgroundTone)) {
        const bool bothShort = lighterRatio < ratio && darkerRatio < ratio;
        // On a background that prefers light text, light wins when it reaches the ratio, comes at
        // least as close as dark, or when both fall short by amounts within 0.1 of each other. The
        // dark branch has no such tie rule.
        const bool negligible = bothShort && std::abs(lighterRatio - darkerRatio) < negligibleRatio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligible ? lighter
                                                                                  : darker;
    }
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

} // namespace huevane
