#pragma once

#include "desktop/ScreenAccess.h"

#include <optional>

namespace huevane {

// The X server's screen as the server itself counts it: the root window, which
// spans every monitor, in physical pixels. None when the program does not run
// on X11 or the root window's pixel format is not the usual 32-bit one.
std::optional<ScreenAccess> x11ScreenAccess();

} // namespace huevane
