#pragma once

#include "desktop/ScreenAccess.h"

#include <QMargins>
#include <QString>
#include <optional>

class QWindow;

namespace huevane {

class DesktopColorPicker;

// What the program asks of the window system and the desktop around it. The
// answers here are those of a platform that tells nothing of its own (the
// offscreen one, for example); X11 and Wayland answer in implementations of
// their own. The rest of the program asks desktopPlatform() and never tests
// the platform's name itself.
class DesktopPlatform {
public:
    virtual ~DesktopPlatform() = default;

    // Whether the window system tells a client where its windows are and puts
    // them where it asks.
    virtual bool tellsWindowPositions() const { return true; }

    // Whether a client may read the screen's pixels itself.
    virtual bool screenOpenToClients() const { return true; }

    // The frame the window manager gives a shown window, as it reports it now;
    // nothing where the platform does not tell. Qt's own frame geometry can
    // lag behind a change of the frame, as when a maximized window loses its
    // borders.
    virtual std::optional<QMargins> frameExtents(const QWindow* window) const;

    // Whether the window is maximized or full screen, as the window manager
    // tells it now. Qt's own window state follows the window manager's some
    // time later: until then a frame change of a maximized window can look
    // like one of a window that stands where it was put.
    virtual bool enlargedByWindowManager(const QWindow* window) const;

    // The screen the magnifier reads.
    virtual ScreenAccess screenAccess() const { return primaryScreenAccess(); }

    // A new color picker of the desktop, asked where the screen cannot be
    // read; the caller owns it. The desktop portal's on every platform: it
    // answers on the session bus, whatever draws the windows.
    virtual DesktopColorPicker* makeColorPicker() const;
};

// The implementation for a platform, by the name of Qt's platform plugin.
const DesktopPlatform& platformNamed(const QString& platformName);

// The platform the program runs on, once the application object exists.
const DesktopPlatform& desktopPlatform();

} // namespace huevane
