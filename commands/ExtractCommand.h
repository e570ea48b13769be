#pragma once

#include "commands/Subcommand.h"

namespace huevane {

// The command table's row of "huevane extract IMAGE".
extern const Subcommand extractCommand;

} // namespace huevane
