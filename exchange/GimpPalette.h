#pragma once

#include "exchange/PaletteFormat.h"

#include <QByteArray>

namespace huevane {

// The format table's row: GIMP palettes are read and written.
extern const PaletteFormat gimpPaletteFormat;

// The GIMP palette (.gpl) of one palette, as GIMP writes it: "GIMP Palette",
// "Name: ...", "Columns: 9", a "#" line, then "R G B<TAB>name" a color with the
// channels right-aligned in three columns. LF line ends, UTF-8. Control
// characters in names become spaces, so a name stays on its line.
QByteArray gimpPaletteBytes(const NamedPalette& palette);

// Reads a GIMP palette into a document of one palette. Lines end at LF, CR LF
// or CR; the text is UTF-8, or Windows-1251 when it is not valid UTF-8. A color
// line holds three numbers 0..255 separated by spaces or tabs; the rest of the
// line, trimmed, is its name, whatever it holds (numbers too, as in "0 0 127 0").
// Raises an Error "GIMP palette, line N: ..." on the first fault.
ImportedPalettes readGimpPalette(const QByteArray& bytes);

} // namespace huevane
