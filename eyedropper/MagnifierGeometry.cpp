#include "eyedropper/MagnifierGeometry.h"

namespace huevane {

QRect magnifierSquare(QPoint pointer, QSize side, const QRect& screen) {
    const int width = side.width();
    const int height = side.height();
    // right and bottom lie just outside the square, as the screen's ends do.
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    int left = pointer.x() - width / 2;
    int top = pointer.y() - height / 2;
    int right = left + width;
    int bottom = top + height;
    if (left < screen.x()) {
        left = screen.x();
        right = left + width;
    }
    if (top < screen.y()) {
        top = screen.y();
        bottom = top + height;
    }
    if (right > screenRight) {
        right = screenRight;
        left = screenRight - width;
    }
    if (bottom > screenBottom) {
        bottom = screenBottom;
        top = screenBottom - height;
    }
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect magnifierSquare(QPoint pointer, QSize side, QSize screen) {
    return magnifierSquare(pointer, side, QRect(QPoint(0, 0), screen));
}

QPoint placeAwayFromPointer(QPoint pointer, const QRect& dialog, const QRect& screen, int margin) {
    if (dialog.contains(pointer) ||
        !dialog.adjusted(-margin, -margin, margin, margin).contains(pointer))
        return dialog.topLeft();
    const bool pointerLeftOfMiddle = pointer.x() < screen.center().x();
    const int x = pointerLeftOfMiddle ? screen.x() + screen.width() - dialog.width() - margin
                                      : screen.x() + margin;
    const int y = qBound(screen.y(), dialog.y(),
                         qMax(screen.y(), screen.y() + screen.height() - dialog.height()));
    return {x, y};
}

QPoint middlePixel(QSize imageSize) {
    return {imageSize.width() / 2, imageSize.height() / 2};
}

} // namespace huevane
