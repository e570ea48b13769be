#include "exchange/CssProperties.h"

#include "exchange/Identifiers.h"

namespace huevane {

namespace {

QString customProperties(const NamedPalette& palette) {
    IdentifierMaker properties(QStringLiteral("color"));
    QString text;
    for (const NamedColor& color : palette.colors)
        text += QStringLiteral("  --%1: %2;\n").arg(properties.make(color.name), cssHex(color.rgb));
    return text;
}

QByteArray cssPropertiesFile(const PaletteDocument& document, ExportShape shape) {
    return (shape == ExportShape::Scheme ? cssSchemeText(firstPalette(document))
                                         : cssPalettesText(document))
        .toUtf8();
}

} // namespace

constinit const PaletteFormat cssPropertiesFormat{"CSS custom properties", "css", nullptr,
                                                  cssPropertiesFile};

QString cssSchemeText(const NamedPalette& scheme) {
    return QStringLiteral(":root {\n") + customProperties(scheme) + QStringLiteral("}\n");
}

QString cssPalettesText(const PaletteDocument& document) {
    IdentifierMaker classes(QStringLiteral("palette"));
    QStringList rules;
    for (const NamedPalette& palette : document.palettes)
        rules << QStringLiteral(".%1 {\n%2}\n")
                     .arg(classes.make(palette.name), customProperties(palette));
    return rules.join(u'\n');
}

} // namespace huevane
