#pragma once

// Internal to colorspace: hue angles of the opponent axes of a color model.

#include "colorspace/OtherModels.h"

#include <cmath>
#include <numbers>

namespace huevane {

inline constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// The hue in degrees [0, 360) of the point (a, b) on two opponent axes.
inline double hueOfAxes(double a, double b) {
    return degreesInCircle(std::atan2(b, a) * degreesPerRadian);
}

} // namespace huevane
