#pragma once

#include "exchange/PaletteFormat.h"

#include <QByteArray>

namespace huevane {

// The format table's row: plain hex lists (.hex) are read and written.
extern const PaletteFormat hexListFormat;

// A plain hex list: one code "rrggbb" a line, lower-case, without "#", LF line
// ends; the palettes of a document one after another, without names.
QByteArray hexListBytes(const NamedPalette& palette);

// Reads a hex list into a palette without a name, each color named by its code
// "#RRGGBB" as the color wheel page labels it. A line holds a code of 6 or 8
// hex digits (3 or 4 too), with or without "#"; blanks around it and blank
// lines are passed over; an alpha is dropped and named. Raises an Error "Hex
// list, line N: ..." on the first fault.
ImportedPalettes readHexList(const QByteArray& bytes);

} // namespace huevane
