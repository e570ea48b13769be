#include "exchange/PaletteModel.h"

#include "colorspace/HexCode.h"

#include "support/Error.h"

namespace huevane {

namespace {

constexpr int gridColorColumns = 9;

} // namespace

NamedPalette paletteFromGridRow(const QStringList& row) {
    NamedPalette palette;
    if (!row.isEmpty())
        palette.name = row[0];
    for (int column = 1; column <= gridColorColumns && column < row.size(); ++column) {
        const int role = roleOfPaletteColumn(column);
        const std::optional<Rgb8> rgb = rgbFromHex(row[column]);
        if (role >= 0 && rgb)
            palette.colors.append({roleHumanNames()[role], *rgb});
    }
    return palette;
}

PaletteDocument documentFromGridRows(const QList<QStringList>& rows) {
    PaletteDocument document;
    for (const QStringList& row : rows) {
        NamedPalette palette = paletteFromGridRow(row);
        if (!palette.name.isEmpty() || !palette.colors.isEmpty())
            document.palettes.append(std::move(palette));
    }
    return document;
}

NamedPalette paletteFromScheme(const PreviewScheme& scheme, const QString& name) {
    QStringList row(gridColorColumns + 1);
    row[0] = name;
    for (int i = 0; i < roleCount; ++i)
        row[previewRoles[i].paletteColumn] = scheme.codes[i];
    return paletteFromGridRow(row);
}

NamedPalette paletteFromCodes(const QStringList& codes, const QString& name) {
    NamedPalette palette{name, {}};
    for (const QString& code : codes) {
        if (const std::optional<Rgb8> rgb = rgbFromHex(code))
            palette.colors.append({u'#' + hexCode(*rgb), *rgb});
    }
    return palette;
}

QList<QStringList> gridRowsFromPalette(const NamedPalette& palette) {
    QList<QStringList> rows;
    const qsizetype count = palette.colors.size();
    for (qsizetype first = 0; first < count || rows.isEmpty(); first += gridColorColumns) {
        QStringList row(gridColorColumns + 1);
        const QString number = QString::number(rows.size() + 1);
        if (rows.isEmpty())
            row[0] = palette.name;
        else
            row[0] = palette.name.isEmpty() ? number : palette.name + u' ' + number;
        for (qsizetype i = first; i < qMin(count, first + gridColorColumns); ++i)
            row[1 + i - first] = hexCode(palette.colors[i].rgb);
        rows.append(row);
    }
    return rows;
}

qsizetype gridRowCount(const PaletteDocument& document) {
    qsizetype rows = 0;
    for (const NamedPalette& palette : document.palettes)
        rows +=
            qMax<qsizetype>(1, (palette.colors.size() + gridColorColumns - 1) / gridColorColumns);
    return rows;
}

NamedPalette mergedPalette(const PaletteDocument& document) {
    if (document.palettes.size() == 1)
        return document.palettes.constFirst();
    NamedPalette merged;
    QStringList names;
    for (const NamedPalette& palette : document.palettes) {
        names << palette.name;
        for (const NamedColor& color : palette.colors)
            merged.colors.append({palette.name.isEmpty()
                                      ? color.name
                                      : palette.name + QLatin1String(": ") + color.name,
                                  color.rgb});
    }
    merged.name = names.join(QLatin1String(", "));
    return merged;
}

void ImportedPalettes::append(const ImportedPalettes& other) {
    document.palettes += other.document.palettes;
    convertedCount += other.convertedCount;
    otherTypesSkipped += other.otherTypesSkipped;
    unresolvedSkipped += other.unresolvedSkipped;
    unknownBlocksSkipped += other.unknownBlocksSkipped;
    alphaDropped += other.alphaDropped;
}

qsizetype ImportedPalettes::colorCount() const {
    qsizetype count = 0;
    for (const NamedPalette& palette : document.palettes)
        count += palette.colors.size();
    return count;
}

void checkColorCount(qsizetype count, const QString& where) {
    if (count > maxImportColors)
        throw Error(QStringLiteral("%1: more than %2 colors").arg(where).arg(maxImportColors));
}

void checkImportSize(const QByteArray& bytes, const QString& where) {
    if (bytes.size() > maxImportBytes)
        throw Error(QStringLiteral("%1: the file is larger than %2 MiB")
                        .arg(where)
                        .arg(maxImportBytes / (1024 * 1024)));
}

} // namespace huevane
