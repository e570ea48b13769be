#pragma once

#include <optional>

namespace huevane {

// Contrast reckoned from tones (L* 0..100) alone, as the Material scheme algorithm does:
// the WCAG ratio of the two luminances.
double ratioOfTones(double first, double second);

// The lightest tone above `tone` that reaches the ratio, a hair lighter (0.4 L*) so
// that it still does after rounding to bytes; nothing when even white falls short.
std::optional<double> lighterTone(double tone, double ratio);

// The same below: the darkest tone that reaches the ratio, 0.4 L* darker.
std::optional<double> darkerTone(double tone, double ratio);

// Whether text on a background of this tone reads better light than dark.
bool prefersLightForeground(double backgroundTone);

// The tone of text on a background of this tone that reaches the ratio: light on
// backgrounds that prefer it, dark otherwise, the other side when only it gets there,
// and white or black, whichever comes closer, when neither does.
double foregroundTone(double backgroundTone, double ratio);

} // namespace huevane
