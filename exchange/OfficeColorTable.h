#pragma once

#include "exchange/PaletteFormat.h"

#include <QByteArray>

namespace huevane {

// The format table's row: LibreOffice and OpenOffice color lists (.soc) are
// read and written.
extern const PaletteFormat officeColorTableFormat;

// The color list of one palette as LibreOffice writes it: an
// "office:color-table" element holding one "draw:color" element a color with
// its "draw:name" and "draw:color" "#rrggbb". UTF-8 XML.
QByteArray officeColorTableBytes(const NamedPalette& palette);

// Reads a color list into a palette without a name: every "color" element of
// the drawing namespace (the current OASIS one or OpenOffice's older one), in
// order. Raises an Error "Office color list, line N: ..." on the first fault.
ImportedPalettes readOfficeColorTable(const QByteArray& bytes);

} // namespace huevane
