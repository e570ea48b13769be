#pragma once

#include <QList>
#include <QRect>

namespace huevane {

class TForm1;

// Where a window with these outer bounds opens so that the user can reach it:
// unchanged when its title strip lies on one of the screens, otherwise moved
// (same size) to the top-left of the first screen's free area.
QRect reachableBounds(const QRect& bounds, const QList<QRect>& screenAreas);

// Moves the window with reachableBounds when its stored bounds lie off every screen.
void keepWindowOnScreen(TForm1& form);

} // namespace huevane
