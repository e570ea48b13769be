#pragma once

#include "colorspace/HexCode.h"
#include "scheme/PreviewRoles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace huevane {

struct NamedColor {
    QString name;
    Rgb8 rgb;

    bool operator==(const NamedColor&) const = default;
};

struct NamedPalette {
    QString name;
    QList<NamedColor> colors;

    bool operator==(const NamedPalette&) const = default;
};

struct PaletteDocument {
    QList<NamedPalette> palettes;

    bool operator==(const PaletteDocument&) const = default;
};

// What a reader gives: the palettes, and what it converted or passed over on
// the way, which the import message tells (ImportMessage.h).
struct ImportedPalettes {
    PaletteDocument document;
    int convertedCount = 0;       // colors converted to sRGB from another model or space
    int otherTypesSkipped = 0;    // design tokens of other types than color
    int unresolvedSkipped = 0;    // references that name no token, or go round in a loop
    int unknownBlocksSkipped = 0; // swatch exchange blocks of unknown types
    QStringList alphaDropped;     // "<color> <alpha>" of each color imported without its alpha

    // Adds the colors and counts of another file's import.
    void append(const ImportedPalettes& other);
    qsizetype colorCount() const;
};

// Outside input larger than these is refused before or while reading it.
inline constexpr qsizetype maxImportBytes = 16 * 1024 * 1024;
inline constexpr qsizetype maxImportColors = 100'000;

// The palette of a palette grid row: the name from column 0, the nine role
// colors from columns 1..9, each named by its role's human name. Empty cells, cells that
// are no color code and missing columns are skipped.
NamedPalette paletteFromGridRow(const QStringList& row);

// The palettes of several grid rows; a row without a name and colors is skipped.
PaletteDocument documentFromGridRows(const QList<QStringList>& rows);

// The palette of a preview scheme, its colors in palette column order like a
// grid row's.
NamedPalette paletteFromScheme(const PreviewScheme& scheme, const QString& name);

// A palette of color codes in order, each color named by its code "#RRGGBB"
// as the color wheel page labels it; a text that is no code is skipped.
NamedPalette paletteFromCodes(const QStringList& codes, const QString& name);

// The palette grid rows of a palette: nine colors a row in order as codes
// RRGGBB, the name in column 0, continuation rows named "<name> 2", "<name> 3"...
// A last short row keeps empty cells; a palette without colors gives one row.
QList<QStringList> gridRowsFromPalette(const NamedPalette& palette);

// How many grid rows the palettes of a document fill, without making them:
// each palette at least one, nine colors a row.
qsizetype gridRowCount(const PaletteDocument& document);

// The palettes of a document as one, for formats that hold one: the colors of
// all in order, each named "<palette>: <color>", the names joined by ", ".
// A document of one palette gives it as it is.
NamedPalette mergedPalette(const PaletteDocument& document);

// Raises an Error "<format>: <what>" when the document has more colors than
// maxImportColors; readers call it as they add colors.
void checkColorCount(qsizetype count, const QString& where);

// Raises an Error "<format>: the file is larger than 16 MiB" when the file
// has more than maxImportBytes; readers call it before they read.
void checkImportSize(const QByteArray& bytes, const QString& where);

} // namespace huevane
