#include "desktop/FrameWatch.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdint>

namespace huevane {

namespace {
// The X11 event codes (the core protocol's, as in xcb/xproto.h) after which a
// frame may have come, gone or changed.
constexpr std::uint8_t reparentNotify = 21;
constexpr std::uint8_t configureNotify = 22;
constexpr std::uint8_t propertyNotify = 28;
// The code's top bit marks an event sent by another client.
constexpr std::uint8_t sentEventBit = 0x80;
} // namespace

FrameWatch::FrameWatch(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameWatch::~FrameWatch() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || message == nullptr)
        return false;
    // Every xcb event starts with its code.
    const auto code =
        static_cast<std::uint8_t>(*static_cast<const std::uint8_t*>(message) & ~sentEventBit);
    if (code != reparentNotify && code != configureNotify && code != propertyNotify)
        return false;
    // Qt reads the event after this filter: the announcement waits for that.
    if (!m_announcing) {
        m_announcing = true;
        QTimer::singleShot(0, this, [this] {
            m_announcing = false;
            emit frameMayHaveChanged();
        });
    }
    return false;
}

} // namespace huevane
