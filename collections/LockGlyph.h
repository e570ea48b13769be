#pragma once

#include <QIcon>
#include <QPixmap>

namespace huevane {

// A padlock drawn in code: closed for a locked role, open (its shackle lifted)
// for a free one.
QPixmap padlockPixmap(bool closed);

// Both padlocks as one icon: closed in its On state, open in its Off state, for
// checkable buttons.
QIcon lockGlyph();

} // namespace huevane
