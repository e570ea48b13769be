#include "desktop/ScreenAccess.h"

#include "support/Error.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace huevane {

namespace {

QScreen& primaryScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw Error(QStringLiteral("The screen cannot be read: there is no screen"));
    return *screen;
}

} // namespace

QImage CaptureScreenRect(const QRect& rect) {
    // Window 0 stands for the whole screen.
    const QPixmap pixels =
        primaryScreen().grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height());
    if (pixels.isNull())
        throw Error(QStringLiteral("The screen cannot be read"));
    return pixels.toImage();
}

ScreenAccess primaryScreenAccess() {
    return {[] {
                QScreen& screen = primaryScreen();
                return QCursor::pos(&screen) - screen.geometry().topLeft();
            },
            [] { return QRect(QPoint(0, 0), primaryScreen().geometry().size()); },
            CaptureScreenRect,
            [](QPoint by) {
                QScreen& screen = primaryScreen();
                QCursor::setPos(&screen, QCursor::pos(&screen) + by);
            }};
}

} // namespace huevane
