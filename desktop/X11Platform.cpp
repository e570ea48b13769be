#include "desktop/X11Platform.h"

#include "desktop/X11Connection.h"
#include "desktop/X11Screen.h"

#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace huevane {

namespace {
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

// An atom the window manager has created, or none.
xcb_atom_t existingAtom(xcb_connection_t* connection, QLatin1String name) {
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::uint16_t(name.size()), name.data()),
        nullptr);
    if (!atom)
        return XCB_ATOM_NONE;
    const xcb_atom_t found = atom->atom;
    std::free(atom);
    return found;
}

// The states of _NET_WM_STATE that make a window as large as the screen's
// free area or larger: both maximized states together, or full screen.
struct EnlargingStates {
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t vertical = XCB_ATOM_NONE;
    xcb_atom_t horizontal = XCB_ATOM_NONE;
    xcb_atom_t fullScreen = XCB_ATOM_NONE;
};

EnlargingStates enlargingStates(xcb_connection_t* connection) {
    static EnlargingStates known;
    if (known.state == XCB_ATOM_NONE)
        known = {existingAtom(connection, QLatin1String("_NET_WM_STATE")),
                 existingAtom(connection, QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")),
                 existingAtom(connection, QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")),
                 existingAtom(connection, QLatin1String("_NET_WM_STATE_FULLSCREEN"))};
    return known;
}

// Enough entries for every state a window manager sets at once.
constexpr std::uint32_t stateEntriesRead = 32;
} // namespace

std::optional<QMargins> X11Platform::frameExtents(const QWindow* window) const {
    if (!window || !window->isVisible())
        return std::nullopt;
    xcb_connection_t* connection = x11Connection();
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

bool X11Platform::enlargedByWindowManager(const QWindow* window) const {
    if (DesktopPlatform::enlargedByWindowManager(window))
        return true;
    xcb_connection_t* connection = window && window->isVisible() ? x11Connection() : nullptr;
    if (!connection)
        return false;
    const EnlargingStates atoms = enlargingStates(connection);
    if (atoms.state == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()), atoms.state,
                         XCB_ATOM_ATOM, 0, stateEntriesRead),
        nullptr);
    if (!reply)
        return false;
    bool vertical = false;
    bool horizontal = false;
    bool fullScreen = false;
    if (reply->format == 32) {
        const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count; ++i) {
            vertical = vertical || (atoms.vertical != XCB_ATOM_NONE && states[i] == atoms.vertical);
            horizontal =
                horizontal || (atoms.horizontal != XCB_ATOM_NONE && states[i] == atoms.horizontal);
            fullScreen =
                fullScreen || (atoms.fullScreen != XCB_ATOM_NONE && states[i] == atoms.fullScreen);
        }
    }
    std::free(reply);
    return (vertical && horizontal) || fullScreen;
}

ScreenAccess X11Platform::screenAccess() const {
    // A server whose root window keeps its pixels in another format is read
    // through Qt, as other platforms are.
    if (std::optional<ScreenAccess> x11 = x11ScreenAccess())
        return *x11;
    return primaryScreenAccess();
}

} // namespace huevane
