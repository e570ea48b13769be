#pragma once

#include <QPoint>
#include <QSize>
#include <span>

namespace huevane {

// Where one color is most present on a picture: of the pixels of that color, the one with
// the most pixels of it in the square around it (a side of about an eighth of the picture's
// longer side); the first in reading order among equals. `colorAt` gives each pixel's color
// index row by row (a negative index for pixels left out). A color with no pixel gives (-1, -1).
QPoint mostPresentPoint(QSize size, std::span<const int> colorAt, int color);

} // namespace huevane
