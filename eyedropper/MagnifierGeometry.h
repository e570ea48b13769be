#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace huevane {

// The square of the screen that the magnifier copies: side.width() x side.height()
// pixels around the pointer, pushed back onto the screen where it would stick out
// (left and top edges first, then right and bottom).
QRect magnifierSquare(QPoint pointer, QSize side, QSize screen);

// The pixel of a captured image whose color the magnifier reads: its middle,
// rounded towards the right and bottom for an even side.
QPoint middlePixel(QSize imageSize);

} // namespace huevane
