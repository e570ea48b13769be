#include "desktop/FramePlacement.h"

#include "desktop/DesktopPlatform.h"
#include "desktop/FrameWatch.h"

#include <QWidget>

namespace huevane {

FramePlacement::FramePlacement(QWidget& window, const DesktopPlatform& platform)
    : QObject(&window), m_window(window), m_platform(platform) {
    connect(new FrameWatch(this), &FrameWatch::frameMayHaveChanged, this,
            &FramePlacement::placeAgainForFrame);
}

QRect FramePlacement::outerBounds() const {
    if (standsWherePlaced())
        return m_wantedBounds;
    QRect outer = m_window.geometry().marginsAdded(frameMargins());
    if (!m_platform.tellsWindowPositions())
        outer.moveTopLeft(m_wantedBounds.topLeft());
    return outer;
}

void FramePlacement::setOuterBounds(const QRect& bounds) {
    m_wantedBounds = bounds;
    m_leftWherePlaced = false;
    placeClient();
}

QMargins FramePlacement::frameMargins() const {
    if (const std::optional<QMargins> extents = m_platform.frameExtents(m_window.windowHandle()))
        return *extents;
    const QRect outer = m_window.frameGeometry();
    const QRect inner = m_window.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

void FramePlacement::placeClient() {
    m_placedMargins = frameMargins();
    m_placedClient = m_wantedBounds.marginsRemoved(m_placedMargins);
    m_window.setGeometry(m_placedClient);
}

bool FramePlacement::standsWherePlaced() const {
    if (!m_platform.tellsWindowPositions())
        return m_window.geometry().size() == m_placedClient.size();
    return m_window.geometry() == m_placedClient;
}

void FramePlacement::placeAgainForFrame() {
    if (!m_window.isVisible() || frameMargins() == m_placedMargins)
        return;
    // A maximized or full-screen window has the frame and the place the window
    // manager gives it; putting the bounds asked for would take that back.
    if (m_platform.enlargedByWindowManager(m_window.windowHandle())) {
        m_leftWherePlaced = true;
        return;
    }
    // Before the first frame no one can have moved the window by its title
    // bar: where the platform put it on showing does not count. Once the user
    // or the window manager has moved or resized it, it stays theirs: a frame
    // that goes and comes again (the window hidden and shown) is no reason to
    // put it back.
    if (!m_leftWherePlaced && (m_placedMargins.isNull() || standsWherePlaced())) {
        placeClient();
    } else {
        m_leftWherePlaced = true;
        m_placedMargins = frameMargins();
    }
}

} // namespace huevane
