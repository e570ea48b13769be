/*
 * Tests a HistoryList built on a ColorGrid that keeps recently used color codes newest first, with
 * a swatch in column 0 and the code in column 1. init gives each test a fresh grid and list, with
 * wheel and beep callbacks that only record into members and an error reporter that collects
 * messages; cleanup tears these down in reverse. Some tests call the handlers directly. Others
 * show the grid and send real mouse or key events through the connections the main window makes,
 * so there the selection and the order of events decide the outcome.
 */
#include "CellEditing.h"
#include "TestFiles.h"
#include "collections/ColorGrid.h"
#include "collections/History.h"
#include "color/QtColors.h"
#include "support/Error.h"
#include "support/ErrorReport.h"

#include <QTest>

using namespace huevane;

namespace {

// Reads the code column of each row from top to bottom, so the result is the history newest first.
// An empty history gives one empty string, because the grid keeps its one starting row.
QStringList listedCodes(const ColorGrid& grid) {
    QStringList codes;
    for (int row = 0; row < grid.rowCount(); ++row)
        codes << grid.cellText(HistoryList::codeColumn, row);
    return codes;
}

// Returns a cell's center in viewport coordinates, where QTest mouse events sent to
// grid->viewport() must land. The model index takes the row first, while this helper takes the
// column first, like the grid's own calls.
QPoint cellCenter(const ColorGrid& grid, int column, int row) {
    return grid.visualRect(grid.model()->index(row, column)).center();
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

    std::unique_ptr<ColorGrid> grid;
    // Built in init around *grid and destroyed before the grid in cleanup.
    std::unique_ptr<HistoryList> history;
    QStringList wheel; // every text given to the wheel, in order
    // Messages that reached the error reporter installed in init.
    QStringList reported;
    // Counts calls of the beep callback given to HistoryList.
    int beeps = 0;

    // A history as it is after loading a file with these codes, newest first.
    void listCodes(const QStringList& codes) {
        // Each row gets an empty swatch text and the code. colorSwatchesFromCodes then paints
        // column 0 from column 1.
        QList<QStringList> rows;
        for (const QString& code : codes)
            rows << QStringList{QString(), code};
        grid->setCells(HistoryList::columnCount, rows);
        history->colorSwatchesFromCodes();
    }

    // The grid's events wired to the handlers as the main window does.
    void connectLikeTheMainWindow() {
        // guarded wraps each handler so that an error it throws reaches the error reporter instead
        // of escaping the signal. badCodeInAClickIsReportedAfterTheWheelWasSet relies on this.
        connect(grid.get(), &ColorGrid::gridDoubleClicked, this,
                guarded([this] { history->StringAlignGrid1DblClick(); }));
        connect(grid.get(), &ColorGrid::fixedCellPressed, this,
                guarded([this](int row) { history->StringAlignGrid1FixedRowClick(row); }));
    }

private slots:
    void init() {
        grid = std::make_unique<ColorGrid>();
        wheel.clear();
        reported.clear();
        beeps = 0;
        // Both callbacks only record, so a test can check what the list asked of the wheel and how
        // often it beeped.
        history = std::make_unique<HistoryList>(
            *grid, [this](const QString& code) { wheel << code; }, [this] { ++beeps; });
        setErrorReporter([this](const QString& message) { reported << message; });
    }

    // Typing into a code cell in place: a color code ("#" dropped) is taken
    // and its swatch follows; any other text keeps the old code, with a beep,
    // so the next start still reads the history file.
    void editedCodeCellsTakeOnlyCodes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("code") << "a1b2c3"
                              << "A1B2C3";
        QTest::newRow("code with # and blanks") << " #A1B2C3 "
                                                << "A1B2C3";
        // Three digits are refused in place, although AddToHistoryByText pads a short text such as
        // "33" to 330000.
        QTest::newRow("three digits") << "333"
                                      << "6699CC";
        QTest::newRow("word") << "hello"
                              << "6699CC";
        QTest::newRow("empty") << ""
                               << "6699CC";
    }
    void editedCodeCellsTakeOnlyCodes() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        listCodes({"6699CC", "FFFFFF"});
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QVERIFY(huevane::test::typeIntoCell(*grid, HistoryList::codeColumn, 0, typed));
        // Editing ends asynchronously, so this waits for exactly one outcome: "hello" gives a beep
        // and no change (1 + 0), while "a1b2c3" gives no beep and a new text (0 + 1).
        QTRY_COMPARE(beeps + int(grid->cellText(HistoryList::codeColumn, 0) != "6699CC"), 1);
        QCOMPARE(grid->cellText(HistoryList::codeColumn, 0), kept);
        QCOMPARE(beeps, int(kept == "6699CC"));
        QCOMPARE(grid->cellBackground(HistoryList::swatchColumn, 0), toQColor(CodeToColor(kept)));
        // Only the edited row changes; the second entry stays as it was.
        QCOMPARE(listedCodes(*grid).mid(1), QStringList{"FFFFFF"});
    }
    void cleanup() {
        // The reporter is cleared first, because its lambda captures this. The list then goes
        // before the grid it was given.
        setErrorReporter({});
        history.reset();
        grid.reset();
    }

    // A new list has one empty row, with widths of 40 for the swatch and 60 for the code.
    void startsEmptyWithItsColumnWidths() {
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(listedCodes(*grid), QStringList{""});
        QCOMPARE(grid->columnWidth(0), 40);
        QCOMPARE(grid->columnWidth(1), 60);
    }

    void addToHistoryByText_data() {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const QStringList three = {"FF0000", "00FF00", "0000FF"};
        // A code already listed, even as the oldest entry, is neither added again nor moved to the
        // top.
        QTest::newRow("listed code") << three << "00FF00" << three;
        QTest::newRow("listed oldest code") << three << "0000FF" << three;
        QTest::newRow("new code on top")
            << three << "123456" << QStringList{"123456", "FF0000", "00FF00", "0000FF"};
        QTest::newRow("empty history fills row 0")
            << QStringList{""} << "FF0000" << QStringList{"FF0000"};
        // The lookup compares text exactly, so a lower-case cell does not match and the upper-case
        // code goes above it.
        QTest::newRow("lower-case cell is not found")
            << QStringList{"ff0000"} << "FF0000" << QStringList{"FF0000", "ff0000"};
        QTest::newRow("lower-case text listed in upper case")
            << QStringList{""} << "aabbcc" << QStringList{"AABBCC"};
        // A short text is padded with zeros on the right, so "33" lists as 330000, and an empty
        // text lists as black.
        QTest::newRow("partial code") << QStringList{""} << "33" << QStringList{"330000"};
        QTest::newRow("empty text is black") << QStringList{""} << "" << QStringList{"000000"};
    }
    void addToHistoryByText() {
        QFETCH(QStringList, listed);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        listCodes(listed);
        grid->setColumnWidth(1, 90); // as a user may have widened it
        history->AddToHistoryByText(text);
        QCOMPARE(listedCodes(*grid), expected);
        // The add resets the code column to 55 whatever its width was, even when the code was
        // already listed.
        QCOMPARE(grid->columnWidth(1), 55);
        for (int row = 0; row < grid->rowCount(); ++row)
            QCOMPARE(grid->cellBackground(0, row), toQColor(CodeToColor(expected[row])));
    }

    // Older rows move down with their swatches, an edited text keeps its green swatch, and the
    // selection moves with its entry from row 1 to row 2.
    void addedEntryKeepsOlderSwatchesAndTheSelectedEntry() {
        listCodes({"FF0000", "00FF00"});
        grid->setCellText(1, 1, "edited"); // an edited code keeps its swatch
        grid->selectCell(1, 1);
        history->AddToHistory(rgbColor(0, 0, 255));
        QCOMPARE(listedCodes(*grid), (QStringList{"0000FF", "FF0000", "edited"}));
        QCOMPARE(grid->cellBackground(0, 0), QColor(0, 0, 255));
        QCOMPARE(grid->cellBackground(0, 2), QColor(0, 255, 0));
        QCOMPARE(grid->selectedCell().row, 2);
    }

    void systemColorAndItsValueAreListedOnce() {
        // The system color constant and the color built from its low byte give the same code, so
        // the second add finds F0F0F0 already listed.
        history->AddToHistory(clBtnFace);
        history->AddToHistory(systemColor(clBtnFace & 0xFF));
        QCOMPARE(listedCodes(*grid), QStringList{"F0F0F0"});
        QCOMPARE(grid->cellBackground(0, 0), QColor(0xF0, 0xF0, 0xF0));
    }

    void hundredAndFirstColorDropsTheOldest() {
        // The loop adds distinct reds. The last i is 99, hex 63, so row 0 holds 630000 and row 99
        // holds 000000.
        for (int i = 0; i < HistoryList::maxEntries; ++i)
            history->AddToHistory(rgbColor(i, 0, 0));
        QCOMPARE(grid->rowCount(), 100);
        QCOMPARE(grid->cellText(1, 99), "000000");
        QCOMPARE(grid->cellText(1, 0), "630000");

        // One more entry pushes out 000000, the oldest. The count stays at 100, and row 99 now
        // holds 010000 with its swatch.
        history->AddToHistory(rgbColor(0, 0, 200));
        QCOMPARE(grid->rowCount(), 100);
        QCOMPARE(grid->cellText(1, 0), "0000C8");
        QCOMPARE(grid->cellText(1, 1), "630000");
        QCOMPARE(grid->cellText(1, 99), "010000");
        QVERIFY(!listedCodes(*grid).contains("000000"));
        QCOMPARE(grid->cellBackground(0, 99), QColor(1, 0, 0));
    }

    void textThatIsNoCodeAddsNothing() {
        listCodes({"FF0000"});
        // The expected message shows the code's character pairs reversed after "$0": GG 00 00
        // becomes 0000GG. The list is left unchanged.
        QCOMPARE(errorOf([&] { history->AddToHistoryByText("GG0000"); }),
                 "'$00000GG' is not a valid integer value");
        QCOMPARE(listedCodes(*grid), QStringList{"FF0000"});
    }

    void doubleClickSetsTheWheelFromTheSelectedRow_data() {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("topRow");
        QTest::addColumn<int>("bottomRow");
        QTest::addColumn<QString>("wheelText");
        QTest::addColumn<QStringList>("expected");
        const QStringList three = {"FF0000", "00FF00", "0000FF"};
        QTest::newRow("listed entry") << three << 1 << 1 << "00FF00" << three;
        // Only the top row of a selected range is used.
        QTest::newRow("top row of a range") << three << 1 << 2 << "00FF00" << three;
        // The wheel gets the cell text as it stands. The history adds the upper-case form on top,
        // because the exact lookup does not find the lower-case cell.
        QTest::newRow("edited lower-case code")
            << QStringList{"FF0000", "abcdef"} << 1 << 1 << "abcdef"
            << QStringList{"ABCDEF", "FF0000", "abcdef"};
        // With an empty history the wheel gets an empty text, and the add turns the empty row into
        // 000000.
        QTest::newRow("empty history") << QStringList{""} << 0 << 0 << "" << QStringList{"000000"};
    }
    void doubleClickSetsTheWheelFromTheSelectedRow() {
        QFETCH(QStringList, listed);
        QFETCH(int, topRow);
        QFETCH(int, bottomRow);
        QFETCH(QString, wheelText);
        QFETCH(QStringList, expected);
        listCodes(listed);
        grid->selectRange({1, topRow}, {1, bottomRow});
        history->StringAlignGrid1DblClick();
        QCOMPARE(wheel, QStringList{wheelText});
        QCOMPARE(listedCodes(*grid), expected);
    }

    void swatchPressSetsTheWheelFromItsRow_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("wheelText");
        QTest::addColumn<QString>("error");
        QTest::newRow("listed code") << "00FF00"
                                     << "00FF00"
                                     << "";
        // The wheel gets the trimmed code, but the conversion sees the raw first six characters
        // (blank, tab, 00FF). The message shows those pairs reversed after "$0".
        QTest::newRow("blanks and controls trimmed for the wheel")
            << " \t00FF00\x01"
            << "00FF00"
            << "'$0FF00 \t' is not a valid integer value";
    }
    void swatchPressSetsTheWheelFromItsRow() {
        QFETCH(QString, code);
        QFETCH(QString, wheelText);
        QFETCH(QString, error);
        listCodes({"FF0000", "0000FF"});
        grid->setCellText(1, 1, code);
        // errorOf gives the thrown message, or an empty text when nothing is thrown. The wheel is
        // set even when the conversion throws, and the typed cell text stays.
        QCOMPARE(errorOf([&] { history->StringAlignGrid1FixedRowClick(1); }), error);
        QCOMPARE(wheel, QStringList{wheelText});
        QCOMPARE(listedCodes(*grid), (QStringList{"FF0000", code}));
    }

    void swatchPressOutsideTheRowsDoesNothing() {
        // With only the starting row, rows 1 and -1 lie outside the grid and are ignored.
        history->StringAlignGrid1FixedRowClick(1);
        history->StringAlignGrid1FixedRowClick(-1);
        QVERIFY(wheel.isEmpty());
        QCOMPARE(listedCodes(*grid), QStringList{""});
    }

    void clicksOnTheShownGridSetTheWheel() {
        connectLikeTheMainWindow();
        listCodes({"FF0000", "00FF00", "0000FF"});
        grid->resize(120, 200);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QWidget* viewport = grid->viewport();

        // A press on a swatch sets the wheel from that row without moving the selection, which
        // stays on the code cell of row 0.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCenter(*grid, 0, 2));
        QCOMPARE(wheel, QStringList{"0000FF"});
        QCOMPARE(grid->selectedCell(), (GridCell{1, 0}));

        wheel.clear();
        // The single click selects row 1 without touching the wheel. The double click then reads
        // that selected row, giving one wheel entry.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, cellCenter(*grid, 1, 1));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, cellCenter(*grid, 1, 1));
        QCOMPARE(wheel, QStringList{"00FF00"});
        QVERIFY(reported.isEmpty());
    }

    void doubleClickOnTheSwatchOfAnotherRowEndsAtTheSelectedRow() {
        connectLikeTheMainWindow();
        listCodes({"FF0000", "00FF00", "0000FF"});
        grid->selectCell(1, 0);
        grid->resize(120, 200);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QWidget* viewport = grid->viewport();
        const QPoint swatch = cellCenter(*grid, 0, 2);
        // What the platform delivers for a double click.
        QTest::mousePress(viewport, Qt::LeftButton, {}, swatch);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, swatch);
        QTest::mousePress(viewport, Qt::LeftButton, {}, swatch);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, swatch);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, swatch);
        // Each of the two presses on the swatch sets the wheel from row 2. The double click reads
        // the selected row, still row 0, so FF0000 comes last; nothing is added because FF0000 is
        // already listed.
        QCOMPARE(wheel, (QStringList{"0000FF", "0000FF", "FF0000"}));
        QCOMPARE(listedCodes(*grid), (QStringList{"FF0000", "00FF00", "0000FF"}));
    }

    void badCodeInAClickIsReportedAfterTheWheelWasSet() {
        connectLikeTheMainWindow();
        listCodes({"FF0000"});
        grid->setCellText(1, 0, "red");
        // The emit goes through the guarded connection, so the error is collected instead of
        // thrown. The wheel already got "red", and the message shows its pairs reversed, "d"
        // before "re".
        emit grid->gridDoubleClicked();
        QCOMPARE(wheel, QStringList{"red"});
        QCOMPARE(reported, QStringList{"'$0dre' is not a valid integer value"});
        QCOMPARE(listedCodes(*grid), QStringList{"red"});
    }

    void swatchesAreColoredFromTheirCodes() {
        grid->setCells(2, {{"", "FF8000"}, {"", ""}, {"", "33"}});
        history->colorSwatchesFromCodes();
        QCOMPARE(grid->cellBackground(0, 0), QColor(255, 128, 0));
        // An empty code paints black and "33" reads as 330000, while the code column gets no
        // background.
        QCOMPARE(grid->cellBackground(0, 1), QColor(0, 0, 0));
        QCOMPARE(grid->cellBackground(0, 2), QColor(0x33, 0, 0));
        QVERIFY(!grid->cellBackground(1, 0).isValid());
    }
};

// Runs every private slot, with init before and cleanup after each one.
QTEST_MAIN(TestHistory)
#include "test_history.moc"
