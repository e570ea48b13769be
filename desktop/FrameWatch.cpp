#include "desktop/FrameWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace huevane {

namespace {
// The X11 event codes (the core protocol's, as in xcb/xproto.h) after which a
// frame may have come, gone or changed.
constexpr std::uint8_t reparentNotify = 21;
constexpr std::uint8_t configureNotify = 22;
constexpr std::uint8_t propertyNotify = 28;
// The code's top bit marks an event sent by another client.
constexpr std::uint8_t sentEventBit = 0x80;

// The atom _NET_FRAME_EXTENTS, asked of the server once: the frame is read on
// every move and resize. Until a window manager has created the atom there is
// no frame to read, and the next call asks again.
xcb_atom_t frameExtentsAtom(xcb_connection_t* connection) {
    static xcb_atom_t known = XCB_ATOM_NONE;
    if (known != XCB_ATOM_NONE)
        return known;
    constexpr char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
    if (atom) {
        known = atom->atom;
        std::free(atom);
    }
    return known;
}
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

std::optional<QMargins> FrameWatch::frameExtents(const QWindow* window) {
    // Only the xcb platform talks to a window manager (the offscreen one also
    // answers as an X11 application, without a connection).
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !window ||
        !window->isVisible())
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const xcb_atom_t extentsAtom = frameExtentsAtom(connection);
    if (extentsAtom == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()), extentsAtom,
                         XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<QMargins> extents;
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        // Left, right, top, bottom.
        const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        extents = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    }
    std::free(reply);
    return extents;
}

} // namespace huevane
