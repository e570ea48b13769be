#include "exchange/ScssVariables.h"

#include "exchange/Identifiers.h"

namespace huevane {

namespace {

const QString colorFallback = QStringLiteral("color");

QByteArray scssVariablesFile(const PaletteDocument& document, ExportShape shape) {
    switch (shape) {
    case ExportShape::Scheme:
        return scssSchemeText(firstPalette(document)).toUtf8();
    case ExportShape::LightAndDark:
        return scssMapsText(document).toUtf8();
    case ExportShape::Palettes:
        break;
    }
    return scssPalettesText(document).toUtf8();
}

} // namespace

constinit const PaletteFormat scssVariablesFormat{"SCSS variables", "scss", nullptr,
                                                  scssVariablesFile};

QString scssSchemeText(const NamedPalette& scheme) {
    IdentifierMaker variables(colorFallback);
    QString text;
    for (const NamedColor& color : scheme.colors)
        text += QStringLiteral("$%1: %2;\n").arg(variables.make(color.name), cssHex(color.rgb));
    return text;
}

QString scssPalettesText(const PaletteDocument& document) {
    IdentifierMaker prefixes(QStringLiteral("palette"));
    IdentifierMaker variables(colorFallback);
    QStringList blocks;
    for (const NamedPalette& palette : document.palettes) {
        const QString prefix = prefixes.make(palette.name);
        QString text;
        for (const NamedColor& color : palette.colors) {
            const QString name =
                variables.unique(prefix + u'-' + variables.identifierOf(color.name));
            text += QStringLiteral("$%1: %2;\n").arg(name, cssHex(color.rgb));
        }
        blocks << text;
    }
    return blocks.join(u'\n');
}

QString scssMapsText(const PaletteDocument& document) {
    IdentifierMaker variables(QStringLiteral("palette"));
    QStringList maps;
    for (const NamedPalette& palette : document.palettes) {
        IdentifierMaker keys(colorFallback);
        QString text = QStringLiteral("$%1: (\n").arg(variables.make(palette.name));
        for (const NamedColor& color : palette.colors)
            text += QStringLiteral("  \"%1\": %2,\n").arg(keys.make(color.name), cssHex(color.rgb));
        maps << text + QStringLiteral(");\n");
    }
    return maps.join(u'\n');
}

} // namespace huevane
