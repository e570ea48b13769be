/*
 * Provides the default desktop behaviour and chooses the platform object that matches Qt's
 * platform plugin name. X11Platform and WaylandPlatform are returned for xcb and for any wayland
 * variant, and the base class serves every other platform. The base reports no frame extents, asks
 * the window's states whether it is enlarged, and makes a portal color picker.
 */
#include "desktop/DesktopPlatform.h"

#include "desktop/PortalColorPicker.h"
#include "desktop/WaylandPlatform.h"
#include "desktop/X11Platform.h"

#include <QGuiApplication>
#include <QWindow>

namespace huevane {

std::optional<QMargins> DesktopPlatform::frameExtents(const QWindow*) const {
    return std::nullopt;
}

bool DesktopPlatform::enlargedByWindowManager(const QWindow* window) const {
    // A null window counts as not enlarged.
    return window && (window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

DesktopColorPicker* DesktopPlatform::makeColorPicker() const {
    return new PortalColorPicker;
}

// The three objects are built once, on the first call, and live until the program exits, so the
// returned reference stays valid.
const DesktopPlatform& platformNamed(const QString& platformName) {
    static const DesktopPlatform other;
    static const X11Platform x11;
    static const WaylandPlatform wayland;
    if (platformName == QLatin1String("xcb"))
        return x11;
    // "wayland", and the plugins named for the graphics they use ("wayland-egl").
    if (platformName.startsWith(QLatin1String("wayland")))
        return wayland;
    return other;
}

const DesktopPlatform& desktopPlatform() {
    return platformNamed(QGuiApplication::platformName());
}

} // namespace huevane
