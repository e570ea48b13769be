#pragma once

#include "commands/Subcommand.h"

namespace huevane {

// The command table's row of "huevane convert [--tokens-hex] IN OUT".
extern const Subcommand convertCommand;

} // namespace huevane
