#include "exchange/ScaleSheets.h"

#include "colorspace/CssText.h"
#include "exchange/Identifiers.h"
#include "support/DecimalDigits.h"

namespace huevane {

namespace {

const QString scaleFallback = QStringLiteral("scale");
const QString stepFallback = QStringLiteral("step");

// Each scale of the document with its identifier, and each of its colors with
// its step's.
struct SheetScale {
    QString identifier;
    QList<std::pair<QString, Rgb8>> steps;
};

QList<SheetScale> sheetScales(const PaletteDocument& document, ExportShape shape) {
    IdentifierMaker scales(scaleFallback);
    QList<SheetScale> result;
    for (const NamedPalette& palette : exportedDocument(document, shape).palettes) {
        SheetScale scale{scales.make(palette.name), {}};
        IdentifierMaker steps(stepFallback);
        for (const NamedColor& color : palette.colors)
            scale.steps.append({steps.unique(steps.suffixOf(color.name)), color.rgb});
        result.append(scale);
    }
    return result;
}

// One custom property a color, "--<prefix><scale>-<step>: <value>;", properties
// unique in the block; scales apart by a blank line.
template <class ValueText>
QString customProperties(const PaletteDocument& document, ExportShape shape, const QString& prefix,
                         ValueText valueText) {
    IdentifierMaker properties(scaleFallback);
    QStringList blocks;
    for (const SheetScale& scale : sheetScales(document, shape)) {
        QString block;
        for (const auto& [step, rgb] : scale.steps)
            block += QStringLiteral("  --%1: %2;\n")
                         .arg(properties.unique(prefix + scale.identifier + u'-' + step),
                              valueText(rgb));
        blocks << block;
    }
    return blocks.join(u'\n');
}

QByteArray tailwindScaleTheme(const PaletteDocument& document, ExportShape shape) {
    return (QStringLiteral("@theme {\n") +
            customProperties(document, shape, QStringLiteral("color-"), cssOklchText) +
            QStringLiteral("}\n"))
        .toUtf8();
}

QByteArray cssScaleProperties(const PaletteDocument& document, ExportShape shape) {
    return (QStringLiteral(":root {\n") + customProperties(document, shape, QString(), cssHex) +
            QStringLiteral("}\n"))
        .toUtf8();
}

QByteArray scssScaleMaps(const PaletteDocument& document, ExportShape shape) {
    QStringList maps;
    for (const SheetScale& scale : sheetScales(document, shape)) {
        QStringList entries;
        for (const auto& [step, rgb] : scale.steps)
            entries << QStringLiteral("  %1: %2")
                           .arg(isAsciiNumber(step) ? step : u'"' + step + u'"', cssHex(rgb));
        maps << QStringLiteral("$%1: (\n%2\n);\n")
                    .arg(scale.identifier, entries.join(QStringLiteral(",\n")));
    }
    return maps.join(u'\n').toUtf8();
}

} // namespace

constinit const PaletteFormat tailwindScaleFormat{"Tailwind CSS theme in OKLCH", "css", nullptr,
                                                  tailwindScaleTheme};
constinit const PaletteFormat cssScaleFormat{"CSS custom properties of scales", "css", nullptr,
                                             cssScaleProperties};
constinit const PaletteFormat scssScaleMapFormat{"SCSS maps", "scss", nullptr, scssScaleMaps};

NamedPalette scalePalette(const QString& name, Rgb8 color, ScaleKind kind) {
    NamedPalette palette{name, {}};
    for (const ScaleStep& step : colorScale(color, kind))
        palette.colors.append({step.name, step.color});
    return palette;
}

std::span<const PaletteFormat* const> scaleExportFormats() {
    static const QList<const PaletteFormat*> formats = [] {
        QList<const PaletteFormat*> list{&tailwindScaleFormat, &cssScaleFormat,
                                         &scssScaleMapFormat};
        for (const PaletteFormat* format : paletteFormats())
            list << format;
        return list;
    }();
    return formats;
}

} // namespace huevane
