#pragma once

#include "exchange/PaletteFormat.h"

#include <QString>
#include <QStringList>
#include <span>

namespace huevane {

// The format table: every palette format, in the order a file dialog lists
// them. A format is one row here and one pair of files with its reader and
// writer.
std::span<const PaletteFormat* const> paletteFormats();

// The extensions of a format, without dots; the first is the one written.
QStringList extensionsOf(const PaletteFormat& format);

// A file dialog's name filter of one format: "GIMP palette (*.gpl)".
QString nameFilterOf(const PaletteFormat& format);

// The format a file name's extension names, without regard to case; the
// longest extension that fits wins (".tokens.json" before ".json"), then the
// first row. Nothing for any other name.
const PaletteFormat* formatOfFileName(const QString& path);

// The same among the given formats, the first of equals by their order.
const PaletteFormat* formatOfFileName(const QString& path,
                                      std::span<const PaletteFormat* const> formats);

// The same among the formats that are read: the format whose reader a file of
// that name goes to (a ".css" file to the Tailwind theme's).
const PaletteFormat* readFormatOfFileName(const QString& path);

// Where an export goes: a file whose extension is one of the chosen filter's is
// written in that format, one whose extension names another format in that
// one; any other name takes the format of the filter chosen in the dialog and
// that format's extension after it.
struct ExportTarget {
    QString path;
    const PaletteFormat* format = nullptr;
};
ExportTarget exportTarget(const QString& chosenPath, const PaletteFormat& chosenFilter);

// The bytes of the file, as the format's writer gives them.
QByteArray exportBytes(const PaletteFormat& format, const PaletteDocument& document,
                       ExportShape shape);

// Reads a palette file by the format its extension names; a file of a format
// that is not read, or of no format, is refused and never handed to another
// format's reader. A file larger than maxImportBytes is refused before it is
// read, and so is one that holds no color, with what was passed over.
// Raises an Error "Cannot import \"<path>\". <what is wrong>" on any fault.
ImportedPalettes readPaletteFile(const QString& path);

// Reads several palette files as one import, in order: files of a format that
// reads files together (design tokens, whose references may point into another
// file) are read together, the others each on its own. The first fault refuses
// the whole import, naming its file.
ImportedPalettes readPaletteFiles(const QStringList& paths);

// The palette grid rows of every palette of a document, in order (see
// gridRowsFromPalette).
QList<QStringList> gridRowsFromDocument(const PaletteDocument& document);

} // namespace huevane
