#pragma once

#include <QList>
#include <QRect>

namespace huevane {

// Where a window with these outer bounds opens so that the user can reach it.
// Its size is kept within the free area of the screen its title strip lies on
// (the first screen's when it lies on none) and is at least minimum. A window
// whose title strip lies on a screen and that fits stays where it is; one whose
// size had to change is moved as little as needed to lie wholly on that screen;
// one whose title strip lies on no screen goes to the first screen's top-left.
QRect reachableBounds(const QRect& bounds, const QList<QRect>& screenAreas,
                      const QSize& minimum = QSize());

// Where the window opens at its first start: with the roomy size where the
// free area holds it wholly, at the design's top-left corner or moved as
// little as needed to lie in the area; elsewhere at the design's bounds.
QRect firstStartBounds(const QRect& design, const QSize& roomy, const QRect& area);

// The free areas of the screens, the primary screen's first.
QList<QRect> screenAreas();

} // namespace huevane
