#include "exchange/ScssVariables.h"

#include "exchange/Identifiers.h"

namespace huevane {

namespace {

const QString colorFallback = QStringLiteral("color");

QByteArray scssVariablesFile(const PaletteDocument& document, ExportShape shape) {
    return (shape == ExportShape::Scheme ? scssSchemeText(firstPalette(document))
                                         : scssPalettesText(document))
        .toUtf8();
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

} // namespace huevane
