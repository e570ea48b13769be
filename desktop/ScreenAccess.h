#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

namespace huevane {

// A new image holding the pixels of a rectangle of the primary screen, in its
// coordinates. Throws Error when the screen cannot be read (for example when the
// window system refuses to give out its pixels), rather than returning black.
QImage CaptureScreenRect(const QRect& rect);

// What the magnifier needs of the screen; tests put a picture of their own here.
// The three agree on one set of coordinates.
struct ScreenAccess {
    std::function<QPoint()> pointerPosition;
    // Where the magnifier's square must stay: the screen, or every monitor together.
    std::function<QRect()> screenRect;
    std::function<QImage(const QRect&)> captureRect;
    // Moves the pointer by so many pixels right and down.
    std::function<void(QPoint)> movePointer;
};

// The primary screen, the real pointer and CaptureScreenRect, in the primary
// screen's coordinates: what every platform offers through Qt.
ScreenAccess primaryScreenAccess();

} // namespace huevane
