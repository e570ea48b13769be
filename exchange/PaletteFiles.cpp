#include "exchange/PaletteFiles.h"

#include "exchange/CssProperties.h"
#include "exchange/DesignTokens.h"
#include "exchange/GimpPalette.h"
#include "exchange/ScssVariables.h"
#include "exchange/SwatchExchange.h"
#include "support/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace huevane {

namespace {

// The format table, in the order a file dialog lists the formats.
constexpr const PaletteFormat* formatTable[] = {
    &gimpPaletteFormat,   &swatchExchangeFormat, &cssPropertiesFormat,
    &scssVariablesFormat, &designTokensFormat,
};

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

const PaletteFormat* formatOfFileName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const PaletteFormat* found = nullptr;
    qsizetype foundLength = 0;
    for (const PaletteFormat* format : paletteFormats())
        for (const QString& extension : extensionsOf(*format))
            if (extension.size() > foundLength &&
                name.endsWith(u'.' + extension, Qt::CaseInsensitive)) {
                found = format;
                foundLength = extension.size();
            }
    return found;
}

ExportTarget exportTarget(const QString& chosenPath, const PaletteFormat& chosenFilter) {
    if (const PaletteFormat* named = formatOfFileName(chosenPath))
        return {chosenPath, named};
    return {chosenPath + u'.' + extensionsOf(chosenFilter).constFirst(), &chosenFilter};
}

QByteArray exportBytes(const PaletteFormat& format, const PaletteDocument& document,
                       ExportShape shape) {
    return format.write(document, shape);
}

ImportedPalettes readPaletteFile(const QString& path) {
    const PaletteFormat* format = formatOfFileName(path);
    if (!format || !format->read)
        refuseImport(path, readableFormatsText());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuseImport(path, file.errorString());
    // At most one byte more than a reader takes, so a huge file is never read
    // whole: the reader refuses what is too long with its own message.
    const QByteArray bytes = file.read(maxImportBytes + 1);
    if (file.error() != QFileDevice::NoError)
        refuseImport(path, file.errorString());
    try {
        return format->read(bytes);
    } catch (const Error& error) {
        refuseImport(path, error.message());
    }
}

QList<QStringList> gridRowsFromDocument(const PaletteDocument& document) {
    QList<QStringList> rows;
    for (const NamedPalette& palette : document.palettes)
        rows += gridRowsFromPalette(palette);
    return rows;
}

} // namespace huevane
