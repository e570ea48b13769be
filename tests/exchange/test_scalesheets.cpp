/*
 * Checks the writers that turn palettes of named steps into Tailwind theme CSS, CSS custom
 * properties and SCSS maps. Each case builds a PaletteDocument, passes it through exportBytes with
 * a format object and an ExportShape, and compares the text with a stored fixture or an exact
 * expected string. Other cases check three things: that scalePalette mirrors colorScale step by
 * step, that scaleExportFormats puts the three sheet formats ahead of every palette format with
 * distinct name filters, and that exportTarget picks the path and format from the chosen file name
 * and filter.
 */
#include "ExchangeFixtures.h"
#include "exchange/CssProperties.h"
#include "exchange/GimpPalette.h"
#include "exchange/ScaleSheets.h"
#include "exchange/ScssVariables.h"

#include <QTest>

using namespace huevane;

// Lets a pointer to a format travel through QTest data columns; rows and checks compare formats by
// address, so each row names one of the global format objects.
Q_DECLARE_METATYPE(const huevane::PaletteFormat*)

namespace {

// The scales of the fixtures "scales-*": a few steps of a blue and its tones.
PaletteDocument fixtureScales() {
    // Two scales of three steps each; the second scale's name begins with the first's, so a scheme
    // check can tell whether the second scale leaked in.
    return {
        {{"Brand", {{"50", rgbOf(0xF0F7FF)}, {"500", rgbOf(0x3366FF)}, {"950", rgbOf(0x0E2153)}}},
         {"Brand tone",
          {{"0", rgbOf(0x000000)}, {"40", rgbOf(0x054DE9)}, {"100", rgbOf(0xFFFFFF)}}}}};
}

// Writes a whole document in the Palettes shape and decodes the UTF-8 bytes, so results compare
// against QString literals holding non-ASCII names.
QString written(const PaletteFormat& format, const PaletteDocument& document) {
    return QString::fromUtf8(exportBytes(format, document, ExportShape::Palettes));
}

} // namespace

class TestScaleSheets : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a sheet format with its fixture, and all three write from the same
    // fixtureScales document.
    void writesFixtures_data() {
        QTest::addColumn<const PaletteFormat*>("format");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("tailwind") << &tailwindScaleFormat << "scales-tailwind.css";
        QTest::newRow("css") << &cssScaleFormat << "scales-properties.css";
        QTest::newRow("scss") << &scssScaleMapFormat << "scales-maps.scss";
    }
    void writesFixtures() {
        QFETCH(const PaletteFormat*, format);
        QFETCH(QString, fixture);
        QCOMPARE(exportBytes(*format, fixtureScales(), ExportShape::Palettes),
                 exchangeFixture(fixture));
        // A scheme export writes the first scale alone.
        const QString scheme =
            QString::fromUtf8(exportBytes(*format, fixtureScales(), ExportShape::Scheme));
        // The first check accepts either the property spelling or the SCSS map opening, so one row
        // set serves all three formats; the second rejects any step of the second scale.
        QVERIFY(scheme.contains("brand-500") || scheme.contains("$brand: ("));
        QVERIFY(!scheme.contains("brand-tone"));
        // The sheet formats are write-only: the format's read member is empty.
        QVERIFY(!format->read);
    }

    // Names from the user and the language become identifiers: nothing closes
    // a rule or a map, scales and properties stay apart, steps keep their digits.
    void namesBecomeIdentifiers_data() {
        // Each row gives the exact Tailwind body lines and the exact SCSS text; the custom
        // property output is checked against the Tailwind lines by counts instead of being spelled
        // out.
        QTest::addColumn<PaletteDocument>("document");
        QTest::addColumn<QString>("tailwind");
        QTest::addColumn<QString>("scss");
        // Braces, colons and spaces each become one hyphen and letters are lowered, so the name
        // can neither end the rule nor close the map early.
        QTest::newRow("hostile scale name")
            << PaletteDocument{{{"x}body{color:red", {{"500", rgbOf(0x3366FF)}}}}}
            << "  --color-x-body-color-red-500: oklch(0.5726 0.2338 265.28);\n"
            << "$x-body-color-red: (\n  500: #3366ff\n);\n";
        // A leading digit gets a scale- prefix and an empty step becomes step; SCSS map keys that
        // are not plain numbers are quoted, while 500 and 50 stay bare.
        QTest::newRow("name starting with a digit, empty step")
            << PaletteDocument{{{"2024 Spring", {{"", rgbOf(0xFFFFFF)}}}}}
            << "  --color-scale-2024-spring-step: oklch(1 0 0);\n"
            << "$scale-2024-spring: (\n  \"step\": #ffffff\n);\n";
        QTest::newRow("no name, words as step")
            << PaletteDocument{{{"", {{"Page background", rgbOf(0x000000)}}}}}
            << "  --color-scale-page-background: oklch(0 0 0);\n"
            << "$scale: (\n  \"page-background\": #000000\n);\n";
        // Cyrillic letters are kept and lowered rather than dropped.
        QTest::newRow("non-ASCII letters")
            << PaletteDocument{{{QStringLiteral("Фон страницы"), {{"50", rgbOf(0x000000)}}}}}
            << QStringLiteral("  --color-фон-страницы-50: oklch(0 0 0);\n")
            << QStringLiteral("$фон-страницы: (\n  50: #000000\n);\n");
        // Duplicates are numbered from 2: the second step 50 in Brand becomes 50-2, and brand,
        // equal to Brand once lowered, becomes brand-2. Scales are separated by one blank line.
        QTest::newRow("repeated scale and step")
            << PaletteDocument{{{"Brand", {{"50", rgbOf(0x000000)}, {"50", rgbOf(0xFFFFFF)}}},
                                {"brand", {{"50", rgbOf(0x000000)}}}}}
            << "  --color-brand-50: oklch(0 0 0);\n  --color-brand-50-2: oklch(1 0 0);\n\n"
               "  --color-brand-2-50: oklch(0 0 0);\n"
            << "$brand: (\n  50: #000000,\n  \"50-2\": #ffffff\n);\n\n"
               "$brand-2: (\n  50: #000000\n);\n";
        // Scale a with step b c and scale a b with step c both give a-b-c, so the later theme
        // property takes -2; in SCSS they sit in separate maps $a and $a-b and need no suffix.
        QTest::newRow("properties that would meet")
            << PaletteDocument{{{"a", {{"b c", rgbOf(0x000000)}}},
                                {"a b", {{"c", rgbOf(0x000000)}}}}}
            << "  --color-a-b-c: oklch(0 0 0);\n\n  --color-a-b-c-2: oklch(0 0 0);\n"
            << "$a: (\n  \"b-c\": #000000\n);\n\n$a-b: (\n  \"c\": #000000\n);\n";
    }
    void namesBecomeIdentifiers() {
        QFETCH(PaletteDocument, document);
        QFETCH(QString, tailwind);
        QFETCH(QString, scss);
        QCOMPARE(written(tailwindScaleFormat, document), "@theme {\n" + tailwind + "}\n");
        QCOMPARE(written(scssScaleMapFormat, document), scss);
        // The custom properties are the theme's without its "color-" and in hex.
        const QString css = written(cssScaleFormat, document);
        // One hex value per oklch value: both writers emit the same number of properties.
        QCOMPARE(css.count(": #"), tailwind.count(": oklch("));
        QVERIFY(!css.contains("--color-"));
    }

    // The scale of a color as a palette: its steps' names and colors.
    void scalePaletteHoldsTheScale() {
        const Rgb8 blue = rgbOf(0x3366FF);
        for (ScaleKind kind : scaleKinds) {
            const NamedPalette palette = scalePalette("Brand", blue, kind);
            QCOMPARE(palette.name, QString("Brand"));
            const QList<ScaleStep> scale = colorScale(blue, kind);
            QCOMPARE(palette.colors.size(), scale.size());
            for (qsizetype i = 0; i < scale.size(); ++i) {
                QCOMPARE(palette.colors[i].name, scale[i].name);
                QVERIFY(palette.colors[i].rgb == scale[i].color);
            }
        }
    }

    // The export offers the style sheets first, then every palette format.
    void exportOffersSheetsAndPaletteFormats() {
        const auto formats = scaleExportFormats();
        QCOMPARE(formats[0], &tailwindScaleFormat);
        QCOMPARE(formats[1], &cssScaleFormat);
        QCOMPARE(formats[2], &scssScaleMapFormat);
        QCOMPARE(qsizetype(formats.size()), qsizetype(3 + paletteFormats().size()));
        for (qsizetype i = 0; i < qsizetype(paletteFormats().size()); ++i)
            QCOMPARE(formats[3 + i], paletteFormats()[i]);
        QStringList filters;
        for (const PaletteFormat* format : formats)
            filters << nameFilterOf(*format);
        // removeDuplicates returns how many entries it removed, so zero means each format has its
        // own dialog filter and a chosen filter names one format.
        QCOMPARE(filters.removeDuplicates(), 0);
    }

    // ".css" names three formats: the filter chosen decides among them.
    void exportTargets_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<const PaletteFormat*>("filter");
        QTest::addColumn<QString>("path");
        QTest::addColumn<const PaletteFormat*>("format");
        QTest::newRow("tailwind .css")
            << "/t/theme.css" << &tailwindScaleFormat << "/t/theme.css" << &tailwindScaleFormat;
        // The extension is matched without regard to case, and the path keeps its case.
        QTest::newRow("custom properties .CSS")
            << "/t/a.CSS" << &cssScaleFormat << "/t/a.CSS" << &cssScaleFormat;
        // A name with no extension gets the extension of the chosen filter.
        QTest::newRow("bare name takes the filter's extension")
            << "/t/theme" << &tailwindScaleFormat << "/t/theme.css" << &tailwindScaleFormat;
        QTest::newRow("maps .scss")
            << "/t/m.scss" << &scssScaleMapFormat << "/t/m.scss" << &scssScaleMapFormat;
        // An extension that belongs to another format outranks the filter: a .gpl name under the
        // Tailwind filter writes a GIMP palette.
        QTest::newRow("another format's extension")
            << "/t/p.gpl" << &tailwindScaleFormat << "/t/p.gpl" << &gimpPaletteFormat;
        QTest::newRow("palette css filter")
            << "/t/p.css" << &cssPropertiesFormat << "/t/p.css" << &cssPropertiesFormat;
        // A .scss name under a sheet filter resolves to the SCSS variables palette format, not to
        // the SCSS map sheet.
        QTest::newRow("scss under the tailwind filter")
            << "/t/p.scss" << &tailwindScaleFormat << "/t/p.scss" << &scssVariablesFormat;
    }
    void exportTargets() {
        QFETCH(QString, chosen);
        QFETCH(const PaletteFormat*, filter);
        QFETCH(QString, path);
        QFETCH(const PaletteFormat*, format);
        const ExportTarget target = exportTarget(chosen, *filter);
        QCOMPARE(target.path, path);
        QCOMPARE(target.format, format);
    }
};

QTEST_GUILESS_MAIN(TestScaleSheets)
#include "test_scalesheets.moc"
