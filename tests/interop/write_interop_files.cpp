// Writes the files that independent readers check (check_interop.mjs): the
// palettes and schemes in every format, and the "Copy as" texts of many colors,
// with what each file should hold in expected.json.
#include "colorspace/CssText.h"
#include "exchange/CssProperties.h"
#include "exchange/DesignTokens.h"
#include "exchange/PaletteFiles.h"
#include "exchange/ScaleSheets.h"
#include "exchange/SchemeExport.h"
#include "exchange/ScssVariables.h"
#include "exchange/SwatchExchange.h"
#include "exchange/TailwindTheme.h"
#include "support/TextFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace huevane;

namespace {

Rgb8 rgbOf(quint32 code) {
    return {static_cast<std::uint8_t>(code >> 16), static_cast<std::uint8_t>(code >> 8),
            static_cast<std::uint8_t>(code)};
}

// Palettes with names each target must make safe: a name that would close a
// CSS rule and open another, one that starts with a digit, non-ASCII letters,
// a repeated name, and color names that repeat or are empty.
PaletteDocument palettes() {
    return {{{"Autumn",
              {{"Page background", rgbOf(0x112233)},
               {"Table header background", rgbOf(0x445566)},
               {"Navigation background", rgbOf(0x778899)}}},
             {"x}body{color:red", {{"a}b{c", rgbOf(0xFF0000)}, {"a}b{c", rgbOf(0x00FF00)}}},
             {"2 colors; --x: 1", {{"", rgbOf(0x0000FF)}, {"$var #{x}", rgbOf(0x123456)}}},
             {QStringLiteral("Осень — тёплая"), {{QStringLiteral("Рыжий"), rgbOf(0xE54C00)}}},
             {"Autumn", {{"Page background", rgbOf(0xFEDCBA)}}}}};
}

NamedPalette scheme() {
    return {"Preview",
            {{"Page background", rgbOf(0xFFD940)},
             {"Page header text", rgbOf(0x000000)},
             {"x}body{color:red", rgbOf(0xB33300)}}};
}

NamedPalette steps() {
    NamedPalette palette{"Brand", {}};
    const int names[] = {50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 950};
    for (int i = 0; i < 11; ++i) {
        const auto level = static_cast<std::uint8_t>(250 - i * 22);
        palette.colors.append(
            {QString::number(names[i]), Rgb8{level, std::uint8_t(level / 2), 200}});
    }
    return palette;
}

QJsonArray paletteJson(const PaletteDocument& document) {
    QJsonArray list;
    for (const NamedPalette& palette : document.palettes) {
        QJsonArray colors;
        for (const NamedColor& color : palette.colors)
            colors.append(QJsonObject{{"name", color.name}, {"hex", cssHex(color.rgb)}});
        list.append(QJsonObject{{"name", palette.name}, {"colors", colors}});
    }
    return list;
}

// Scales as the Scales window and "huevane scale" write them, each with the
// identifier its style sheet names should take.
struct IdentifiedScale {
    NamedPalette scale;
    const char* identifier;
};

QList<IdentifiedScale> scales() {
    return {
        {scalePalette("Brand", rgbOf(0x3366FF), ScaleKind::Steps), "brand"},
        {scalePalette("Brand tone", rgbOf(0x3366FF), ScaleKind::MaterialTones), "brand-tone"},
        {scalePalette("Page background", rgbOf(0xFFD940), ScaleKind::Steps), "page-background"}};
}

PaletteDocument scaleDocument() {
    PaletteDocument document;
    for (const IdentifiedScale& scale : scales())
        document.palettes << scale.scale;
    return document;
}

QJsonArray scalesJson() {
    QJsonArray list;
    for (const IdentifiedScale& scale : scales()) {
        QJsonObject object = paletteJson({{scale.scale}}).first().toObject();
        object.insert("identifier", QLatin1String(scale.identifier));
        list.append(object);
    }
    return list;
}

// Every 17th step of each channel, and the corners of the cube.
QJsonArray copyAsJson() {
    QJsonArray list;
    for (int red = 0; red <= 255; red += 51)
        for (int green = 0; green <= 255; green += 17)
            for (int blue = 0; blue <= 255; blue += 85) {
                const Rgb8 rgb{std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
                list.append(QJsonObject{{"hex", cssHex(rgb)},
                                        {"texts", QJsonArray::fromStringList(cssTexts(rgb))}});
            }
    return list;
}

// The preview's two sets as its exports hold them: the template's colors and a
// dark set of other colors, so each role's two values differ.
SchemeSets lightAndDark() {
    PreviewScheme dark;
    dark.codes = {"1A1110", "F1DFDC", "FFB4A8", "5D3F3B", "140C0B",
                  "561E16", "FFDAD4", "DEC48C", "E4E1E9"};
    return {PreviewScheme::defaults(), dark, true};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + u'/';
    const PaletteDocument document = palettes();
    const PaletteDocument schemeDocument{{scheme()}};
    try {
        for (const PaletteFormat* format :
             {&cssPropertiesFormat, &scssVariablesFormat, &designTokensFormat,
              &designTokensHexFormat, &swatchExchangeFormat, &tailwindThemeFormat}) {
            const QString extension = (format == &designTokensHexFormat ? "hex-strings." : "") +
                                      extensionsOf(*format).constFirst();
            writeFileOrThrow(folder + "palettes." + extension,
                             exportBytes(*format, document, ExportShape::Palettes));
            writeFileOrThrow(folder + "scheme." + extension,
                             exportBytes(*format, schemeDocument, ExportShape::Scheme));
        }
        // One swatch exchange file a palette as well.
        for (qsizetype i = 0; i < document.palettes.size(); ++i)
            writeFileOrThrow(
                folder + QStringLiteral("palette-%1.ase").arg(i),
                exportBytes(swatchExchangeFormat, {{document.palettes[i]}}, ExportShape::Palettes));
        // The preview's light and dark sets in each format that knows both.
        const SchemeSets sets = lightAndDark();
        for (const PaletteFormat* format : {&cssPropertiesFormat, &scssVariablesFormat,
                                            &designTokensFormat, &tailwindThemeFormat})
            writeFileOrThrow(
                folder + "scheme-dark." + extensionsOf(*format).constFirst(),
                exportBytes(*format, schemeExportDocument(sets), schemeExportShape(sets)));
        // A tonal scale named by its steps, as Tailwind's utilities name them.
        const PaletteDocument stepsDocument{{steps()}};
        writeFileOrThrow(folder + "steps.tailwind.css",
                         exportBytes(tailwindThemeFormat, stepsDocument, ExportShape::Palettes));
        // The scales in each of their style sheets.
        for (const auto& [format, name] : {std::pair{&tailwindScaleFormat, "scales-theme.css"},
                                           std::pair{&cssScaleFormat, "scales-properties.css"},
                                           std::pair{&scssScaleMapFormat, "scales-maps.scss"}})
            writeFileOrThrow(folder + QLatin1String(name),
                             exportBytes(*format, scaleDocument(), ExportShape::Palettes));
        const QJsonObject expected{{"palettes", paletteJson(document)},
                                   {"steps", paletteJson(stepsDocument)},
                                   {"scheme", paletteJson(schemeDocument)},
                                   {"lightDark", paletteJson(schemeExportDocument(lightAndDark()))},
                                   {"copyAs", copyAsJson()},
                                   {"scales", scalesJson()}};
        writeFileOrThrow(folder + "expected.json", QJsonDocument(expected).toJson());
    } catch (const std::exception& error) {
        fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
