#pragma once

#include <QIcon>

namespace huevane {

// The pictures of the two buttons of the palette title strip, drawn in code.
QIcon eyedropperGlyph();
QIcon colorGridGlyph();

} // namespace huevane
