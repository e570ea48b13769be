#include "generate/StepScale.h"

#include <cmath>

namespace huevane {

namespace {

// Per step 50..950, over the seventeen chromatic hues (red to rose) of the default
// palette of Tailwind CSS 4.3.5 (its theme.css; tools/reference-colors/tailwind-steps.mjs
// works them out): the mean OKLCH lightness, and the mean of each step's chroma over the
// chroma of the hue's 500 step.
constexpr std::array<double, scaleStepCount> usualLightness = {
    0.9772, 0.9504, 0.9055, 0.8405, 0.7535, 0.6827, 0.5978, 0.5149, 0.4461, 0.3946, 0.2779};
constexpr std::array<double, scaleStepCount> usualChroma = {
    0.0867, 0.2082, 0.3993, 0.6594, 0.9036, 1.0000, 0.9823, 0.8606, 0.7083, 0.5679, 0.4013};

} // namespace

int anchorStepIndex(Rgb8 color) {
    const double lightness = toOklch(color).lightness;
    int nearest = 0;
    for (int i = 1; i < scaleStepCount; ++i) {
        if (std::abs(usualLightness[i] - lightness) < std::abs(usualLightness[nearest] - lightness))
            nearest = i;
    }
    return nearest;
}

namespace {

// The targets of stepTargets, around the anchor step the caller found.
std::array<Oklch, scaleStepCount> stepTargetsAround(Rgb8 color, int anchor) {
    const Oklch own = toOklch(color);
    const double anchorUsual = usualLightness[anchor];
    const double chroma = isGray(color) ? 0.0 : own.chroma;

    std::array<Oklch, scaleStepCount> targets;
    for (int i = 0; i < scaleStepCount; ++i) {
        // The usual lightness between the anchor and white (or black) is stretched
        // linearly onto the span between the color and white (or black), so the steps
        // keep their order and their relative spacing on each side.
        double lightness = own.lightness;
        if (i < anchor)
            lightness +=
                (usualLightness[i] - anchorUsual) * (1.0 - own.lightness) / (1.0 - anchorUsual);
        else if (i > anchor)
            lightness = own.lightness * usualLightness[i] / anchorUsual;
        targets[i] = {lightness, chroma * usualChroma[i] / usualChroma[anchor], own.hue};
    }
    return targets;
}

} // namespace

std::array<Oklch, scaleStepCount> stepTargets(Rgb8 color) {
    return stepTargetsAround(color, anchorStepIndex(color));
}

std::array<Rgb8, scaleStepCount> stepScale(Rgb8 color) {
    const int anchor = anchorStepIndex(color);
    const std::array<Oklch, scaleStepCount> targets = stepTargetsAround(color, anchor);
    std::array<Rgb8, scaleStepCount> scale;
    for (int i = 0; i < scaleStepCount; ++i)
        scale[i] = i == anchor ? color : gamutMapToRgb8(targets[i]);
    return scale;
}

} // namespace huevane
