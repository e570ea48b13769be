#pragma once

#include "desktop/DesktopPlatform.h"

namespace huevane {

// The X server: the window manager reports the frame it draws around a window
// as a property of the window (_NET_FRAME_EXTENTS), and the screen is read from
// the server in its own pixels, every monitor together.
class X11Platform : public DesktopPlatform {
public:
    std::optional<QMargins> frameExtents(const QWindow* window) const override;
    // Read from the window's _NET_WM_STATE on the server, as well as from Qt.
    bool enlargedByWindowManager(const QWindow* window) const override;
    ScreenAccess screenAccess() const override;
};

} // namespace huevane
