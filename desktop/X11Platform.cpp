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

ScreenAccess X11Platform::screenAccess() const {
    // A server whose root window keeps its pixels in another format is read
    // through Qt, as other platforms are.
    if (std::optional<ScreenAccess> x11 = x11ScreenAccess())
        return *x11;
    return primaryScreenAccess();
}

} // namespace huevane
