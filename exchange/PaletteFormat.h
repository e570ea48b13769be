#pragma once

#include "exchange/PaletteModel.h"

#include <QByteArray>

namespace huevane {

// What an export holds: the palettes of the palette grid, one scheme (the
// preview's or the color wheel's), which is the document's first palette, or
// the preview's light and dark sets, its first and second palettes ("light"
// and "dark"). Formats that know color schemes write the last as a light
// scheme with its dark counterpart, the others as two palettes.
enum class ExportShape { Palettes, Scheme, LightAndDark };

// One palette file format: a row of the format table (PaletteFiles.h). Each
// format's pair of files defines its row beside its reader and writer.
struct PaletteFormat {
    using Reader = ImportedPalettes (*)(const QByteArray& bytes);
    using Writer = QByteArray (*)(const PaletteDocument& document, ExportShape shape);
    // Reads several files of the format as one, as where they refer to each
    // other; on a fault sets failedFile to the index of the file it names.
    using TogetherReader = ImportedPalettes (*)(const QList<QByteArray>& files,
                                                qsizetype& failedFile);

    const char* name;       // as a file dialog's filter names it
    const char* extensions; // without dots, apart by spaces; the first is written
    Reader read;            // nullptr: files of this format are not read
    Writer write;
    TogetherReader readTogether = nullptr; // nullptr: each file is read on its own
};

// The first palette of a document, or an empty one.
inline NamedPalette firstPalette(const PaletteDocument& document) {
    return document.palettes.isEmpty() ? NamedPalette{} : document.palettes.constFirst();
}

// The second palette of a document, or an empty one.
inline NamedPalette secondPalette(const PaletteDocument& document) {
    return document.palettes.size() < 2 ? NamedPalette{} : document.palettes.at(1);
}

// The one palette a format of one palette writes: the scheme, or the palettes
// merged (see mergedPalette).
inline NamedPalette onePalette(const PaletteDocument& document, ExportShape shape) {
    return shape == ExportShape::Scheme ? firstPalette(document) : mergedPalette(document);
}

// The palettes an export of that shape writes: all of them, or the first alone.
inline PaletteDocument exportedDocument(const PaletteDocument& document, ExportShape shape) {
    return shape == ExportShape::Scheme ? PaletteDocument{{firstPalette(document)}} : document;
}

} // namespace huevane
