#pragma once

struct xcb_connection_t;

namespace huevane {

// The program's connection to the X server; none when it does not run on X11
// (the offscreen platform also answers as an X11 application, without one).
xcb_connection_t* x11Connection();

} // namespace huevane
