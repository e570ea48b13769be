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
struct ScreenAccess {
    std::function<QPoint()> pointerPosition; // in primary screen pixels
    std::function<QSize()> screenSize;       // of the primary screen
    std::function<QImage(const QRect&)> captureRect;
};

// The primary screen, the real pointer and CaptureScreenRect.
ScreenAccess primaryScreenAccess();

} // namespace huevane
