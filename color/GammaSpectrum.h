#pragma once

#include "colorspace/ColorValues.h"

#include <QPoint>
#include <QRect>
#include <optional>

namespace huevane {

// The spectrum picture of the gamma panel: hue from red at the top row through
// yellow, green, cyan, blue and magenta back to red at the bottom row; each row
// from black at the left edge through the full hue in the middle to white at the
// right edge.
constexpr int spectrumWidth = 45;
constexpr int spectrumHeight = 96;

// The color of spectrum pixel (x, y); x and y are clamped to the picture.
TColor spectrumColor(int x, int y);

// Where the parts of the gamma panel lie inside its 65 x 250 area.
namespace gammalayout {
constexpr QSize panelSize{65, 250};
constexpr QRect bevel{5, 5, 55, 105};
// The spectrum is centered in the bevelled area.
constexpr QRect spectrum{bevel.x() + (bevel.width() - spectrumWidth) / 2,
                         bevel.y() + (bevel.height() - spectrumHeight) / 2, spectrumWidth,
                         spectrumHeight};
constexpr QRect foregroundSwatch{10, 116, 25, 25};
// The background swatch lies 20 pixels right of and 15 below the foreground one.
constexpr QRect backgroundSwatch{foregroundSwatch.x() + 20, foregroundSwatch.y() + 15, 25, 25};
constexpr QRect exchangeControl{foregroundSwatch.x(), foregroundSwatch.bottom() + 2, 12, 14};
constexpr QRect readoutText{10, 162, 50, 42};
constexpr QRect readoutSwatch{17, 210, 30, 30};
} // namespace gammalayout

// The spectrum pixel under a point of the panel, or nothing when the point is
// outside the spectrum.
std::optional<QPoint> spectrumPixelAt(QPoint panelPoint);

} // namespace huevane
