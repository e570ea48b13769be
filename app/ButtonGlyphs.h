#pragma once

#include <QIcon>

namespace huevane {

// The pictures of the buttons of the palette title strip, drawn in code.
QIcon eyedropperGlyph();
QIcon colorGridGlyph();
QIcon scalesGlyph();
// Three dice-like swatches with a spark: a new proposal of colors.
QIcon generateGlyph();

} // namespace huevane
