#pragma once

#include "colorspace/Rgb.h"

namespace huevane {

// The Material color system's hue, chroma and tone: CAM16 hue and chroma (see Cam16.h)
// with CIELAB L* as the tone, so that a tone difference is a contrast.
struct Hct {
    double hue = 0;    // degrees 0..360
    double chroma = 0; // 0 for grays, up to about 130 inside sRGB
    double tone = 0;   // L*, 0 black .. 100 white
};

Hct hctFromLinear(const LinearRgb& color);
Hct toHct(Rgb8 color);

// The linear sRGB color of the hue, chroma and tone. When sRGB holds no color of that
// chroma at that hue and tone, the most chromatic color it holds at that hue and tone.
// Tones at or beyond 0 and 100 give black and white.
LinearRgb linearFromHct(const Hct& color);

// The nearest byte color of linearFromHct(color).
Rgb8 hctToRgb8(const Hct& color);

} // namespace huevane
