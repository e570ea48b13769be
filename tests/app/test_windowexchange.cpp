/*
 * Exercises the main window's palette exchange: exports through a scripted file dialog, imports
 * into the palette grid, the "Copy as" clipboard menus and the history grid's context menu. Each
 * test builds a TForm1 on a temporary folder with fake pages from seams(). Those seams send file
 * dialogs to ScriptedPaletteDialog and informational messages into `informed`, while errors land
 * in `reports`. init runs before every test and clears the dialog script and the messages, so no
 * answer leaks from one test into the next. Menu items are found by object name and triggered
 * directly rather than clicked.
 */
#include "FakePages.h"
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/GridFile.h"
#include "exchange/CssProperties.h"
#include "exchange/DesignTokens.h"
#include "exchange/GimpPalette.h"
#include "exchange/SwatchExchange.h"
#include "pages/PageBridge.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

// Lets the QTest data columns below carry format pointers as values.
Q_DECLARE_METATYPE(const huevane::PaletteFormat*)
using namespace huevane::test;

namespace {

// Fixture names are appended straight to this path, so it keeps its trailing slash.
const QString fixtures = QStringLiteral(HUEVANE_FIXTURES "/exchange/");

// Answers the palette file dialogs as a script says, and keeps their titles.
struct ScriptedPaletteDialog : PaletteFileDialog {
    // An unset answer is returned as is and stands for a cancelled dialog.
    std::optional<ChosenExportFile> exportAnswer;
    std::optional<QString> importAnswer;
    QStringList importAnswers; // several files at once, when not empty
    // One title per dialog call, in call order, so tests can count how many dialogs opened.
    QStringList titles;

    std::optional<ChosenExportFile> chooseExportFile(const QString& title) override {
        titles << title;
        return exportAnswer;
    }
    std::optional<QStringList> chooseImportFiles(const QString& title) override {
        titles << title;
        // Several answers win over the single one.
        if (!importAnswers.isEmpty())
            return importAnswers;
        // The single answer becomes a one-file list; with neither answer set the import is
        // cancelled.
        return importAnswer ? std::optional(QStringList{*importAnswer}) : std::nullopt;
    }
};

// The fixture palette row "Autumn" and a second row, as the palette file holds
// them: eleven columns, the last one empty.
const QStringList autumnRow = {"Autumn", "112233", "445566", "778899", "AABBCC",
                               "DDEEFF", "0F1E2D", "3C4B5A", "697887", "96A5B4"};
// Every row ends in a tab before CRLF, which gives the empty eleventh column; Winter holds two
// colors and then empty cells.
const QByteArray twoRows = "Autumn\t112233\t445566\t778899\tAABBCC\tDDEEFF\t0F1E2D\t3C4B5A\t697887"
                           "\t96A5B4\t\r\nWinter\tFFFFFF\t000000\t\t\t\t\t\t\t\t\r\n";

// Looks the action up by object name among the menu's children.
QAction& menuItem(TForm1& form, const char* menu, const char* item) {
    return *part<QMenu>(form, menu)->findChild<QAction*>(QLatin1String(item));
}

// The text a "Copy as" menu puts on the clipboard for its item, after the menu
// took its color as it does when it opens.
QString copiedBy(TForm1& form, const char* menu, const char* item) {
    // A known text first, so a copy that puts nothing would leave "before" and fail the
    // comparison.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Emitted by hand because the menu takes its color when it opens; without it the item would
    // copy whatever color it held before.
    emit part<QMenu>(form, menu)->aboutToShow();
    menuItem(form, menu, item).trigger();
    return QGuiApplication::clipboard()->text();
}

} // namespace

class TestWindowExchange : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    // A reference into the recorder, so a test reads the reports without going through `errors`.
    QStringList& reports = errors.reports;
    ScriptedPaletteDialog dialog;
    QStringList informed;

    WindowSeams seams() {
        // The scripted dialog is a member, so its answers and titles can be set and read after the
        // window is built.
        return fakePages({.paletteDialog = &dialog,
                          .inform = [this](const QString& message) { informed << message; }});
    }

private slots:
    void init() {
        errors.install();
        // Assigning an empty dialog clears the answers as well as the recorded titles.
        dialog = {};
        informed.clear();
    }

    // Each export writes through the dialog the fixture's bytes: the format
    // follows the chosen filter when the name has no known extension, and the
    // name's extension when it has one.
    void exportsWriteTheFixtures_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<const PaletteFormat*>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("all rows, filter gives gpl") << "ExportPalettes1"
                                                    << "out" << &gimpPaletteFormat << "out.gpl"
                                                    << "row.gpl";
        // "out.ase" typed under the CSS filter still gives a swatch exchange file, because the
        // extension is known.
        QTest::newRow("all rows, extension beats the filter")
            << "ExportPalettes1"
            << "out.ase" << &cssPropertiesFormat << "out.ase"
            << "row.ase";
        QTest::newRow("preview as css") << "ExportPreview1"
                                        << "scheme" << &cssPropertiesFormat << "scheme.css"
                                        << "scheme.css";
        // A bare "scheme" under the tokens filter gains the whole ".tokens.json" suffix.
        QTest::newRow("preview as tokens")
            << "ExportPreview1"
            << "scheme" << &designTokensFormat << "scheme.tokens.json"
            << "scheme.tokens.json";
        // "s.SCSS" matches the SCSS fixture and keeps its name, so the extension is recognised
        // regardless of letter case.
        QTest::newRow("preview as scss") << "ExportPreview1"
                                         << "s.SCSS" << &gimpPaletteFormat << "s.SCSS"
                                         << "scheme.scss";
    }
    void exportsWriteTheFixtures() {
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(const PaletteFormat*, filter);
        QFETCH(QString, written);
        QFETCH(QString, fixture);
        QTemporaryDir dir;
        // The palette file then holds the Autumn row alone, ending in CRLF.
        writeAll(dir.filePath(paletteFileName), autumnRow.join('\t').toUtf8() + "\r\n");
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        dialog.exportAnswer = ChosenExportFile{dir.filePath(typed), filter};
        menuItem(form, "Export1", item.toLatin1()).trigger();
        QCOMPARE(reports, QStringList());
        QCOMPARE(readAll(dir.filePath(written)), readAll(fixtures + fixture));
        QCOMPARE(dialog.titles.size(), 1);
        // The dialog title carries no trailing full stop.
        QVERIFY(!dialog.titles[0].endsWith('.'));
    }

    // No answer is scripted, so both the export and the import dialog come back cancelled.
    void cancelWritesNothing() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        menuItem(form, "Export1", "ExportPreview1").trigger();
        menuItem(form, "PopupMenu1", "ImportPalettes2").trigger();
        // Both dialogs did open; only their result was empty.
        QCOMPARE(dialog.titles.size(), 2);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
        // The grid keeps the single row it starts with in an empty folder.
        QCOMPARE(paletteGrid(form).rowCount(), 1);
        QVERIFY(reports.isEmpty() && informed.isEmpty());
    }

    // The palette menu exports the rows the selection touches.
    void paletteMenuExportsTheSelectedRows() {
        QTemporaryDir dir;
        writeAll(dir.filePath(paletteFileName), twoRows);
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        // Column 3 of row 1 touches only the Winter row.
        paletteGrid(form).selectCell(3, 1);
        // The name "w" has no extension, so the tokens filter makes the file "w.tokens.json".
        dialog.exportAnswer = ChosenExportFile{dir.filePath("w"), &designTokensFormat};
        menuItem(form, "PopupMenu1", "ExportSelected1").trigger();
        const PaletteDocument expected{
            {{"Winter", {{"Page background", {255, 255, 255}}, {"Table header background", {}}}}}};
        // The tokens document names each color by its role rather than by its code.
        QCOMPARE(readDesignTokens(readAll(dir.filePath("w.tokens.json"))).document, expected);

        // The File menu's item takes every row.
        dialog.exportAnswer = ChosenExportFile{dir.filePath("all"), &swatchExchangeFormat};
        menuItem(form, "Export1", "ExportPalettes1").trigger();
        // Both rows reach the file as two palettes.
        QCOMPARE(readSwatchExchange(readAll(dir.filePath("all.ase"))).document.palettes.size(), 2);
        QVERIFY(reports.isEmpty());
    }

    // The wheel's scheme is read from its page in page order, named by code.
    void wheelSchemeComesFromThePage() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        // The page answers the scheme script with this list; "not a code" is dropped and the other
        // three keep their order.
        fakeWheel(form).answers[wheelSchemeScript()] =
            QVariantList{"#3366FF", "#6633FF", "not a code", "#003DF5"};
        // The ".ase" extension overrides the CSS filter here too.
        dialog.exportAnswer = ChosenExportFile{dir.filePath("wheel.ase"), &cssPropertiesFormat};
        menuItem(form, "Export1", "ExportWheel1").trigger();
        const PaletteDocument expected{{{"Color wheel",
                                         {{"#3366FF", {0x33, 0x66, 0xFF}},
                                          {"#6633FF", {0x66, 0x33, 0xFF}},
                                          {"#003DF5", {0x00, 0x3D, 0xF5}}}}}};
        QCOMPARE(readSwatchExchange(readAll(dir.filePath("wheel.ase"))).document, expected);
        QVERIFY(reports.isEmpty());

        // A page that shows no scheme writes no file.
        fakeWheel(form).answers[wheelSchemeScript()] = QVariantList{};
        dialog.exportAnswer = ChosenExportFile{dir.filePath("none.ase"), &cssPropertiesFormat};
        menuItem(form, "Export1", "ExportWheel1").trigger();
        // The wheel export reports the empty scheme instead of writing an empty file.
        QCOMPARE(reports, QStringList{"The color wheel page shows no color scheme"});
        QVERIFY(!QFile::exists(dir.filePath("none.ase")));
    }

    // Imported palettes fill rows of nine after the existing rows, take their
    // colors, are counted in one message and are saved with the grid at close.
    void importAppendsRows() {
        QTemporaryDir dir;
        writeAll(dir.filePath(paletteFileName), twoRows);
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        // This fixture holds one palette of four colors, three of them stored in other color
        // models.
        dialog.importAnswer = fixtures + "models.ase";
        menuItem(form, "N3", "ImportPalettes1").trigger();
        QCOMPARE(reports, QStringList());
        // The imported palette goes after Autumn and Winter, as row 2.
        QCOMPARE(paletteGrid(form).rowCount(), 3);
        const QStringList imported = {"Print", "FF6600", "777777", "333333", "FF0000",
                                      "",      "",       "",       "",       ""};
        QCOMPARE(paletteGrid(form).cells().value(2), imported);
        // Column 1 of row 2 is painted with its imported color; the empty column 5 gets no
        // background.
        QCOMPARE(paletteGrid(form).cellBackground(1, 2), QColor(0xFF, 0x66, 0x00));
        QVERIFY(!paletteGrid(form).cellBackground(5, 2).isValid());
        QCOMPARE(informed,
                 QStringList{"4 colors imported into 1 palette row; 3 were converted from CMYK, "
                             "LAB or gray"});

        // A palette of more than nine colors continues on numbered rows.
        QByteArray eleven = "GIMP Palette\nName: Big\n";
        // Eleven colors whose red values run 1 to 11, all under one name.
        for (int i = 1; i <= 11; ++i)
            eleven += QByteArray::number(i) + " 0 0\tc\n";
        writeAll(dir.filePath("eleven.gpl"), eleven);
        dialog.importAnswer = dir.filePath("eleven.gpl");
        menuItem(form, "PopupMenu1", "ImportPalettes2").trigger();
        dialog.importAnswer = fixtures + "row.tokens.json";
        menuItem(form, "N3", "ImportPalettes1").trigger();
        // Nine colors fill "Big" as row 3, colors 10 and 11 (0A, 0B) go to "Big 2" as row 4, and
        // the tokens fixture adds Autumn as row 5.
        QCOMPARE(paletteGrid(form).rowCount(), 6);
        QCOMPARE(paletteGrid(form).cellText(0, 3), QString("Big"));
        QCOMPARE(paletteGrid(form).cells().value(4),
                 QStringList({"Big 2", "0A0000", "0B0000", "", "", "", "", "", "", ""}));
        QCOMPARE(paletteGrid(form).cells().value(5), autumnRow);
        // The second message belongs to the eleven-color import.
        QCOMPARE(informed.value(1), QString("11 colors imported into 2 palette rows"));

        QVERIFY(form.FormClose());
        const QByteArray saved = readAll(dir.filePath(paletteFileName));
        // Closing saves the two original rows byte for byte ahead of the appended ones.
        QVERIFY(saved.startsWith(twoRows));
        QVERIFY(saved.contains("Print\tFF6600\t777777\t333333\tFF0000\t\t\t\t\t\t\r\n"));
        QVERIFY(reports.isEmpty());
    }

    // Token files chosen together resolve references across each other; the
    // message tells what was passed over and what lost its alpha.
    void importsSeveralTokenFilesTogether() {
        QTemporaryDir dir;
        writeAll(dir.filePath(paletteFileName), twoRows);
        // alert refers to a token defined only in base.tokens.json; scrim is black at half alpha;
        // shadow is not a color.
        writeAll(
            dir.filePath("theme.tokens.json"),
            "{\"theme\": {\"alert\": {\"$type\": \"color\", \"$value\": \"{base.red}\"},\n"
            " \"scrim\": {\"$type\": \"color\", \"$value\": {\"colorSpace\": \"srgb\",\n"
            "   \"components\": [0, 0, 0], \"alpha\": 0.5}},\n"
            " \"shadow\": {\"$type\": \"shadow\", \"$value\": {\"color\": \"{elsewhere.x}\"}}}}");
        // base holds one color and one dimension token.
        writeAll(dir.filePath("base.tokens.json"),
                 "{\"base\": {\"$type\": \"color\", \"red\": {\"$value\": \"#c00000\"},\n"
                 " \"gap\": {\"$type\": \"dimension\", \"$value\": \"4px\"}}}");
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        // Both files go in one dialog answer, so the reference can resolve across them.
        dialog.importAnswers = {dir.filePath("theme.tokens.json"),
                                dir.filePath("base.tokens.json")};
        menuItem(form, "N3", "ImportPalettes1").trigger();
        QCOMPARE(reports, QStringList());
        // Each file becomes a row named by its top-level group; alert resolves to base.red C00000
        // and scrim keeps only 000000.
        QCOMPARE(paletteGrid(form).cells().value(2),
                 QStringList({"theme", "C00000", "000000", "", "", "", "", "", "", ""}));
        QCOMPARE(paletteGrid(form).cells().value(3),
                 QStringList({"base", "C00000", "", "", "", "", "", "", "", ""}));
        // Three colors in all: alert, scrim and base.red; the shadow and the gap are the two
        // tokens skipped.
        QCOMPARE(informed, QStringList{"3 colors imported into 2 palette rows; 1 color with alpha "
                                       "imported without it: theme.scrim 0.5; 2 tokens of other "
                                       "types skipped"});
    }

    // A file with a fault imports nothing: one message names the file and the
    // fault, the grid keeps its rows and texts.
    void faultyFilesChangeNothing_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        QTest::newRow("gpl out of range")
            << "range.gpl" << QByteArray("GIMP Palette\n1 2 3 a\n10 20 300 40\n")
            << "GIMP palette, line 3: the blue value 300 is out of the range 0-255";
        QTest::newRow("gpl without colors")
            << "none.gpl" << QByteArray("GIMP Palette\nName: Empty\n#\n")
            << "GIMP palette: the file holds no color";
        QTest::newRow("tokens of other types only")
            << "sizes.tokens.json"
            << QByteArray("{\"space\": {\"$type\": \"dimension\", \"s\": {\"$value\": \"2px\"}, "
                          "\"m\": {\"$value\": \"{base.m}\"}}}")
            << "Design tokens: the file holds no color; 2 tokens of other types skipped";
        // The ASE signature check reads only the first four bytes.
        QTest::newRow("ase signature") << "sig.ase" << QByteArray("ASEX\0\1\0\0\0\0\0\0", 12)
                                       << "Swatch exchange file, byte 0: the signature is not "
                                          "\"ASEF\"";
        QTest::newRow("empty tokens")
            << "e.tokens.json" << QByteArray() << "Design tokens, line 1: the file is empty";
        // One byte over the import limit.
        QTest::newRow("oversize") << "big.gpl" << QByteArray(maxImportBytes + 1, '#')
                                  << "GIMP palette: the file is larger than 16 MiB";
        // The format is chosen by extension, so GIMP content in a ".txt" file is still refused.
        QTest::newRow("unknown format") << "notes.txt" << QByteArray("GIMP Palette\n")
                                        << "Palettes are read from .gpl, .ase, .tokens.json, "
                                           ".hex, .soc, .kpl and .tailwind.css files";
    }
    void faultyFilesChangeNothing() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        writeAll(dir.filePath(paletteFileName), twoRows);
        writeAll(dir.filePath(fileName), bytes);
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        const QList<QStringList> before = paletteGrid(form).cells();
        dialog.importAnswer = dir.filePath(fileName);
        menuItem(form, "N3", "ImportPalettes1").trigger();
        // The message shows the path with native separators, followed by the fault text of the
        // row.
        QCOMPARE(reports,
                 QStringList{QStringLiteral("Cannot import \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(dir.filePath(fileName)), fault)});
        QCOMPARE(paletteGrid(form).cells(), before);
        QVERIFY(informed.isEmpty());
        // Closing after a failed import leaves the palette file exactly as written.
        QVERIFY(form.FormClose());
        QCOMPARE(readAll(dir.filePath(paletteFileName)), twoRows);
    }

    // "Copy as" of a history cell, a palette cell and the current color.
    void copyAsPutsTheTextOnTheClipboard() {
        QTemporaryDir dir;
        // Two history rows with one color each, FF0000 and then 3366FF.
        writeAll(dir.filePath(historyFileName), "\tFF0000\t\r\n\t3366FF\t\r\n");
        writeAll(dir.filePath(paletteFileName), twoRows);
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);

        historyGrid(form).selectCell(1, 1);
        // 3366FF is r 0.2, g 0.4, b 1: lightness (1 + 0.2) / 2 = 0.6, saturation 0.8 / 0.8 = 100%,
        // and hue 60 × (4 − 0.2/0.8) = 225.
        QCOMPARE(copiedBy(form, "PopupMenu3", "CopyAsHsl1"), QString("hsl(225 100% 60%)"));
        historyGrid(form).selectCell(0, 0);
        QCOMPARE(copiedBy(form, "PopupMenu3", "CopyAsRgb1"), QString("rgb(255 0 0)"));

        paletteGrid(form).selectCell(2, 0);
        // Column 2 of the Autumn row holds the second code, 445566.
        QCOMPARE(copiedBy(form, "CopyCellAs1", "CopyAsHex1"), QString("#445566"));
        // The name column and an empty cell hold no color: nothing to copy.
        for (int column : {0, 5}) {
            // Column 0 holds the name Winter; column 5 of that row is empty.
            paletteGrid(form).selectCell(column, 1);
            emit part<QMenu>(form, "CopyCellAs1")->aboutToShow();
            QVERIFY(!menuItem(form, "CopyCellAs1", "CopyAsHex1").isEnabled());
        }

        // The current color is taken from the wheel page.
        SetWheelColor(wheelPage(form), "C89664");
        QCOMPARE(copiedBy(form, "CopyColorAs1", "CopyAsOklch1"),
                 QString("oklch(0.7096 0.0894 65.54)"));
        QVERIFY(reports.isEmpty());
    }

    // The history grid's menu opens on a right click, for the cell under the pointer.
    void historyMenuOpensOnTheClickedCell() {
        QTemporaryDir dir;
        writeAll(dir.filePath(historyFileName), "\tFF0000\t\r\n\t3366FF\t\r\n");
        TForm1 form(dir.path() + "/", seams());
        finishStartUp(form);
        // Shown and exposed so the grid has real cell geometry for visualRect.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ColorGrid& grid = historyGrid(form);
        // The selection is set on row 0 on purpose, so the menu has to follow the clicked row 1
        // instead.
        grid.selectCell(1, 0);
        // Model index(1, 1) is row 1, column 1, the 3366FF cell.
        const QPoint point = grid.visualRect(grid.model()->index(1, 1)).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, point,
                                grid.viewport()->mapToGlobal(point));
        QApplication::sendEvent(grid.viewport(), &click);
        QMenu* menu = part<QMenu>(form, "PopupMenu3");
        // Waits until the menu shows, since showing it need not be immediate.
        QTRY_VERIFY(menu->isVisible());
        // The menu's hex item names the clicked cell's color, not the selected one.
        QCOMPARE(menuItem(form, "PopupMenu3", "CopyAsHex1").text(), QString("#3366ff"));
        // Hidden again so the open popup does not outlast the test.
        menu->hide();
        QVERIFY(reports.isEmpty());
    }
};

// Builds the QApplication these window tests need and runs every private slot as a test.
QTEST_MAIN(TestWindowExchange)
#include "test_windowexchange.moc"
