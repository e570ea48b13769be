#pragma once

#include "commands/Subcommand.h"

#include <span>

namespace huevane {

// The command table: every subcommand, in the order huevane --help lists them.
// A command is one row here and one pair of files.
std::span<const Subcommand* const> subcommands();

// The subcommand the program's first argument names, or nullptr: then the
// program starts its window as ever.
const Subcommand* subcommandOf(int argc, char* argv[]);

// Runs a subcommand with a QCoreApplication and no display, on the standard
// streams; returns its exit status.
int runSubcommand(const Subcommand& command, int argc, char* argv[]);

// The same on given arguments (those after the name) and streams: a usage
// error and "--help" are answered here, the rest by the command.
int runSubcommand(const Subcommand& command, const QStringList& arguments, CommandStreams& streams);

// The paragraph huevane --help ends with: each command and its summary.
QString subcommandsHelp();

} // namespace huevane
