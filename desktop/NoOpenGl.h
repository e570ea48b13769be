#pragma once

namespace huevane {

// For a program that draws without OpenGL: asks the window system's platform
// to load no OpenGL integration (on X11: QT_XCB_GL_INTEGRATION=none), unless
// the user chose one, and keeps off standard error the one line the platform
// then writes whenever a context is asked for, that it cannot make one.
// Called once, before the application object exists.
void loadNoOpenGlIntegration();

} // namespace huevane
