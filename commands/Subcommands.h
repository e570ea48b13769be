#pragma once

#include "commands/Subcommand.h"

namespace huevane {

// The subcommand the program's first argument names, or nullptr: then the
// program starts its window as ever.
const Subcommand* subcommandOf(int argc, char* argv[]);

// Runs a subcommand with a QCoreApplication and no display, on the standard
// streams; returns its exit status.
int runSubcommand(const Subcommand& command, int argc, char* argv[]);

// The paragraph huevane --help ends with: each command and its summary.
QString subcommandsHelp();

} // namespace huevane
