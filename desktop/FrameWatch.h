#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace huevane {

// Tells when the frame a window manager draws around the program's windows may
// have changed. On X11 the frame's extents (_NET_FRAME_EXTENTS) are a property
// the window manager sets some time after the window maps, with no Qt event
// for it: a property change, a reparenting or a configure event of any window
// is announced once the event loop has handled it, several in a row as one.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit FrameWatch(QObject* parent = nullptr);
    ~FrameWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void frameMayHaveChanged();

private:
    bool m_announcing = false;
};

} // namespace huevane
