#pragma once

namespace huevane {

// The program entry: creates the main window on the program folder, shows it
// and runs the event loop until it is closed.
int runApplication(int argc, char* argv[]);

} // namespace huevane
