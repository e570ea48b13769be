#pragma once

#include "colorspace/ColorValues.h"

#include <QColor>

namespace huevane {

inline QColor toQColor(TColor color) {
    if (color < 0)
        color = systemColor(color & 0xFF);
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

inline QColor toQColor(Rgb8 color) {
    return QColor(color.red, color.green, color.blue);
}

inline TColor fromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return rgbColor(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace huevane
