#pragma once

#include "desktop/DesktopPlatform.h"

namespace huevane {

// A Wayland compositor places the windows itself and tells a client neither
// where they are nor where their frame lies, and it lets no client read the
// screen: the desktop's color picker answers instead.
class WaylandPlatform : public DesktopPlatform {
public:
    bool tellsWindowPositions() const override { return false; }
    bool screenOpenToClients() const override { return false; }
};

} // namespace huevane
