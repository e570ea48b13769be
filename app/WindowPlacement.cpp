/*
 * Keeps a window reachable on the screens. reachableBounds finds the free area the title strip
 * lies on, falling back to the first one, which screenAreas makes the primary screen's. It fits
 * the size between the minimum and that area, then moves the window only when its size changed or
 * its strip lies on no area. firstStartBounds fits a roomy size into one area the same way. Both
 * pass right() + 1 and bottom() + 1 to shiftInto, because QRect's right and bottom edges are
 * inclusive.
 */
#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace huevane {

namespace {
// How much of the title strip must show on a screen to grab the window.
constexpr int titleStripHeight = 30;
constexpr int reachableWidth = 60;
} // namespace

namespace {

// The strip counts as showing when at least min(60, width) of it is visible across and at least
// half its 30-pixel height, or the whole window height if that is smaller, is visible down.
bool titleStripOn(const QRect& bounds, const QRect& area) {
    const QRect titleStrip(bounds.left(), bounds.top(), bounds.width(), titleStripHeight);
    const QRect visible = area.intersected(titleStrip);
    return visible.width() >= std::min(reachableWidth, bounds.width()) &&
           visible.height() >= std::min(titleStripHeight / 2, bounds.height());
}

// The offset that brings [start, start + length) into [low, high) with the
// least move; length is at most high - low.
int shiftInto(int start, int length, int low, int high) {
    // A worked case: start 1900, length 400, area [0, 1920) gives clamp(1900, 0, 1520) - 1900 =
    // -380. Because length is at most high - low, the upper bound is never below the lower bound.
    return std::clamp(start, low, high - length) - start;
}

} // namespace

QRect reachableBounds(const QRect& bounds, const QList<QRect>& screenAreas, const QSize& minimum) {
    if (screenAreas.isEmpty())
        return bounds;
    const auto on = std::find_if(screenAreas.begin(), screenAreas.end(),
                                 [&](const QRect& area) { return titleStripOn(bounds, area); });
    const QRect area = on != screenAreas.end() ? *on : screenAreas.first();
    // The minimum is applied first and the area's size last, so when the two conflict the area
    // wins.
    const QSize size = bounds.size().expandedTo(minimum).boundedTo(area.size());
    QRect placed(bounds.topLeft(), size);
    if (on == screenAreas.end())
        placed.moveTopLeft(area.topLeft());
    else if (size != bounds.size())
        placed.translate(shiftInto(placed.left(), size.width(), area.left(), area.right() + 1),
                         shiftInto(placed.top(), size.height(), area.top(), area.bottom() + 1));
    return placed;
}

QRect firstStartBounds(const QRect& design, const QSize& roomy, const QRect& area) {
    if (roomy.width() > area.width() || roomy.height() > area.height())
        return design;
    QRect placed(design.topLeft(), roomy);
    placed.translate(shiftInto(placed.left(), roomy.width(), area.left(), area.right() + 1),
                     shiftInto(placed.top(), roomy.height(), area.top(), area.bottom() + 1));
    return placed;
}

QList<QRect> screenAreas() {
    QList<QRect> areas;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    return areas;
}

} // namespace huevane
