#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace huevane {

class DesktopPlatform;

// Puts a top-level window by its outer bounds, the window manager's frame
// included. The frame is known some time after the window maps, and may
// change later: the client area moves once for each new frame, so that the
// outer bounds are the ones asked for. A window that the user or the window
// manager has moved or resized since it got its first frame stays where it is.
class FramePlacement : public QObject {
    Q_OBJECT
public:
    // A child of the window; the frame is read from the platform given.
    explicit FramePlacement(QWidget& window, const DesktopPlatform& platform);

    // Outer bounds of the window, frame included. The bounds asked for hold
    // until the window manager or the user moves or resizes the window; from
    // then on the system's report holds. Where the platform cannot tell a
    // window's position (Wayland), the position asked for is kept.
    QRect outerBounds() const;
    void setOuterBounds(const QRect& bounds);

    // The frame the bounds were last put with; none before the window manager
    // gave one.
    QMargins placedFrame() const { return m_placedMargins; }

    // Puts the client area again where the frame has changed while the window
    // still stands where it was put. The window calls it once it has handled a
    // move or a resize, and once it shows; the frame watch calls it as well.
    void placeAgainForFrame();

private:
    // Puts the client area where the outer bounds asked for come out with the
    // frame as it is now.
    void placeClient();
    QMargins frameMargins() const;
    bool standsWherePlaced() const;

    QWidget& m_window;
    const DesktopPlatform& m_platform;
    QRect m_wantedBounds;           // outer bounds asked for, frame included
    QRect m_placedClient;           // where the client area was put for them
    QMargins m_placedMargins;       // the frame they were put with
    bool m_leftWherePlaced = false; // moved or resized since, by the user or the window manager
};

} // namespace huevane
