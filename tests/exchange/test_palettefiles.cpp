/*
 * Tests the palette format table and the file plumbing built on it: lookup by extension, choice of
 * export target and name filter, the export shapes, the preview's scheme export, and reading one
 * file or several together. ScriptedDialog answers chooseExportFile and chooseImportFiles with
 * preset values, so exportPalettes and importPalettes run without a window; an empty answer acts
 * as Cancel. colorsOf reduces a document to its packed RGB values in order, so formats that drop
 * names can still be compared on their colors.
 */
#include "ExchangeFixtures.h"
#include "TestFiles.h"
#include "exchange/CssProperties.h"
#include "exchange/DesignTokens.h"
#include "exchange/GimpPalette.h"
#include "exchange/HexList.h"
#include "exchange/KritaPalette.h"
#include "exchange/OfficeColorTable.h"
#include "exchange/PaletteTransfer.h"
#include "exchange/SchemeExport.h"
#include "exchange/ScssVariables.h"
#include "exchange/SwatchExchange.h"
#include "exchange/TailwindTheme.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

// QFETCH and addColumn need a registered metatype to carry format pointers through the test data.
Q_DECLARE_METATYPE(const huevane::PaletteFormat*)

namespace {

// Flattens every palette into one list of 0xRRGGBB values, in document order; names and palette
// boundaries are dropped. For example, red 1, green 2, blue 3 gives 0x010203.
QList<quint32> colorsOf(const PaletteDocument& document) {
    QList<quint32> colors;
    for (const NamedPalette& palette : document.palettes)
        for (const NamedColor& color : palette.colors)
            colors << (quint32(color.rgb.red) << 16 | quint32(color.rgb.green) << 8 |
                       color.rgb.blue);
    return colors;
}

// Each answer is handed back as set; an empty optional means the user cancelled.
struct ScriptedDialog : PaletteFileDialog {
    std::optional<ChosenExportFile> exportAnswer;
    std::optional<QString> importAnswer;
    std::optional<ChosenExportFile> chooseExportFile(const QString&) override {
        return exportAnswer;
    }
    std::optional<QStringList> chooseImportFiles(const QString&) override {
        // A single preset path is wrapped as a one-element list, and no answer becomes nullopt as
        // a cancelled dialog.
        return importAnswer ? std::optional(QStringList{*importAnswer}) : std::nullopt;
    }
};

} // namespace

class TestPaletteFiles : public QObject {
    Q_OBJECT

private slots:
    void formatOfFileName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<const PaletteFormat*>("format"); // nullptr: none
        QTest::newRow("gpl") << "/a/b.gpl" << &gimpPaletteFormat;
        // Extensions match regardless of letter case.
        QTest::newRow("upper case") << "B.ASE" << &swatchExchangeFormat;
        // Both the ".tokens.json" compound extension and a plain ".json" lead to the design tokens
        // format.
        QTest::newRow("tokens") << "x.tokens.json" << &designTokensFormat;
        QTest::newRow("plain json") << "x.JSON" << &designTokensFormat;
        QTest::newRow("scss is not css") << "x.scss" << &scssVariablesFormat;
        QTest::newRow("css") << "x.css" << &cssPropertiesFormat;
        // The compound ".tailwind.css" wins over plain ".css", also in mixed case.
        QTest::newRow("tailwind theme") << "x.Tailwind.CSS" << &tailwindThemeFormat;
        QTest::newRow("hex list") << "x.hex" << &hexListFormat;
        QTest::newRow("office colors") << "x.soc" << &officeColorTableFormat;
        QTest::newRow("krita") << "x.kpl" << &kritaPaletteFormat;
        const PaletteFormat* none = nullptr;
        // Only the file name's own extension counts, not a dot in a folder name.
        QTest::newRow("dot in folder only") << "/a.gpl/name" << none;
        // A name without a dot has no extension, even if the name equals one.
        QTest::newRow("no extension") << "gpl" << none;
        QTest::newRow("other") << "x.txt" << none;
    }
    void formatOfFileName() {
        QFETCH(QString, path);
        QFETCH(const PaletteFormat*, format);
        const PaletteFormat* found = huevane::formatOfFileName(path);
        QCOMPARE(found ? found->name : "none", format ? format->name : "none");
    }

    // A file goes to the reader of its extension's first readable row: a
    // plain ".css" to the Tailwind theme's, which tells by content.
    void readFormatOfFileName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<const PaletteFormat*>("format");
        const PaletteFormat* none = nullptr;
        // The CSS properties row cannot read, so ".css" falls to the Tailwind row, the first one
        // that can.
        QTest::newRow("css") << "app.css" << &tailwindThemeFormat;
        QTest::newRow("tokens") << "x.tokens.json" << &designTokensFormat;
        // SCSS variables can only be written, so no reader is found.
        QTest::newRow("scss") << "x.scss" << none;
        QTest::newRow("other") << "x.txt" << none;
    }
    void readFormatOfFileName() {
        QFETCH(QString, path);
        QFETCH(const PaletteFormat*, format);
        const PaletteFormat* found = huevane::readFormatOfFileName(path);
        QCOMPARE(found ? found->name : "none", format ? format->name : "none");
    }

    // Each row of the format table can be offered by a dialog and written; a
    // file name never leads to two readers.
    void formatTableRowsAreWhole() {
        QStringList filters;
        for (const PaletteFormat* format : paletteFormats()) {
            QVERIFY(format->write);
            // Each row needs at least one extension, which is used both for its name filter and to
            // complete bare export names.
            QVERIFY(!extensionsOf(*format).isEmpty());
            filters << nameFilterOf(*format);
            for (const QString& extension : extensionsOf(*format)) {
                QVERIFY(!extension.startsWith(u'.'));
                // Looking up "a." + extension must find some row. Two rows may share an extension
                // only if at most one of them can read, so reading is never ambiguous.
                const PaletteFormat* found = huevane::formatOfFileName("a." + extension);
                QVERIFY(found);
                QVERIFY2(found == format || !found->read || !format->read, qPrintable(extension));
            }
        }
        // Turning the filters into a set removes duplicates, so equal sizes mean no two rows offer
        // the same filter text in a dialog.
        QCOMPARE(QSet<QString>(filters.begin(), filters.end()).size(), filters.size());
    }

    void exportTargetFollowsExtensionThenFilter_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<const PaletteFormat*>("filter");
        QTest::addColumn<QString>("path");
        QTest::addColumn<const PaletteFormat*>("format");
        // A name without an extension gets the chosen filter's first extension.
        QTest::newRow("bare name takes the filter")
            << "/d/x" << &designTokensFormat << "/d/x.tokens.json" << &designTokensFormat;
        // A known extension overrides the chosen filter.
        QTest::newRow("known extension wins")
            << "/d/x.scss" << &gimpPaletteFormat << "/d/x.scss" << &scssVariablesFormat;
        // Both token formats write ".tokens.json"; when the extension is shared, the selected
        // filter decides.
        QTest::newRow("the chosen filter decides a shared extension")
            << "/d/x.tokens.json" << &designTokensHexFormat << "/d/x.tokens.json"
            << &designTokensHexFormat;
        QTest::newRow("hex strings by the filter")
            << "/d/x" << &designTokensHexFormat << "/d/x.tokens.json" << &designTokensHexFormat;
        // An unknown extension is kept as part of the name, and the filter's extension is appended
        // after it.
        QTest::newRow("unknown extension kept")
            << "/d/x.v2" << &swatchExchangeFormat << "/d/x.v2.ase" << &swatchExchangeFormat;
    }
    void exportTargetFollowsExtensionThenFilter() {
        QFETCH(QString, chosen);
        QFETCH(const PaletteFormat*, filter);
        QFETCH(QString, path);
        QFETCH(const PaletteFormat*, format);
        const ExportTarget target = exportTarget(chosen, *filter);
        QCOMPARE(target.path, path);
        QCOMPARE(target.format->name, format->name);
    }

    void nameFilters() {
        QCOMPARE(nameFilterOf(gimpPaletteFormat), QString("GIMP palette (*.gpl)"));
        QCOMPARE(nameFilterOf(designTokensFormat), QString("Design tokens (*.tokens.json)"));
    }

    // A scheme is written as ":root" properties or plain variables, palettes
    // as one rule or variable block each; several palettes make one GIMP palette.
    void shapes() {
        const PaletteDocument one{{fixtureSchemePalette()}};
        // ExportShape::Scheme writes ":root" custom properties for CSS and plain variables for
        // SCSS.
        QCOMPARE(exportBytes(cssPropertiesFormat, one, ExportShape::Scheme),
                 exchangeFixture("scheme.css"));
        QCOMPARE(exportBytes(scssVariablesFormat, one, ExportShape::Scheme),
                 exchangeFixture("scheme.scss"));
        QCOMPARE(exportBytes(cssPropertiesFormat, {{fixtureRowPalette()}}, ExportShape::Palettes),
                 exchangeFixture("row.css"));

        const PaletteDocument two{
            {{"A", {{"x", rgbOf(0x010203)}}}, {"B", {{"y", rgbOf(0xFFFFFF)}}}}};
        // GIMP writes one palette: the names are joined with ", " and each color is prefixed by
        // its palette's name, as the expected value shows.
        const NamedPalette merged =
            readGimpPalette(exportBytes(gimpPaletteFormat, two, ExportShape::Palettes))
                .document.palettes.value(0);
        QCOMPARE(merged,
                 (NamedPalette{"A, B", {{"A: x", rgbOf(0x010203)}, {"B: y", rgbOf(0xFFFFFF)}}}));
    }

    // The preview's light and dark sets: the formats of style sheets and
    // tokens write a light scheme with its dark counterpart, the others the
    // two palettes as they write any two.
    void lightAndDarkSchemes_data() {
        QTest::addColumn<const PaletteFormat*>("format");
        QTest::addColumn<QString>("fixture"); // empty: as two palettes
        // Only these four formats write a light scheme with its dark counterpart, and each has its
        // own fixture.
        const std::pair<const PaletteFormat*, const char*> schemeFormats[] = {
            {&cssPropertiesFormat, "scheme-dark.css"},
            {&scssVariablesFormat, "scheme-dark.scss"},
            {&designTokensFormat, "scheme-dark.tokens.json"},
            {&tailwindThemeFormat, "scheme-dark.tailwind.css"},
        };
        // Every format gets a row; those not listed keep an empty fixture name.
        for (const PaletteFormat* format : paletteFormats()) {
            QString fixture;
            for (const auto& [schemeFormat, name] : schemeFormats)
                if (format == schemeFormat)
                    fixture = QLatin1String(name);
            QTest::newRow(format->name) << format << fixture;
        }
    }
    void lightAndDarkSchemes() {
        QFETCH(const PaletteFormat*, format);
        QFETCH(QString, fixture);
        const PaletteDocument both = fixtureLightAndDark();
        const QByteArray written = exportBytes(*format, both, ExportShape::LightAndDark);
        // An empty fixture means the LightAndDark shape must write exactly what the Palettes shape
        // writes for the same document.
        if (fixture.isEmpty())
            QCOMPARE(written, exportBytes(*format, both, ExportShape::Palettes));
        else
            QCOMPARE(written, exchangeFixture(fixture));
    }

    // The preview exports its light set as before until it has a dark set.
    void schemeExportOfThePreview() {
        SchemeSets sets;
        // A default SchemeSets has no dark set, so the light scheme is exported alone.
        QCOMPARE(schemeExportShape(sets), ExportShape::Scheme);
        QCOMPARE(schemeExportDocument(sets), (PaletteDocument{{fixtureSchemePalette()}}));
        // Giving the preview a dark set is what switches the shape to LightAndDark.
        sets.dark = PreviewScheme::defaults();
        sets.dark->codes = {"282000", "FFFFFF", "C44000", "462500", "000000",
                            "F0F0F0", "F96433", "F15E2E", "FFFFFF"};
        QCOMPARE(schemeExportShape(sets), ExportShape::LightAndDark);
        QCOMPARE(schemeExportDocument(sets), fixtureLightAndDark());
        // Which set the preview shows does not matter.
        sets.darkShown = true;
        QCOMPARE(schemeExportDocument(sets), fixtureLightAndDark());
    }

    void readsByExtension_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("gpl") << "row.gpl";
        QTest::newRow("ase") << "row.ase";
        QTest::newRow("tokens") << "row.tokens.json";
        QTest::newRow("tokens as hex strings") << "row-hex.tokens.json";
        QTest::newRow("krita") << "row.kpl";
    }
    void readsByExtension() {
        QFETCH(QString, fixture);
        // HUEVANE_FIXTURES is a string literal, so it joins the folder path at compile time.
        const ImportedPalettes read =
            readPaletteFile(QStringLiteral(HUEVANE_FIXTURES "/exchange/") + fixture);
        QCOMPARE(read.document, PaletteDocument{{fixtureRowPalette()}});
        // The read palette must also map back to the exact grid row of the fixture.
        QCOMPARE(gridRowsFromDocument(read.document), QList<QStringList>{fixtureGridRow()});
    }

    void readErrorsNameTheFile() {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing.gpl");
        // Only the prefix is checked, because the rest of the message comes from the failed open.
        // The path is shown with native separators.
        QVERIFY(errorOf([&] { readPaletteFile(missing); })
                    .startsWith(QStringLiteral("Cannot import \"%1\". ")
                                    .arg(QDir::toNativeSeparators(missing))));
        const QString scss = dir.filePath("a.scss");
        // An extension that can only be written is refused with the list of readable extensions.
        writeAll(scss, "$a: #000000;\n");
        QCOMPARE(errorOf([&] { readPaletteFile(scss); }),
                 QStringLiteral("Cannot import \"%1\". Palettes are read from .gpl, .ase, "
                                ".tokens.json, .hex, .soc, .kpl and .tailwind.css files")
                     .arg(QDir::toNativeSeparators(scss)));
        // A file of no color is refused, with what was passed over.
        const QString sizes = dir.filePath("sizes.json");
        // A ".json" file holding only a dimension token gives no color. The error reports the
        // skipped token count.
        writeAll(sizes, "{\"s\": {\"$type\": \"dimension\", \"a\": {\"$value\": \"1px\"}}}");
        QCOMPARE(errorOf([&] { readPaletteFile(sizes); }),
                 QStringLiteral("Cannot import \"%1\". Design tokens: the file holds no color; 1 "
                                "token of another type skipped")
                     .arg(QDir::toNativeSeparators(sizes)));
        // A folder named like a palette file is no palette file either.
        QVERIFY(QDir(dir.path()).mkdir("folder.ase"));
        // The directory is named with a readable extension, so only the reading step can refuse
        // it; any non-empty message is enough.
        QVERIFY(!errorOf([&] { readPaletteFile(dir.filePath("folder.ase")); }).isEmpty());
    }

    // Several files are one import: token files together, so a reference
    // into another resolves; a fault names its own file.
    void readsSeveralFiles() {
        QTemporaryDir dir;
        // The token in theme.json refers to one defined only in b.tokens.json.
        writeAll(dir.filePath("theme.json"),
                 "{\"t\": {\"a\": {\"$type\": \"color\", \"$value\": \"{b.red}\"}}}");
        writeAll(dir.filePath("b.tokens.json"),
                 "{\"b\": {\"red\": {\"$type\": \"color\", \"$value\": \"#c00000\"}}}");
        writeAll(dir.filePath("c.hex"), "00ff00\n");
        // The paths are passed as theme, hex, tokens. The expected document lists both token
        // palettes before the hex list's unnamed palette.
        const ImportedPalettes read = readPaletteFiles(
            {dir.filePath("theme.json"), dir.filePath("c.hex"), dir.filePath("b.tokens.json")});
        QCOMPARE(read.document, (PaletteDocument{{{"t", {{"a", rgbOf(0xC00000)}}},
                                                  {"b", {{"red", rgbOf(0xC00000)}}},
                                                  {"", {{"#00FF00", rgbOf(0x00FF00)}}}}}));
        writeAll(dir.filePath("bad.tokens.json"), "{\"x\": 1}");
        QCOMPARE(
            errorOf([&] {
                // theme.json is valid, yet the error names bad.tokens.json, the file that holds
                // the fault.
                readPaletteFiles({dir.filePath("theme.json"), dir.filePath("bad.tokens.json")});
            }),
            QStringLiteral("Cannot import \"%1\". Design tokens, line 1: \"x\" is neither a "
                           "group nor a token")
                .arg(QDir::toNativeSeparators(dir.filePath("bad.tokens.json"))));
        QVERIFY(errorOf([&] {
                    // On its own, theme.json cannot resolve the reference, which shows resolution
                    // needs the other file in the same import.
                    readPaletteFiles({dir.filePath("theme.json")});
                }).endsWith("the reference {b.red} names no token"));
    }

    void exportAndImportThroughTheDialog() {
        QTemporaryDir dir;
        ScriptedDialog dialog;
        // taken counts calls to contents, so the test can prove a cancelled export never builds
        // the document.
        int taken = 0;
        const auto contents = [&taken] {
            ++taken;
            return roundTripDocument();
        };
        // Cancel: nothing is taken, nothing written.
        QCOMPARE(exportPalettes(dialog, "t", contents, ExportShape::Palettes), std::nullopt);
        QCOMPARE(taken, 0);
        QCOMPARE(importPalettes(dialog, "t").has_value(), false);

        for (const PaletteFormat* format : paletteFormats()) {
            // Write-only formats are skipped because their output cannot be imported.
            if (!format->read)
                continue;
            // The bare name "doc" gets the format's first extension, which is what the returned
            // path is checked against.
            dialog.exportAnswer = ChosenExportFile{dir.filePath("doc"), format};
            const std::optional<QString> written =
                exportPalettes(dialog, "t", contents, ExportShape::Palettes);
            QCOMPARE(written.value_or(QString()),
                     dir.filePath("doc.") + extensionsOf(*format).constFirst());
            dialog.importAnswer = *written;
            const std::optional<ImportedPalettes> read = importPalettes(dialog, "t");
            QVERIFY(read.has_value());
            // Every format keeps the colors in order; these keep every name too.
            QCOMPARE(colorsOf(read->document), colorsOf(roundTripDocument()));
            // These three formats keep palette and color names as well as colors, so they must
            // round-trip the whole document.
            if (format == &swatchExchangeFormat || format == &designTokensFormat ||
                format == &kritaPaletteFormat)
                QCOMPARE(read->document, roundTripDocument());
        }
        // A file that cannot be written is an error naming it.
        QVERIFY(QDir(dir.path()).mkdir("taken.css"));
        dialog.exportAnswer = ChosenExportFile{dir.filePath("taken.css"), &cssPropertiesFormat};
        QVERIFY(errorOf([&] {
                    exportPalettes(dialog, "t", contents, ExportShape::Palettes);
                }).contains(dir.filePath("taken.css")));
    }

    void wheelCodesBecomeAPalette() {
        // Codes are taken with or without "#" and in either case, and each becomes a "#RRGGBB"
        // name. "zz" and the empty code are dropped.
        QCOMPARE(paletteFromCodes({"3366ff", "#003DF5", "zz", ""}, "W"),
                 (NamedPalette{"W", {{"#3366FF", rgbOf(0x3366FF)}, {"#003DF5", rgbOf(0x003DF5)}}}));
    }
};

QTEST_GUILESS_MAIN(TestPaletteFiles)
#include "test_palettefiles.moc"
