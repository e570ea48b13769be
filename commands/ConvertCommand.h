#pragma once

#include "commands/Subcommand.h"

namespace huevane {

// The command table's row of "huevane convert [--tokens-hex] IN OUT".
extern const Subcommand convertCommand;

// Converts the palette file IN into OUT, each format named by its file's
// extension, through the format table the window's import and export use:
// the import message goes to standard error and OUT is written whole or not at
// all. A refused input or a failed write is one line naming the file, and
// exitRefused; an OUT whose extension names no format is a usage error.
// tokensHex writes design tokens with hex strings as color values.
int convertPaletteFile(const QString& in, const QString& out, CommandStreams& streams,
                       bool tokensHex = false);

} // namespace huevane
