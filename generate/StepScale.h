#pragma once

#include "colorspace/Oklab.h"

#include <array>

namespace huevane {

// A scale of eleven steps from 50 (lightest) to 950 (darkest) around one color, as web
// design systems name the shades of a hue.
constexpr int scaleStepCount = 11;
constexpr std::array<int, scaleStepCount> scaleSteps = {50,  100, 200, 300, 400, 500,
                                                        600, 700, 800, 900, 950};

// The index of the step the color itself takes: the one whose usual lightness lies
// nearest its own OKLCH lightness.
int anchorStepIndex(Rgb8 color);

// What each step asks for in OKLCH before it is brought into sRGB: the color's hue; a
// lightness that falls strictly from step to step, the color's own at its step; the
// color's chroma shaped by the usual rise and fall of chroma along a scale. A gray
// (three equal channels) gets zero chroma at every step.
std::array<Oklch, scaleStepCount> stepTargets(Rgb8 color);

// The scale: the color itself at its step, every other target mapped into sRGB by the
// CSS Color 4 gamut mapping.
std::array<Rgb8, scaleStepCount> stepScale(Rgb8 color);

} // namespace huevane
