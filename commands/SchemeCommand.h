#pragma once

#include "commands/Subcommand.h"

namespace huevane {

// The command table's row of "huevane scheme SEED": the preview's nine role
// colors made from one seed color, as lines or in a style sheet or token format.
extern const Subcommand schemeCommand;

} // namespace huevane
