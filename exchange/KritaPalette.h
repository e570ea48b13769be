#pragma once

#include "exchange/PaletteFormat.h"

#include <QByteArray>

namespace huevane {

// The format table's row: Krita palettes (.kpl) are read and written.
extern const PaletteFormat kritaPaletteFormat;

// A Krita palette: a zip archive of "mimetype" (stored first,
// "krita/x-colorset"), "colorset.xml" and "profiles.xml". The color set is
// named after the first palette and holds its colors; each further palette is
// a group of the set. A color is a "ColorSetEntry" with its name and an sRGB
// "RGB" element of channels 0..1, placed in rows of nine.
QByteArray kritaPaletteBytes(const PaletteDocument& document);

// Reads a Krita palette: the set's own colors become a palette named after the
// set, each group a palette of its own, in order. RGB colors are taken as
// sRGB; CMYK, Lab (D50) and Gray ones are converted and counted. Raises an
// Error "Krita palette: ..." on the first fault.
ImportedPalettes readKritaPalette(const QByteArray& bytes);

} // namespace huevane
