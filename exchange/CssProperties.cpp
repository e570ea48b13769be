#include "exchange/CssProperties.h"

#include "exchange/Identifiers.h"

namespace huevane {

namespace {

// One line a color, each as deep in as its rule.
QString customProperties(const NamedPalette& palette,
                         const QString& indent = QStringLiteral("  ")) {
    IdentifierMaker properties(QStringLiteral("color"));
    QString text;
    for (const NamedColor& color : palette.colors)
        text += indent +
                QStringLiteral("--%1: %2;\n").arg(properties.make(color.name), cssHex(color.rgb));
    return text;
}

QByteArray cssPropertiesFile(const PaletteDocument& document, ExportShape shape) {
    switch (shape) {
    case ExportShape::Scheme:
        return cssSchemeText(firstPalette(document)).toUtf8();
    case ExportShape::LightAndDark:
        return cssLightDarkText(firstPalette(document), secondPalette(document)).toUtf8();
    case ExportShape::Palettes:
        break;
    }
    return cssPalettesText(document).toUtf8();
}

} // namespace

constinit const PaletteFormat cssPropertiesFormat{"CSS custom properties", "css", nullptr,
                                                  cssPropertiesFile};

QString cssSchemeText(const NamedPalette& scheme) {
    return QStringLiteral(":root {\n") + customProperties(scheme) + QStringLiteral("}\n");
}

QString cssLightDarkText(const NamedPalette& light, const NamedPalette& dark) {
    return QStringLiteral(":root {\n  color-scheme: light dark;\n") + customProperties(light) +
           QStringLiteral("}\n\n@media (prefers-color-scheme: dark) {\n  :root {\n") +
           customProperties(dark, QStringLiteral("    ")) + QStringLiteral("  }\n}\n");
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
