#include "exchange/PaletteFiles.h"

#include "exchange/DesignTokens.h"
#include "exchange/GimpPalette.h"
#include "exchange/StyleSheets.h"
#include "exchange/SwatchExchange.h"
#include "support/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace huevane {

const std::array<PaletteFormatInfo, 5> paletteFormats = {{
    {PaletteFormat::GimpPalette, "GIMP palette", "gpl", true},
    {PaletteFormat::SwatchExchange, "Adobe Swatch Exchange", "ase", true},
    {PaletteFormat::Css, "CSS custom properties", "css", false},
    {PaletteFormat::Scss, "SCSS variables", "scss", false},
    {PaletteFormat::DesignTokens, "Design tokens", "tokens.json", true},
}};

const PaletteFormatInfo& formatInfo(PaletteFormat format) {
    for (const PaletteFormatInfo& info : paletteFormats)
        if (info.format == format)
            return info;
    return paletteFormats[0];
}

QString nameFilterOf(PaletteFormat format) {
    const PaletteFormatInfo& info = formatInfo(format);
    return QStringLiteral("%1 (*.%2)").arg(QLatin1String(info.name), QLatin1String(info.extension));
}

std::optional<PaletteFormat> formatOfFileName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // The longest extension first, so ".tokens.json" is not taken for ".json".
    for (const PaletteFormatInfo& info : paletteFormats)
        if (name.endsWith(u'.' + QLatin1String(info.extension), Qt::CaseInsensitive))
            return info.format;
    if (name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return PaletteFormat::DesignTokens;
    return std::nullopt;
}

ExportTarget exportTarget(const QString& chosenPath, PaletteFormat chosenFilter) {
    if (const std::optional<PaletteFormat> named = formatOfFileName(chosenPath))
        return {chosenPath, *named};
    return {chosenPath + u'.' + QLatin1String(formatInfo(chosenFilter).extension), chosenFilter};
}

namespace {

// One GIMP palette of several: the colors of all in order, named after their palette.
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

[[noreturn]] void refuseImport(const QString& path, const QString& what) {
    throw Error(
        QStringLiteral("Cannot import \"%1\". %2").arg(QDir::toNativeSeparators(path), what));
}

NamedPalette firstPalette(const PaletteDocument& document) {
    return document.palettes.isEmpty() ? NamedPalette{} : document.palettes.constFirst();
}

} // namespace

QByteArray exportBytes(PaletteFormat format, const PaletteDocument& document, ExportShape shape) {
    const bool scheme = shape == ExportShape::Scheme;
    switch (format) {
    case PaletteFormat::GimpPalette:
        return gimpPaletteBytes(scheme ? firstPalette(document) : mergedPalette(document));
    case PaletteFormat::SwatchExchange:
        return swatchExchangeBytes(scheme ? PaletteDocument{{firstPalette(document)}} : document);
    case PaletteFormat::Css:
        return (scheme ? cssSchemeText(firstPalette(document)) : cssPalettesText(document))
            .toUtf8();
    case PaletteFormat::Scss:
        return (scheme ? scssSchemeText(firstPalette(document)) : scssPalettesText(document))
            .toUtf8();
    case PaletteFormat::DesignTokens:
        return designTokensBytes(scheme ? PaletteDocument{{firstPalette(document)}} : document);
    }
    return {};
}

ImportedPalettes readPaletteFile(const QString& path) {
    const std::optional<PaletteFormat> format = formatOfFileName(path);
    if (!format || !formatInfo(*format).readable)
        refuseImport(path,
                     QStringLiteral("Palettes are read from .gpl, .ase and .tokens.json files"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuseImport(path, file.errorString());
    // At most one byte more than a reader takes, so a huge file is never read
    // whole: the reader refuses what is too long with its own message.
    const QByteArray bytes = file.read(maxImportBytes + 1);
    if (file.error() != QFileDevice::NoError)
        refuseImport(path, file.errorString());
    try {
        switch (*format) {
        case PaletteFormat::GimpPalette:
            return readGimpPalette(bytes);
        case PaletteFormat::SwatchExchange:
            return readSwatchExchange(bytes);
        default:
            return readDesignTokens(bytes);
        }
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
