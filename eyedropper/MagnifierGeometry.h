#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace huevane {

// The square of the screen that the magnifier copies: side.width() x side.height()
// pixels around the pointer, pushed back onto the screen where it would stick out
// (left and top edges first, then right and bottom).
// The screen may start anywhere, left of or above 0, 0 too, as a monitor left
// of or above the primary one does.
QRect magnifierSquare(QPoint pointer, QSize side, const QRect& screen);
// A screen from 0, 0 to its width and height.
QRect magnifierSquare(QPoint pointer, QSize side, QSize screen);

// Where the eyedropper dialog goes so that it never covers the place the
// magnifier shows: once the pointer comes within margin of the dialog, to the
// other side of the screen (right of the middle when the pointer is left of
// it, and the other way round), at the same height. It stays where it is when
// the pointer is far, and when the pointer is on the dialog itself, so the
// user can reach its controls.
QPoint placeAwayFromPointer(QPoint pointer, const QRect& dialog, const QRect& screen, int margin);

// The pixel of a captured image whose color the magnifier reads: its middle,
// rounded towards the right and bottom for an even side.
QPoint middlePixel(QSize imageSize);

} // namespace huevane
