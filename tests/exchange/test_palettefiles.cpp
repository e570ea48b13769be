#include "ExchangeFixtures.h"
#include "TestFiles.h"
#include "exchange/GimpPalette.h"
#include "exchange/PaletteTransfer.h"
#include "exchange/StyleSheets.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

namespace {

struct ScriptedDialog : PaletteFileDialog {
    std::optional<ChosenExportFile> exportAnswer;
    std::optional<QString> importAnswer;
    std::optional<ChosenExportFile> chooseExportFile(const QString&) override {
        return exportAnswer;
    }
    std::optional<QString> chooseImportFile(const QString&) override { return importAnswer; }
};

} // namespace

class TestPaletteFiles : public QObject {
    Q_OBJECT

private slots:
    void formatOfFileName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format"); // -1: none
        QTest::newRow("gpl") << "/a/b.gpl" << int(PaletteFormat::GimpPalette);
        QTest::newRow("upper case") << "B.ASE" << int(PaletteFormat::SwatchExchange);
        QTest::newRow("tokens") << "x.tokens.json" << int(PaletteFormat::DesignTokens);
        QTest::newRow("plain json") << "x.JSON" << int(PaletteFormat::DesignTokens);
        QTest::newRow("scss is not css") << "x.scss" << int(PaletteFormat::Scss);
        QTest::newRow("css") << "x.css" << int(PaletteFormat::Css);
        QTest::newRow("dot in folder only") << "/a.gpl/name" << -1;
        QTest::newRow("no extension") << "gpl" << -1;
        QTest::newRow("other") << "x.txt" << -1;
    }
    void formatOfFileName() {
        QFETCH(QString, path);
        QFETCH(int, format);
        const std::optional<PaletteFormat> found = huevane::formatOfFileName(path);
        QCOMPARE(found ? int(*found) : -1, format);
    }

    void exportTargetFollowsExtensionThenFilter_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format");
        QTest::newRow("bare name takes the filter")
            << "/d/x" << int(PaletteFormat::DesignTokens) << "/d/x.tokens.json"
            << int(PaletteFormat::DesignTokens);
        QTest::newRow("known extension wins") << "/d/x.scss" << int(PaletteFormat::GimpPalette)
                                              << "/d/x.scss" << int(PaletteFormat::Scss);
        QTest::newRow("unknown extension kept")
            << "/d/x.v2" << int(PaletteFormat::SwatchExchange) << "/d/x.v2.ase"
            << int(PaletteFormat::SwatchExchange);
    }
    void exportTargetFollowsExtensionThenFilter() {
        QFETCH(QString, chosen);
        QFETCH(int, filter);
        QFETCH(QString, path);
        QFETCH(int, format);
        const ExportTarget target = exportTarget(chosen, PaletteFormat(filter));
        QCOMPARE(target.path, path);
        QCOMPARE(int(target.format), format);
    }

    void nameFilters() {
        QCOMPARE(nameFilterOf(PaletteFormat::GimpPalette), QString("GIMP palette (*.gpl)"));
        QCOMPARE(nameFilterOf(PaletteFormat::DesignTokens),
                 QString("Design tokens (*.tokens.json)"));
    }

    // A scheme is written as ":root" properties or plain variables, palettes
    // as one rule or variable block each; several palettes make one GIMP palette.
    void shapes() {
        const PaletteDocument one{{fixtureSchemePalette()}};
        QCOMPARE(exportBytes(PaletteFormat::Css, one, ExportShape::Scheme),
                 exchangeFixture("scheme.css"));
        QCOMPARE(exportBytes(PaletteFormat::Scss, one, ExportShape::Scheme),
                 exchangeFixture("scheme.scss"));
        QCOMPARE(exportBytes(PaletteFormat::Css, {{fixtureRowPalette()}}, ExportShape::Palettes),
                 exchangeFixture("row.css"));

        const PaletteDocument two{
            {{"A", {{"x", rgbOf(0x010203)}}}, {"B", {{"y", rgbOf(0xFFFFFF)}}}}};
        const NamedPalette merged =
            readGimpPalette(exportBytes(PaletteFormat::GimpPalette, two, ExportShape::Palettes))
                .document.palettes.value(0);
        QCOMPARE(merged,
                 (NamedPalette{"A, B", {{"A: x", rgbOf(0x010203)}, {"B: y", rgbOf(0xFFFFFF)}}}));
    }

    void readsByExtension_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("gpl") << "row.gpl";
        QTest::newRow("ase") << "row.ase";
        QTest::newRow("tokens") << "row.tokens.json";
    }
    void readsByExtension() {
        QFETCH(QString, fixture);
        const ImportedPalettes read =
            readPaletteFile(QStringLiteral(HUEVANE_FIXTURES "/exchange/") + fixture);
        QCOMPARE(read.document, PaletteDocument{{fixtureRowPalette()}});
        QCOMPARE(gridRowsFromDocument(read.document), QList<QStringList>{fixtureGridRow()});
    }

    void readErrorsNameTheFile() {
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing.gpl");
        QVERIFY(errorOf([&] { readPaletteFile(missing); })
                    .startsWith(QStringLiteral("Cannot import \"%1\". ")
                                    .arg(QDir::toNativeSeparators(missing))));
        const QString css = dir.filePath("a.css");
        writeAll(css, ":root {}\n");
        QCOMPARE(errorOf([&] { readPaletteFile(css); }),
                 QStringLiteral("Cannot import \"%1\". Palettes are read from .gpl, .ase and "
                                ".tokens.json files")
                     .arg(QDir::toNativeSeparators(css)));
        // A folder named like a palette file is no palette file either.
        QVERIFY(QDir(dir.path()).mkdir("folder.ase"));
        QVERIFY(!errorOf([&] { readPaletteFile(dir.filePath("folder.ase")); }).isEmpty());
    }

    void exportAndImportThroughTheDialog() {
        QTemporaryDir dir;
        ScriptedDialog dialog;
        int taken = 0;
        const auto contents = [&taken] {
            ++taken;
            return roundTripDocument();
        };
        // Cancel: nothing is taken, nothing written.
        QCOMPARE(exportPalettes(dialog, "t", contents, ExportShape::Palettes), std::nullopt);
        QCOMPARE(taken, 0);
        QCOMPARE(importPalettes(dialog, "t").has_value(), false);

        for (const PaletteFormatInfo& info : paletteFormats) {
            if (!info.readable)
                continue;
            dialog.exportAnswer = ChosenExportFile{dir.filePath("doc"), info.format};
            const std::optional<QString> written =
                exportPalettes(dialog, "t", contents, ExportShape::Palettes);
            QCOMPARE(written.value_or(QString()),
                     dir.filePath("doc.") + QLatin1String(info.extension));
            dialog.importAnswer = *written;
            const std::optional<ImportedPalettes> read = importPalettes(dialog, "t");
            QVERIFY(read.has_value());
            if (info.format == PaletteFormat::GimpPalette)
                QCOMPARE(read->document.palettes.value(0).colors.size(), 20);
            else
                QCOMPARE(read->document, roundTripDocument());
        }
        // A file that cannot be written is an error naming it.
        QVERIFY(QDir(dir.path()).mkdir("taken.css"));
        dialog.exportAnswer = ChosenExportFile{dir.filePath("taken.css"), PaletteFormat::Css};
        QVERIFY(errorOf([&] {
                    exportPalettes(dialog, "t", contents, ExportShape::Palettes);
                }).contains(dir.filePath("taken.css")));
    }

    void summaryFillsTheCaptionOnce() {
        ImportedPalettes imported{{{fixtureRowPalette(), {"Two", {{"a", {}}, {"b", {}}}}}}, 2};
        QCOMPARE(importSummary("%1 colors, %2 rows, %3 converted", imported),
                 QString("11 colors, 2 rows, 2 converted"));
        // A caption may leave a number out or change their order.
        QCOMPARE(importSummary("%3/%1 %%1 %4", imported), QString("2/11 %11 %4"));
    }

    void wheelCodesBecomeAPalette() {
        QCOMPARE(paletteFromCodes({"3366ff", "#003DF5", "zz", ""}, "W"),
                 (NamedPalette{"W", {{"#3366FF", rgbOf(0x3366FF)}, {"#003DF5", rgbOf(0x003DF5)}}}));
    }
};

QTEST_GUILESS_MAIN(TestPaletteFiles)
#include "test_palettefiles.moc"
