#pragma once

namespace huevane {

// Settles how Qt WebEngine draws and how many processes it starts. Called once,
// before the application object exists.
//
// The two pages are small and static, so the engine composites them in
// software: no OpenGL driver is loaded into the program (on a machine without
// a GPU that is a 30 MiB software rasterizer), and no frame goes through an
// OpenGL context. Both pages share one renderer process. A user who chooses
// the platform's OpenGL integration (loadNoOpenGlIntegration), or gives the
// engine flags of their own in QTWEBENGINE_CHROMIUM_FLAGS, keeps them.
void prepareWebEngine();

} // namespace huevane
