#include "exchange/PaletteFiles.h"

#include "exchange/CssProperties.h"
#include "exchange/DesignTokens.h"
#include "exchange/GimpPalette.h"
#include "exchange/HexList.h"
#include "exchange/ImportMessage.h"
#include "exchange/KritaPalette.h"
#include "exchange/OfficeColorTable.h"
#include "exchange/ScssVariables.h"
#include "exchange/SwatchExchange.h"
#include "exchange/TailwindTheme.h"
#include "support/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace huevane {

namespace {

// The format table, in the order a file dialog lists the formats: one row a
// format, defined beside its reader and writer.
// clang-format off
constexpr const PaletteFormat* formatTable[] = {
    &gimpPaletteFormat,
    &swatchExchangeFormat,
    &cssPropertiesFormat,
    &scssVariablesFormat,
    &designTokensFormat,
    &designTokensHexFormat,
    &hexListFormat,
    &officeColorTableFormat,
    &kritaPaletteFormat,
    &tailwindThemeFormat,
};
// clang-format on

[[noreturn]] void refuseImport(const QString& path, const QString& what) {
    throw Error(
        QStringLiteral("Cannot import \"%1\". %2").arg(QDir::toNativeSeparators(path), what));
}

// "Palettes are read from .gpl, .ase and .tokens.json files": the written
// extension of every format that is read.
QString readableFormatsText() {
    QStringList extensions;
    for (const PaletteFormat* format : paletteFormats())
        if (format->read)
            extensions << u'.' + extensionsOf(*format).constFirst();
    const QString last = extensions.takeLast();
    const QString list =
        extensions.isEmpty() ? last : extensions.join(QStringLiteral(", ")) + " and " + last;
    return QStringLiteral("Palettes are read from ") + list + QStringLiteral(" files");
}

} // namespace

std::span<const PaletteFormat* const> paletteFormats() {
    return formatTable;
}

QStringList extensionsOf(const PaletteFormat& format) {
    return QString::fromLatin1(format.extensions).split(u' ', Qt::SkipEmptyParts);
}

QString nameFilterOf(const PaletteFormat& format) {
    return QLatin1String(format.name) + QStringLiteral(" (*.") + extensionsOf(format).constFirst() +
           u')';
}

namespace {

// The row whose longest extension fits the name, the first of equals; only
// rows that are read when `readOnly`.
const PaletteFormat* formatFitting(const QString& path,
                                   std::span<const PaletteFormat* const> formats, bool readOnly) {
    const QString name = QFileInfo(path).fileName();
    const PaletteFormat* found = nullptr;
    qsizetype foundLength = 0;
    for (const PaletteFormat* format : formats)
        for (const QString& extension : extensionsOf(*format))
            if ((format->read || !readOnly) && extension.size() > foundLength &&
                name.endsWith(u'.' + extension, Qt::CaseInsensitive)) {
                found = format;
                foundLength = extension.size();
            }
    return found;
}

bool hasExtensionOf(const QString& path, const PaletteFormat& format) {
    const QString name = QFileInfo(path).fileName();
    for (const QString& extension : extensionsOf(format))
        if (name.endsWith(u'.' + extension, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

const PaletteFormat* formatOfFileName(const QString& path) {
    return formatFitting(path, paletteFormats(), false);
}

const PaletteFormat* formatOfFileName(const QString& path,
                                      std::span<const PaletteFormat* const> formats) {
    return formatFitting(path, formats, false);
}

const PaletteFormat* readFormatOfFileName(const QString& path) {
    return formatFitting(path, paletteFormats(), true);
}

ExportTarget exportTarget(const QString& chosenPath, const PaletteFormat& chosenFilter) {
    // Formats may share an extension (two forms of design tokens): the
    // filter the user chose decides among them.
    if (hasExtensionOf(chosenPath, chosenFilter))
        return {chosenPath, &chosenFilter};
    if (const PaletteFormat* named = formatOfFileName(chosenPath))
        return {chosenPath, named};
    return {chosenPath + u'.' + extensionsOf(chosenFilter).constFirst(), &chosenFilter};
}

QByteArray exportBytes(const PaletteFormat& format, const PaletteDocument& document,
                       ExportShape shape) {
    return format.write(document, shape);
}

namespace {

// The format of a file that is read; a file of another format is refused.
const PaletteFormat& readFormatOf(const QString& path) {
    const PaletteFormat* format = readFormatOfFileName(path);
    if (!format)
        refuseImport(path, readableFormatsText());
    return *format;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuseImport(path, file.errorString());
    // At most one byte more than a reader takes, so a huge file is never read
    // whole: the reader refuses what is too long with its own message.
    const QByteArray bytes = file.read(maxImportBytes + 1);
    if (file.error() != QFileDevice::NoError)
        refuseImport(path, file.errorString());
    return bytes;
}

// A file without a color is refused, with what its reader passed over.
void refuseWithoutColors(const QString& path, const PaletteFormat& format,
                         const ImportedPalettes& imported) {
    if (imported.colorCount() > 0)
        return;
    const QString skipped = skippedText(imported);
    refuseImport(path, QLatin1String(format.name) + QStringLiteral(": the file holds no color") +
                           (skipped.isEmpty() ? QString() : QStringLiteral("; ") + skipped));
}

} // namespace

ImportedPalettes readPaletteFile(const QString& path) {
    const PaletteFormat& format = readFormatOf(path);
    const QByteArray bytes = fileBytes(path);
    ImportedPalettes imported;
    try {
        imported = format.read(bytes);
    } catch (const Error& error) {
        refuseImport(path, error.message());
    }
    refuseWithoutColors(path, format, imported);
    return imported;
}

ImportedPalettes readPaletteFiles(const QStringList& paths) {
    ImportedPalettes all;
    QList<qsizetype> readAlready;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (readAlready.contains(i))
            continue;
        const PaletteFormat& format = readFormatOf(paths[i]);
        if (!format.readTogether) {
            all.append(readPaletteFile(paths[i]));
            continue;
        }
        // This file and every later one of the same format, as one.
        QList<qsizetype> group;
        QList<QByteArray> files;
        for (qsizetype j = i; j < paths.size(); ++j)
            if (&readFormatOf(paths[j]) == &format) {
                group << j;
                files << fileBytes(paths[j]);
            }
        readAlready += group;
        qsizetype failed = 0;
        ImportedPalettes imported;
        try {
            imported = format.readTogether(files, failed);
        } catch (const Error& error) {
            refuseImport(paths[group.value(failed)], error.message());
        }
        refuseWithoutColors(paths[i], format, imported);
        all.append(imported);
    }
    return all;
}

QList<QStringList> gridRowsFromDocument(const PaletteDocument& document) {
    QList<QStringList> rows;
    for (const NamedPalette& palette : document.palettes)
        rows += gridRowsFromPalette(palette);
    return rows;
}

} // namespace huevane
