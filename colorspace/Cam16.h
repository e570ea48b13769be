#pragma once

#include "colorspace/Cielab.h"

namespace huevane {

// The appearance correlates of CAM16 (Li et al., "Comprehensive color solutions: CAM16,
// CAT16, and CAM16-UCS", 2017) under the viewing conditions the Material color system
// takes: D65 white, an adapting luminance of 200/pi times the luminance of L* 50, a
// background of L* 50, an average surround, no discounting of the illuminant.
struct Cam16 {
    double lightness = 0;    // J
    double chroma = 0;       // C
    double hue = 0;          // h, degrees 0..360
    double brightness = 0;   // Q
    double colorfulness = 0; // M
    double saturation = 0;   // s
};

// The correlates of a color given as XYZ relative to D65 (Y = 1 for white).
Cam16 cam16FromXyz(const Xyz& color);
Cam16 cam16FromLinear(const LinearRgb& color);

// Only the hue angle, at a third of the work of all correlates.
double cam16Hue(const LinearRgb& color);

// The XYZ (D65, Y = 1 for white) of the color with the given lightness J, chroma and hue.
// J and chroma below zero count as zero.
Xyz xyzFromCam16(double lightness, double chroma, double hue);

} // namespace huevane
