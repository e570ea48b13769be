#include "exchange/StyleSheets.h"

#include "exchange/Identifiers.h"

namespace huevane {

namespace {

const QString colorFallback = QStringLiteral("color");
const QString paletteFallback = QStringLiteral("palette");

QString customProperties(const NamedPalette& palette) {
    IdentifierMaker properties(colorFallback);
    QString text;
    for (const NamedColor& color : palette.colors)
        text += QStringLiteral("  --%1: %2;\n").arg(properties.make(color.name), cssHex(color.rgb));
    return text;
}

} // namespace

QString cssSchemeText(const NamedPalette& scheme) {
    return QStringLiteral(":root {\n") + customProperties(scheme) + QStringLiteral("}\n");
}

QString cssPalettesText(const PaletteDocument& document) {
    IdentifierMaker classes(paletteFallback);
    QStringList rules;
    for (const NamedPalette& palette : document.palettes)
        rules << QStringLiteral(".%1 {\n%2}\n")
                     .arg(classes.make(palette.name), customProperties(palette));
    return rules.join(u'\n');
}

QString scssSchemeText(const NamedPalette& scheme) {
    IdentifierMaker variables(colorFallback);
    QString text;
    for (const NamedColor& color : scheme.colors)
        text += QStringLiteral("$%1: %2;\n").arg(variables.make(color.name), cssHex(color.rgb));
    return text;
}

QString scssPalettesText(const PaletteDocument& document) {
    IdentifierMaker prefixes(paletteFallback);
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
