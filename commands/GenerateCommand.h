#pragma once

#include "commands/Subcommand.h"

namespace huevane {

// The command table's row of "huevane generate": a proposal for the nine preview
// roles around locked ones, on standard output or into a file.
extern const Subcommand generateCommand;

} // namespace huevane
