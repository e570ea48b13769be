#pragma once

#include "commands/Subcommand.h"

namespace huevane {

// The command table's row of "huevane scale COLOR [options]".
extern const Subcommand scaleCommand;

} // namespace huevane
