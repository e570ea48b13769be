#include "eyedropper/MagnifierGeometry.h"

namespace huevane {

QRect magnifierSquare(QPoint pointer, QSize side, QSize screen) {
    const int width = side.width();
    const int height = side.height();
    int left = pointer.x() - width / 2;
    int top = pointer.y() - height / 2;
    int right = left + width;
    int bottom = top + height;
    if (left < 0) {
        left = 0;
        right = width;
    }
    if (top < 0) {
        top = 0;
        bottom = height;
    }
    if (right > screen.width()) {
        right = screen.width();
        left = screen.width() - width;
    }
    if (bottom > screen.height()) {
        bottom = screen.height();
        top = screen.height() - height;
    }
    // right and bottom lie just outside the square.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QPoint middlePixel(QSize imageSize) {
    return {imageSize.width() / 2, imageSize.height() / 2};
}

} // namespace huevane
