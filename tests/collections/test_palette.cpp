/*
 * Tests PaletteCommands, the palette grid's commands: a name in column 0 and nine color codes in
 * columns 1 to 9, each colored cell using its code's color for both background and text. The
 * commands reach the main window only through PaletteHooks. In init each hook records into a
 * member: the wheel code, history entries, beeps, schemes sent to the preview and the text
 * dialog's question and answer. A test loads rows, sets a selection, calls one command and then
 * inspects the grid, the shared PreviewScheme and those records. The menu tests check the popup's
 * actions and icons separately, through createPaletteMenu.
 */
#include "CellEditing.h"
#include "TestFiles.h"
#include "collections/ColorGrid.h"
#include "collections/PaletteCommands.h"
#include "collections/PaletteMenu.h"
#include "color/QtColors.h"
#include "support/Error.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

using namespace huevane;

namespace {

// Palette rows: a name and nine codes in palette column order.
const QStringList warm = {"warm",   "FFD940", "E54C00", "FFBE82", "FFFFFF",
                          "000000", "FFFFFF", "B33300", "B33300", "000000"};
// Codes in a row are palette column order, not the scheme's role order; the send tests map one to
// the other.
const QStringList cold = {"cold",   "E0F0FF", "003366", "99CCFF", "FFFFFF",
                          "001122", "EEEEEE", "0044AA", "113355", "222222"};
const QStringList gray = {"gray",   "EEEEEE", "777777", "CCCCCC", "FFFFFF",
                          "111111", "FAFAFA", "333333", "444444", "555555"};

// Returns the texts of one row across all columns, name included.
QStringList rowTexts(const ColorGrid& grid, int row) {
    QStringList texts;
    for (int column = 0; column < grid.columnCount(); ++column)
        texts << grid.cellText(column, row);
    return texts;
}

// Returns the cell backgrounds of one row; an invalid QColor means the cell was never colored or
// was cleared.
QList<QColor> rowBackgrounds(const ColorGrid& grid, int row) {
    QList<QColor> colors;
    for (int column = 0; column < grid.columnCount(); ++column)
        colors << grid.cellBackground(column, row);
    return colors;
}

QList<QColor> rowTextColors(const ColorGrid& grid, int row) {
    QList<QColor> colors;
    for (int column = 0; column < grid.columnCount(); ++column)
        colors << grid.cellTextColor(column, row);
    return colors;
}

// Gives the color a code should paint, so expectations go through the same conversion as the
// commands.
QColor colorOf(const QString& code) {
    return toQColor(CodeToColor(code));
}

} // namespace

// Registered so GridCell and optional names can be used as data-driven test columns.
Q_DECLARE_METATYPE(huevane::GridCell)
Q_DECLARE_METATYPE(std::optional<QString>)

class TestPalette : public QObject {
    Q_OBJECT

    std::unique_ptr<ColorGrid> grid;
    // The commands are constructed with this scheme. The hooks overwrite it from previewPage and
    // copy it into sentToPreview, so tests compare it with what the commands built.
    PreviewScheme scheme;
    std::unique_ptr<PaletteCommands> commands;

    // What the commands did to the main window's side.
    QString wheelCode;
    QStringList wheel;
    QStringList history;
    int beeps = 0;
    // One copy of the scheme for each sendSchemeToPreview call.
    QList<PreviewScheme> sentToPreview;
    // Stands for the preview page's colors; getColorsFromPreview copies it into scheme.
    PreviewScheme previewPage;
    // Returned by askText; an empty optional stands for a cancelled dialog.
    std::optional<QString> answer;
    QStringList askedCaptionPrompt;
    QString askedText;

    // The grid as loaded from a palette file with these rows.
    void listPalettes(const QList<QStringList>& rows) {
        grid->setCells(PaletteCommands::columnCount, rows);
        // Colors each cell holding a code, as loading a palette file does.
        commands->colorCellsFromCodes();
    }

private slots:
    void init() {
        grid = std::make_unique<ColorGrid>();
        scheme = PreviewScheme::defaults();
        wheelCode = "3366FF";
        wheel.clear();
        history.clear();
        beeps = 0;
        sentToPreview.clear();
        previewPage = PreviewScheme::defaults();
        answer.reset();
        askedCaptionPrompt.clear();
        askedText.clear();
        PaletteHooks hooks;
        hooks.wheelColor = [this] { return wheelCode; };
        hooks.setWheelColor = [this](const QString& code) { wheel << code; };
        hooks.addToHistoryByText = [this](const QString& code) { history << code; };
        // This hook replaces the shared scheme, so a command that reads the preview must read the
        // scheme after calling it.
        hooks.getColorsFromPreview = [this] { scheme = previewPage; };
        hooks.sendSchemeToPreview = [this] { sentToPreview << scheme; };
        hooks.beep = [this] { ++beeps; };
        hooks.askText = [this](const QString& caption, const QString& prompt, const QString& text) {
            askedCaptionPrompt = {caption, prompt};
            askedText = text;
            return answer;
        };
        // Built last, so the hooks it copies already point at this test's members.
        commands = std::make_unique<PaletteCommands>(*grid, scheme, hooks);
    }
    void cleanup() {
        // The commands go first, as they were built on the grid.
        commands.reset();
        grid.reset();
    }

    // Ten columns: the name at width 70, then nine colors at the default width of 30. The one
    // empty row has no colors.
    void startsWithOneEmptyRowAndItsColumnWidths() {
        QCOMPARE(grid->columnCount(), 10);
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(rowTexts(*grid, 0), QStringList(10, QString()));
        QVERIFY(!grid->cellBackground(1, 0).isValid());
        QCOMPARE(grid->defaultColumnWidth(), 30);
        QCOMPARE(grid->columnWidth(0), 70);
        QCOMPARE(grid->columnWidth(9), 30);
    }

    void menuHasItsItemsInOrder() {
        std::unique_ptr<QMenu> menu(createPaletteMenu(nullptr));
        QCOMPARE(menu->objectName(), "PopupMenu1");
        QStringList names;
        QStringList captions;
        for (QAction* action : menu->actions()) {
            names << action->objectName();
            captions << action->text();
        }
        QCOMPARE(names,
                 (QStringList{"Copycolor1", "Changethiscolor1", "Moveright1", "Moveleft1", "N2",
                              "Setpalette1", "NewPalette1", "Renamethispa1", "Deletepalette1"}));
        QCOMPARE(captions, (QStringList{"Copy color", "Paste color", "Move right", "Move left", "",
                                        "Send palette to preview", "New palette", "Rename palette",
                                        "Delete palette"}));
        // The separator sits at index 4, New palette is hidden, and only Send palette to preview
        // and Rename palette have no icon.
        const QList<QAction*> actions = menu->actions();
        QVERIFY(actions[4]->isSeparator());
        QVERIFY(!actions[6]->isVisible());
        for (int i : {0, 1, 2, 3, 6, 8})
            QVERIFY2(!actions[i]->icon().isNull(), qPrintable(names[i]));
        for (int i : {5, 7})
            QVERIFY2(actions[i]->icon().isNull(), qPrintable(names[i]));
    }

    void iconsAreDrawnAndDistinct() {
        QList<QImage> images;
        // Each index below paletteIconCount must give a distinct 16 by 16 image, and the index
        // just past the end gives a null icon.
        for (int index = 0; index < paletteIconCount; ++index) {
            const QImage image = paletteMenuIcon(index).pixmap(16, 16).toImage();
            QCOMPARE(image.size(), QSize(16, 16));
            QVERIFY(!images.contains(image));
            images << image;
        }
        QVERIFY(paletteMenuIcon(paletteIconCount).isNull());
    }

    void popupEnablesTheMovesByTheSelectedColumn_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("left");
        // Column 1 is the first color, as column 0 holds the name, so only Move right is enabled
        // there; at column 9 only Move left is.
        QTest::newRow("first color") << 1 << true << false;
        QTest::newRow("second color") << 2 << true << true;
        QTest::newRow("last color") << 9 << false << true;
    }
    void popupEnablesTheMovesByTheSelectedColumn() {
        QFETCH(int, column);
        QFETCH(bool, right);
        QFETCH(bool, left);
        std::unique_ptr<QMenu> menu(createPaletteMenu(nullptr));
        grid->selectCell(column, 0);
        commands->PopupMenu1Popup(*menu);
        QCOMPARE(menu->findChild<QAction*>("Moveright1")->isEnabled(), right);
        QCOMPARE(menu->findChild<QAction*>("Moveleft1")->isEnabled(), left);
        QVERIFY(menu->findChild<QAction*>("Copycolor1")->isEnabled());
    }

    void moveAtTheEdgeDoesNothing_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("right");
        QTest::newRow("right from the last column") << 9 << true;
        QTest::newRow("left from the first color") << 1 << false;
    }
    void moveAtTheEdgeDoesNothing() {
        QFETCH(int, column);
        QFETCH(bool, right);
        listPalettes({warm});
        grid->selectCell(column, 0);
        // A move at the edge changes nothing and does not beep.
        right ? commands->Moveright1Click() : commands->Moveleft1Click();
        QCOMPARE(rowTexts(*grid, 0), warm);
        QCOMPARE(grid->cellBackground(column, 0), colorOf(warm[column]));
        QCOMPARE(beeps, 0);
    }

    void moveExchangesTheCellWithItsNeighbour_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("neighbour");
        QTest::newRow("right") << 3 << true << 4;
        QTest::newRow("left") << 3 << false << 2;
        QTest::newRow("left from the last column") << 9 << false << 8;
    }
    void moveExchangesTheCellWithItsNeighbour() {
        QFETCH(int, column);
        QFETCH(bool, right);
        QFETCH(int, neighbour);
        listPalettes({warm, cold});
        grid->selectCell(column, 1);
        const auto move = [&] { right ? commands->Moveright1Click() : commands->Moveleft1Click(); };

        // A move swaps the text, background and text color of the two cells, beeps once, and
        // leaves the selection on the starting column. Only the selected row changes.
        move();
        QCOMPARE(beeps, 1);
        QCOMPARE(grid->cellText(column, 1), cold[neighbour]);
        QCOMPARE(grid->cellText(neighbour, 1), cold[column]);
        QCOMPARE(grid->cellBackground(column, 1), colorOf(cold[neighbour]));
        QCOMPARE(grid->cellTextColor(column, 1), colorOf(cold[neighbour]));
        QCOMPARE(grid->cellBackground(neighbour, 1), colorOf(cold[column]));
        QCOMPARE(grid->cellTextColor(neighbour, 1), colorOf(cold[column]));
        QCOMPARE(grid->selectedCell(), (GridCell{column, 1}));
        QCOMPARE(rowTexts(*grid, 0), warm);

        // Because the selection stayed, a second move swaps the same pair back and restores the
        // loaded row.
        move();
        QCOMPARE(beeps, 2);
        QCOMPARE(rowTexts(*grid, 1), cold);
        listPalettes({warm, cold});
        const QList<QColor> loadedColors = rowBackgrounds(*grid, 1);
        grid->selectCell(column, 1);
        // Two moves after a fresh load must bring back the exact loaded colors, in both background
        // and text color.
        move();
        move();
        QCOMPARE(rowBackgrounds(*grid, 1), loadedColors);
        QCOMPARE(rowTextColors(*grid, 1), loadedColors);
    }

    void moveOfAnUncoloredCellCarriesNoColor() {
        listPalettes({warm});
        grid->setCellText(3, 0, "typed");
        // Invalid colors mark a cell that was never colored from a code.
        grid->setCellBackground(3, 0, QColor());
        grid->setCellTextColor(3, 0, QColor());
        grid->selectCell(2, 0);
        // The swap carries the invalid colors across too, so the typed text lands with no color
        // and the old code takes its color with it.
        commands->Moveright1Click();
        QCOMPARE(grid->cellText(2, 0), "typed");
        QVERIFY(!grid->cellBackground(2, 0).isValid());
        QVERIFY(!grid->cellTextColor(2, 0).isValid());
        QCOMPARE(grid->cellBackground(3, 0), colorOf(warm[2]));
    }

    void deletePalette_data() {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<GridCell>("topLeft");
        QTest::addColumn<GridCell>("bottomRight");
        QTest::addColumn<QStringList>("remainingNames");
        // The last remaining palette is not deleted.
        QTest::newRow("the only row stays")
            << QList<QStringList>{warm} << GridCell{3, 0} << GridCell{3, 0} << QStringList{"warm"};
        QTest::newRow("selected row") << QList<QStringList>{warm, cold, gray} << GridCell{2, 1}
                                      << GridCell{2, 1} << QStringList{"warm", "gray"};
        // Only the top row of a range is deleted, whatever the other rows the range covers.
        QTest::newRow("top row of a range")
            << QList<QStringList>{warm, cold, gray} << GridCell{4, 0} << GridCell{6, 2}
            << QStringList{"cold", "gray"};
    }
    void deletePalette() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(GridCell, topLeft);
        QFETCH(GridCell, bottomRight);
        QFETCH(QStringList, remainingNames);
        listPalettes(rows);
        grid->selectRange(topLeft, bottomRight);
        commands->Deletepalette1Click();
        QStringList names;
        for (int row = 0; row < grid->rowCount(); ++row)
            names << grid->cellText(0, row);
        QCOMPARE(names, remainingNames);
        // The rows below moved up with their colors.
        const QStringList& last = rows.last();
        // The last loaded row, now at the bottom, must still show its column-9 color.
        QCOMPARE(grid->cellBackground(9, grid->rowCount() - 1), colorOf(last[9]));
    }

    void deleteAboveTheCurrentRowMovesItUp() {
        listPalettes({warm, cold, gray});
        // A range dragged downwards: its top row is deleted, the current row
        // is its bottom row and stays with its palette.
        grid->selectRange({5, 0}, {5, 2});
        // NoUpdate moves the current index to row 2 without changing the selection.
        grid->selectionModel()->setCurrentIndex(grid->model()->index(2, 5),
                                                QItemSelectionModel::NoUpdate);
        commands->Deletepalette1Click();
        QCOMPARE(grid->rowCount(), 2);
        // After row 0 goes, the current index follows its palette from row 2 to row 1.
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(grid->cellText(0, 1), "gray");
    }

    void sendToPaletteAppendsTheSchemeAsANewRow() {
        previewPage.codes = {"FFD940", "000001", "E54C00", "FFBE82", "FFFFFE",
                             "FFFFFF", "B33300", "B33301", "000002"};
        // The new row goes below the empty starting row with no name. Scheme entries 0, 2, 3, 4,
        // 1, 5, 6, 7, 8 fill palette columns 1 to 9, so entry 1, "000001", lands in column 5.
        commands->Getpalette1Click();
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(rowTexts(*grid, 0), QStringList(10, QString()));
        QVERIFY(!grid->cellBackground(1, 0).isValid());
        // Backgrounds first, then the texts: page, table header, navigation,
        // body; header text, table header text, links, caption, body text.
        QCOMPARE(rowTexts(*grid, 1),
                 (QStringList{"", "FFD940", "E54C00", "FFBE82", "FFFFFE", "000001", "FFFFFF",
                              "B33300", "B33301", "000002"}));
        // Each color cell uses its code's color for both background and text.
        for (int column = 1; column < 10; ++column) {
            const QColor color = colorOf(grid->cellText(column, 1));
            QCOMPARE(grid->cellBackground(column, 1), color);
            QCOMPARE(grid->cellTextColor(column, 1), color);
        }
        QVERIFY(!grid->cellBackground(0, 1).isValid());
        // The preview's colors are kept in the shared scheme as well.
        QCOMPARE(scheme, previewPage);
    }

    void sendToPaletteColorsWiderGridsBlack() {
        // Columns past the nine colors get no text but are painted black, unlike empty cells in a
        // loaded palette.
        grid->setColumnCount(12);
        commands->Getpalette1Click();
        QCOMPARE(grid->cellText(10, 1), QString());
        QCOMPARE(grid->cellBackground(11, 1), QColor(0, 0, 0));
        QCOMPARE(grid->cellTextColor(11, 1), QColor(0, 0, 0));
    }

    void sendToPaletteStopsColoringAtABadCode() {
        // Entry 3 maps to palette column 3, so coloring fails on the third color cell.
        previewPage.codes[3] = "red"; // TABLELINK0, palette column 3
        QCOMPARE(errorOf([&] { commands->Getpalette1Click(); }),
                 "'$0dre' is not a valid integer value");
        // The row is added with all its texts before coloring starts. Columns 1 and 2 are colored;
        // column 3 and every later one are not, though column 9 holds a valid code.
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(grid->cellText(3, 1), "red");
        QCOMPARE(grid->cellText(9, 1), "000000");
        QCOMPARE(grid->cellBackground(2, 1), colorOf("E54C00"));
        QVERIFY(!grid->cellBackground(3, 1).isValid());
        QVERIFY(!grid->cellBackground(9, 1).isValid());
    }

    void sendPaletteToPreview_data() {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<GridCell>("topLeft");
        QTest::addColumn<GridCell>("bottomRight");
        QTest::addColumn<QStringList>("sent");
        // Empty cells carry no color: the roles keep the colors they had.
        const PreviewScheme kept = PreviewScheme::defaults();
        QTest::newRow("empty starting row")
            << QList<QStringList>{QStringList(10, "")} << GridCell{1, 0} << GridCell{1, 0}
            << QStringList(kept.codes.begin(), kept.codes.end());
        // Column 1 fills scheme entry 0 and column 3 fills entry 3; the other entries keep their
        // defaults.
        QTest::newRow("some cells hold codes")
            << QList<QStringList>{{"Half", "102030", "", "405060", "", "", "", "", "", ""}}
            << GridCell{1, 0} << GridCell{1, 0}
            << QStringList{"102030", "000000", "E54C00", "405060", "FFFFFF",
                           "FFFFFF", "B33300", "B33300", "000000"};
        // The scheme holds the roles in their own order: BODY0, HEADER0,
        // TABLEHEADER0, TABLELINK0, TABLEBODY0, TABLEHEADERTEXT0, LINKTEXT0,
        // TABLEBODYCAPTION0, TABLEBODYTEXT0.
        QTest::newRow("top row of a range")
            << QList<QStringList>{warm, cold, gray} << GridCell{5, 1} << GridCell{8, 2}
            << QStringList{"E0F0FF", "001122", "003366", "99CCFF", "FFFFFF",
                           "EEEEEE", "0044AA", "113355", "222222"};
    }
    void sendPaletteToPreview() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(GridCell, topLeft);
        QFETCH(GridCell, bottomRight);
        QFETCH(QStringList, sent);
        listPalettes(rows);
        grid->selectRange(topLeft, bottomRight);
        commands->Setpalette1Click();
        // The command sends once and leaves the sent scheme in the shared member.
        QCOMPARE(sentToPreview.size(), 1);
        QCOMPARE(QStringList(sentToPreview[0].codes.begin(), sentToPreview[0].codes.end()), sent);
        QCOMPARE(scheme, sentToPreview[0]);
    }

    // Typing into a color cell in place: a color code (a "#" is dropped) is
    // taken with its color; any other text leaves the cell as it was, with a
    // beep.
    void editedCellsTakeWhatTheyHold_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeped");
        QTest::newRow("code") << 2 << "a1b2c3"
                              << "A1B2C3" << 0;
        QTest::newRow("code with #") << 2 << "#A1B2C3"
                                     << "A1B2C3" << 0;
        QTest::newRow("word") << 2 << "hello"
                              << "6699CC" << 1;
        // Three hex digits are refused here rather than padded.
        QTest::newRow("half a code") << 2 << "A1B"
                                     << "6699CC" << 1;
        QTest::newRow("empty") << 2 << ""
                               << "6699CC" << 1;
    }
    void editedCellsTakeWhatTheyHold() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, beeped);
        QStringList row = warm;
        row[2] = "6699CC";
        listPalettes({row});
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QVERIFY(huevane::test::typeIntoCell(*grid, column, 0, typed));
        // As in the history test, this waits until either a beep or a changed text shows, and
        // exactly one of them must.
        QTRY_COMPARE(beeps + int(grid->cellText(column, 0) != "6699CC"), 1);
        QCOMPARE(grid->cellText(column, 0), kept);
        QCOMPARE(beeps, beeped);
        // The cell's background and text color both follow whichever code it ends up holding.
        QCOMPARE(grid->cellBackground(column, 0), colorOf(kept));
        QCOMPARE(grid->cellTextColor(column, 0), colorOf(kept));
    }

    void renamePalette_data() {
        QTest::addColumn<std::optional<QString>>("entered");
        QTest::addColumn<QString>("name");
        QTest::newRow("new name") << std::optional<QString>("Осень 2") << "Осень 2";
        // Any returned text replaces the name, even an empty one; only a cancel keeps the old
        // name.
        QTest::newRow("empty name") << std::optional<QString>("") << "";
        QTest::newRow("cancel") << std::optional<QString>() << "cold";
    }
    void renamePalette() {
        QFETCH(std::optional<QString>, entered);
        QFETCH(QString, name);
        listPalettes({warm, cold});
        grid->selectRange({4, 1}, {5, 1});
        answer = entered;
        commands->Renamethispa1Click();
        // The dialog is asked with these caption and prompt texts and offered the current name of
        // the top selected row.
        QCOMPARE(askedCaptionPrompt, (QStringList{"Изменение имени палитры", "Введите новое имя"}));
        QCOMPARE(askedText, "cold");
        QCOMPARE(grid->cellText(0, 1), name);
        QCOMPARE(grid->cellText(0, 0), "warm");
    }

    void newPaletteAppendsAnEmptyRow() {
        listPalettes({warm});
        commands->NewPalette1Click();
        QCOMPARE(grid->rowCount(), 2);
        QCOMPARE(rowTexts(*grid, 1), QStringList(10, QString()));
        QVERIFY(!grid->cellBackground(1, 1).isValid());
    }

    void doubleClickGivesTheSelectedColorToWheelAndHistory_data() {
        QTest::addColumn<GridCell>("topLeft");
        QTest::addColumn<GridCell>("bottomRight");
        QTest::addColumn<QString>("code");
        QTest::newRow("color cell") << GridCell{2, 0} << GridCell{2, 0} << "E54C00";
        // The top-left cell of the range, column 3 of row 1, gives cold[3], 99CCFF.
        QTest::newRow("top-left of a range") << GridCell{3, 1} << GridCell{5, 2} << "99CCFF";
        // An empty cell still sends an empty text to both the wheel and the history.
        QTest::newRow("empty cell") << GridCell{1, 3} << GridCell{1, 3} << "";
    }
    void doubleClickGivesTheSelectedColorToWheelAndHistory() {
        QFETCH(GridCell, topLeft);
        QFETCH(GridCell, bottomRight);
        QFETCH(QString, code);
        listPalettes({warm, cold, gray, QStringList(10, "")});
        grid->selectRange(topLeft, bottomRight);
        commands->StringAlignGrid2DblClick();
        QCOMPARE(wheel, QStringList{code});
        QCOMPARE(history, QStringList{code});
    }

    void pasteThenCopyGivesTheSameCodeToClipboardAndHistory() {
        listPalettes({warm});
        QGuiApplication::clipboard()->setText("before");
        grid->selectCell(4, 0);
        // Paste color writes the wheel's code into the selected cell and colors it, without
        // touching the clipboard.
        commands->Changethiscolor1Click();
        QCOMPARE(grid->cellText(4, 0), "3366FF");
        QCOMPARE(grid->cellBackground(4, 0), QColor(0x33, 0x66, 0xFF));
        QCOMPARE(grid->cellTextColor(4, 0), QColor(0x33, 0x66, 0xFF));
        QCOMPARE(QGuiApplication::clipboard()->text(), "before");

        // Copy color puts the cell's code on the clipboard and also hands it to the wheel and the
        // history.
        commands->Copycolor1Click();
        QCOMPARE(QGuiApplication::clipboard()->text(), "3366FF");
        QCOMPARE(wheel, QStringList{"3366FF"});
        QCOMPARE(history, QStringList{"3366FF"});
    }

    void copyOfAnEmptyCellLeavesTheClipboard() {
        QGuiApplication::clipboard()->setText("kept");
        // With nothing loaded, the selected cell is empty. The clipboard keeps its text, but the
        // wheel and the history still get an empty text.
        commands->Copycolor1Click();
        QCOMPARE(QGuiApplication::clipboard()->text(), "kept");
        QCOMPARE(wheel, QStringList{""});
        QCOMPARE(history, QStringList{""});
    }

    void pasteOfACodeThatDoesNotConvertKeepsTheOldColors() {
        QStringList reported;
        setErrorReporter([&](const QString& message) { reported << message; });
        listPalettes({warm});
        grid->selectCell(2, 0);
        wheelCode = "zz99";
        // runGuarded sends the thrown error to the reporter set above. The reporter is removed
        // again before the checks, so it never outlives the local list it captures.
        runGuarded([&] { commands->Changethiscolor1Click(); });
        setErrorReporter({});
        QCOMPARE(reported, QStringList{"'$099zz' is not a valid integer value"});
        // The text is written before the conversion fails, so the cell holds zz99 with its old
        // colors.
        QCOMPARE(grid->cellText(2, 0), "zz99");
        QCOMPARE(grid->cellBackground(2, 0), colorOf("E54C00"));
        QCOMPARE(grid->cellTextColor(2, 0), colorOf("E54C00"));
    }

    // Empty cells keep the grid's own colors: black would read as 000000.
    void loadedPalettesAreColoredFromTheirCodes() {
        // Eleven columns, with short rows padded. Column 10 holds no code in either row, and names
        // in column 0 are never colored.
        grid->setCells(11, {{"a", "FF0000", "", "33"}, warm});
        commands->colorCellsFromCodes();
        QCOMPARE(grid->cellBackground(1, 0), QColor(255, 0, 0));
        QVERIFY(!grid->cellBackground(2, 0).isValid());
        QVERIFY(!grid->cellTextColor(2, 0).isValid());
        QCOMPARE(grid->cellTextColor(3, 0), QColor(0x33, 0, 0));
        QVERIFY(!grid->cellBackground(10, 1).isValid());
        QVERIFY(!grid->cellBackground(0, 1).isValid());
    }

    // A cell emptied since it was colored loses its color when the grid is colored again.
    void reloadedEmptyCellsLoseTheirOldColor() {
        grid->setCells(11, {{"", "FF0000", "00FF00"}});
        commands->colorCellsFromCodes();
        grid->setCellText(1, 0, QString());
        // Coloring again clears the color of an emptied cell and keeps the others.
        commands->colorCellsFromCodes();
        QVERIFY(!grid->cellBackground(1, 0).isValid());
        QCOMPARE(grid->cellBackground(2, 0), QColor(0, 255, 0));
    }

    // Imported rows go after the existing ones; only cells with a code take a color.
    void appendedRowsTakeTheirColors() {
        listPalettes({warm});
        // The short row is padded with empty texts to the grid's ten columns.
        commands->appendRows({cold, {"short", "123456", "", ""}});
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(rowTexts(*grid, 0), warm);
        QCOMPARE(rowTexts(*grid, 1), cold);
        QCOMPARE(rowTexts(*grid, 2),
                 QStringList({"short", "123456", "", "", "", "", "", "", "", ""}));
        QCOMPARE(grid->cellBackground(9, 1), colorOf("222222"));
        QCOMPARE(grid->cellTextColor(1, 2), colorOf("123456"));
        QVERIFY(!grid->cellBackground(2, 2).isValid());
        QVERIFY(!grid->cellBackground(0, 2).isValid());
    }

    void rowsForExportAreAllOrTheSelectedOnes() {
        listPalettes({warm, cold, gray});
        // The range is given right to left; the rows it covers still come out in grid order, 0
        // then 1.
        grid->selectRange({4, 0}, {2, 1});
        QCOMPARE(commands->paletteRows(true), QList<QStringList>({warm, cold}));
        grid->selectCell(1, 2);
        QCOMPARE(commands->paletteRows(true), QList<QStringList>{gray});
        // Without the selection flag every row is returned, in grid order.
        QCOMPARE(commands->paletteRows(false), QList<QStringList>({warm, cold, gray}));
    }
};

// Runs every private slot, with init before and cleanup after each one; the clipboard tests need
// the application object this creates.
QTEST_MAIN(TestPalette)
#include "test_palette.moc"
