#pragma once

namespace huevane {

// Installs the default error report: a critical message box captioned with the
// application's title, showing the message with a period added.
void installErrorBox();

} // namespace huevane
