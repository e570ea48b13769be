#pragma once

#include "exchange/PaletteModel.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace huevane {

// The file formats palettes and schemes are exported to, and imported from
// where the format can be read.
enum class PaletteFormat { GimpPalette, SwatchExchange, Css, Scss, DesignTokens };

struct PaletteFormatInfo {
    PaletteFormat format;
    const char* name;      // as a file dialog's filter names it
    const char* extension; // without the dot
    bool readable;
};

// Every format, in the order a file dialog lists them.
extern const std::array<PaletteFormatInfo, 5> paletteFormats;
const PaletteFormatInfo& formatInfo(PaletteFormat format);

// A file dialog's name filter of one format: "GIMP palette (*.gpl)".
QString nameFilterOf(PaletteFormat format);

// The format a file name's extension names, without regard to case; ".json"
// counts as design tokens too.
std::optional<PaletteFormat> formatOfFileName(const QString& path);

// Where an export goes: a file whose extension names a format is written in
// that format; any other name takes the format of the filter chosen in the
// dialog and that format's extension after it.
struct ExportTarget {
    QString path;
    PaletteFormat format = PaletteFormat::GimpPalette;
};
ExportTarget exportTarget(const QString& chosenPath, PaletteFormat chosenFilter);

// What an export holds: the palettes of the palette grid, or one scheme (the
// preview's or the color wheel's).
enum class ExportShape { Palettes, Scheme };

// The bytes of the file. A scheme is the document's first palette: the style
// sheets write it as ":root" properties or plain variables. A GIMP palette
// holds one palette: several go into one, each color named "<palette>: <color>".
QByteArray exportBytes(PaletteFormat format, const PaletteDocument& document, ExportShape shape);

// Reads a palette file of a readable format, chosen by its extension. A file
// larger than maxImportBytes is refused before it is read. Raises an Error
// "Cannot import \"<path>\". <what is wrong>" on any fault.
ImportedPalettes readPaletteFile(const QString& path);

// The palette grid rows of every palette of a document, in order (see
// gridRowsFromPalette).
QList<QStringList> gridRowsFromDocument(const PaletteDocument& document);

} // namespace huevane
