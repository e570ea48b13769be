#pragma once

#include "exchange/PaletteFormat.h"

#include <QByteArray>

namespace huevane {

// The format table's row: swatch exchange files are read and written, a scheme
// as a document of one palette.
extern const PaletteFormat swatchExchangeFormat;

// The Adobe Swatch Exchange (.ase) bytes of a document: "ASEF", version 1.0,
// the block count, then for each palette a group start block (0xC001) with its
// name, one color block (0x0001) a color ("RGB ", three float32 0..1, global),
// and a group end block (0xC002). Big-endian; names UTF-16BE with a length in
// code units that counts the terminating 0 (names longer than 65534 code units
// are cut).
QByteArray swatchExchangeBytes(const PaletteDocument& document);

// Reads a swatch exchange file. Each group becomes a palette; colors outside a
// group go to a palette without a name. CMYK, LAB (D50) and Gray colors are
// converted to sRGB and counted; blocks of other types are skipped and counted.
// A group start block of length 0 starts a group without a name. Raises an
// Error "Swatch exchange file, byte N: ..." on the first fault.
ImportedPalettes readSwatchExchange(const QByteArray& bytes);

} // namespace huevane
