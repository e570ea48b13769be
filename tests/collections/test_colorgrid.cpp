#include "collections/ColorGrid.h"
#include "color/QtColors.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace huevane;

namespace {

const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor activeCaption = toQColor(static_cast<TColor>(0xFF000002));

QModelIndex indexOf(const ColorGrid& grid, int column, int row) {
    return grid.model()->index(row, column);
}

QPoint cellCenter(const ColorGrid& grid, int column, int row) {
    return grid.visualRect(indexOf(grid, column, row)).center();
}

QStringList columnTexts(const ColorGrid& grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid.rowCount(); ++row)
        texts << grid.cellText(column, row);
    return texts;
}

// Three rows A, B, C with their own backgrounds red, green, blue in column 1
// and the same colors as swatches in the fixed column.
void fillThreeRows(ColorGrid& grid) {
    grid.setColumnCount(4);
    grid.setRowCount(3);
    const QStringList names = {"A", "B", "C"};
    const QList<QColor> colors = {red, green, blue};
    for (int row = 0; row < 3; ++row) {
        grid.setCellText(1, row, names[row]);
        grid.setCellBackground(1, row, colors[row]);
        grid.setCellTextColor(1, row, colors[row]);
        grid.setCellBackground(0, row, colors[row]);
    }
}

// Press, release, press, double click, release: what the platform delivers.
void doubleClickAt(QWidget* viewport, QPoint at) {
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

} // namespace

Q_DECLARE_METATYPE(huevane::GridCell)

class TestColorGrid : public QObject {
    Q_OBJECT

    std::unique_ptr<ColorGrid> grid;

    // A shown grid, for the tests that click or paint.
    ColorGrid& shownGrid() {
        grid->resize(400, 200);
        grid->show();
        if (!QTest::qWaitForWindowExposed(grid.get()))
            qFatal("grid not exposed");
        return *grid;
    }

private slots:
    void init() { grid = std::make_unique<ColorGrid>(); }
    void cleanup() { grid.reset(); }

    void startsWithOneRowAndTheDesignSizes() {
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(grid->defaultColumnWidth(), 40);
        QCOMPARE(grid->columnWidth(0), 40);
        QCOMPARE(grid->columnWidth(1), 40);
        QCOMPARE(grid->defaultRowHeight(), 24);
        QCOMPARE(grid->rowHeight(0), 24);
        QCOMPARE(grid->selectedCell(), (GridCell{1, 0}));
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void cellsKeepTextAndOwnColors() {
        grid->setCellText(1, 0, "FF0000");
        grid->setCellBackground(1, 0, red);
        grid->setCellTextColor(1, 0, blue);
        QCOMPARE(grid->cellText(1, 0), "FF0000");
        QCOMPARE(grid->cellBackground(1, 0), red);
        QCOMPARE(grid->cellTextColor(1, 0), blue);
        QVERIFY(!grid->cellBackground(0, 0).isValid());

        grid->setCellText(5, 0, "outside");
        grid->setCellBackground(1, 3, red);
        QCOMPARE(grid->cellText(5, 0), QString());
        QVERIFY(!grid->cellBackground(1, 3).isValid());
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(grid->rowCount(), 1);
    }

    void defaultColumnWidthSizesEveryColumn() {
        grid->setColumnCount(3);
        grid->setColumnWidth(1, 90);
        grid->setDefaultColumnWidth(30);
        for (int column = 0; column < 3; ++column)
            QCOMPARE(grid->columnWidth(column), 30);
        grid->setColumnCount(5);
        QCOMPARE(grid->columnWidth(4), 30);
    }

    void insertedRowPushesRowsAndSelectionDown() {
        fillThreeRows(*grid);
        grid->selectCell(1, 1);
        grid->insertRow(0);
        QCOMPARE(columnTexts(*grid, 1), (QStringList{"", "A", "B", "C"}));
        QCOMPARE(grid->cellBackground(0, 2), green);
        QVERIFY(!grid->cellBackground(0, 0).isValid());
        QCOMPARE(grid->selectedCell(), (GridCell{1, 2}));
        grid->insertRow(grid->rowCount());
        QCOMPARE(grid->rowCount(), 5);
        QCOMPARE(grid->cellText(1, 4), QString());
    }

    void removedRowPullsRowsUp() {
        fillThreeRows(*grid);
        grid->selectCell(1, 2);
        grid->removeRow(0);
        QCOMPARE(columnTexts(*grid, 1), (QStringList{"B", "C"}));
        QCOMPARE(grid->cellBackground(1, 1), blue);
        QCOMPARE(grid->selectedCell(), (GridCell{1, 1}));
        // Deleting the selected row leaves a selected cell behind.
        grid->removeRow(1);
        QCOMPARE(columnTexts(*grid, 1), (QStringList{"B"}));
        QCOMPARE(grid->selectedCell(), (GridCell{1, 0}));
        QVERIFY(grid->selectionModel()->hasSelection());
    }

    void moveRow_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("down") << 0 << 2 << QStringList{"B", "C", "A"};
        QTest::newRow("one down") << 0 << 1 << QStringList{"B", "A", "C"};
        QTest::newRow("up") << 2 << 0 << QStringList{"C", "A", "B"};
        QTest::newRow("onto itself") << 1 << 1 << QStringList{"A", "B", "C"};
        QTest::newRow("outside") << 1 << 3 << QStringList{"A", "B", "C"};
    }
    void moveRow() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        fillThreeRows(*grid);
        grid->moveRow(from, to);
        QCOMPARE(columnTexts(*grid, 1), order);
        const QMap<QString, QColor> colorOf = {{"A", red}, {"B", green}, {"C", blue}};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(grid->cellBackground(0, row), colorOf[order[row]]);
            QCOMPARE(grid->cellTextColor(1, row), colorOf[order[row]]);
        }
    }

    void rowCountDropsAndAddsAtTheBottom() {
        fillThreeRows(*grid);
        grid->setRowCount(2);
        QCOMPARE(columnTexts(*grid, 1), (QStringList{"A", "B"}));
        grid->setRowCount(4);
        QCOMPARE(columnTexts(*grid, 1), (QStringList{"A", "B", "", ""}));
        QVERIFY(!grid->cellBackground(1, 3).isValid());
    }

    void cellsGoOutAndComeInForTheGridFiles() {
        fillThreeRows(*grid);
        QCOMPARE(grid->cells(),
                 (QList<QStringList>{{"", "A", "", ""}, {"", "B", "", ""}, {"", "C", "", ""}}));
        grid->setCells(3, {{"n", "1"}, {"m", "2", "3", "dropped"}, {}});
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->cells(),
                 (QList<QStringList>{{"n", "1", ""}, {"m", "2", "3"}, {"", "", ""}}));
        QVERIFY(!grid->cellBackground(0, 0).isValid());
        QVERIFY(!grid->cellTextColor(1, 1).isValid());
        QCOMPARE(grid->selectedCell(), (GridCell{1, 0}));
    }

    void onlyNormalCellsAreEditedInPlace() {
        ColorGrid& g = shownGrid();
        fillThreeRows(g);
        QVERIFY(!(g.model()->flags(indexOf(g, 0, 1)) & Qt::ItemIsEditable));
        QVERIFY(!(g.model()->flags(indexOf(g, 0, 1)) & Qt::ItemIsSelectable));
        g.selectCell(2, 1);
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_F2);
        auto* editor = g.findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText("typed");
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(g.cellText(2, 1), "typed");
    }

    // Titles give the grid a header row; a click on it selects nothing, and
    // an empty list takes the row away again.
    void columnTitlesMakeAHeaderRow() {
        fillThreeRows(*grid);
        grid->resize(300, 200);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QVERIFY(!grid->horizontalHeader()->isVisible());
        grid->setColumnToolTips({"", "Whole name"});
        grid->setColumnTitles({"", "A", "B"});
        QVERIFY(grid->horizontalHeader()->isVisible());
        const QAbstractItemModel& model = *grid->model();
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("A"));
        QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("B"));
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QString("Whole name"));
        QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QString());
        grid->selectCell(1, 1);
        QHeaderView* header = grid->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QCOMPARE(grid->selectedCell(), (GridCell{1, 1}));
        QCOMPARE(grid->selectedRows(), QList<int>{1});
        grid->setColumnTitles({});
        QVERIFY(!grid->horizontalHeader()->isVisible());
    }

    void selectedCellIsTheTopLeftOfARange() {
        fillThreeRows(*grid);
        grid->selectRange({2, 1}, {3, 2});
        QCOMPARE(grid->selectedCell(), (GridCell{2, 1}));
    }

    void mouseDragSelectsARangeThatStopsAtTheFixedColumn() {
        ColorGrid& g = shownGrid();
        fillThreeRows(g);
        QTest::mousePress(g.viewport(), Qt::LeftButton, {}, cellCenter(g, 3, 2));
        QTest::mouseMove(g.viewport(), cellCenter(g, 2, 1));
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, cellCenter(g, 2, 1));
        QCOMPARE(g.selectedCell(), (GridCell{2, 1}));

        // Over the fixed column the range keeps its last normal extent.
        QTest::mousePress(g.viewport(), Qt::LeftButton, {}, cellCenter(g, 3, 0));
        QTest::mouseMove(g.viewport(), cellCenter(g, 1, 2));
        QTest::mouseMove(g.viewport(), cellCenter(g, 0, 1));
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, cellCenter(g, 0, 1));
        QCOMPARE(g.selectedCell(), (GridCell{1, 0}));
        QVERIFY(g.selectionModel()->isSelected(indexOf(g, 3, 2)));
        QVERIFY(!g.selectionModel()->isSelected(indexOf(g, 0, 1)));
    }

    void keyboardNeverEntersTheFixedColumn() {
        ColorGrid& g = shownGrid();
        fillThreeRows(g);
        g.selectCell(1, 1);
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_Left);
        QTest::keyClick(&g, Qt::Key_Home);
        QCOMPARE(g.selectedCell(), (GridCell{1, 1}));
        QTest::keyClick(&g, Qt::Key_Right);
        QCOMPARE(g.selectedCell(), (GridCell{2, 1}));
    }

    // A right click selects the cell under the pointer before it asks for the
    // menu, so the menu acts on that cell; on a fixed cell it takes that row in
    // the column selected before. The menu key keeps the selection.
    void rightClickSelectsTheCellUnderThePointer_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<GridCell>("clicked");
        QTest::addColumn<GridCell>("selected");
        QTest::newRow("normal cell")
            << int(QContextMenuEvent::Mouse) << GridCell{3, 2} << GridCell{3, 2};
        QTest::newRow("fixed cell")
            << int(QContextMenuEvent::Mouse) << GridCell{0, 2} << GridCell{2, 2};
        QTest::newRow("menu key") << int(QContextMenuEvent::Keyboard) << GridCell{3, 2}
                                  << GridCell{2, 1};
    }
    void rightClickSelectsTheCellUnderThePointer() {
        QFETCH(int, reason);
        QFETCH(GridCell, clicked);
        QFETCH(GridCell, selected);
        ColorGrid& g = shownGrid();
        fillThreeRows(g);
        g.selectCell(2, 1);
        QSignalSpy menuAsked(&g, &ColorGrid::contextMenuRequested);
        const QPoint at = cellCenter(g, clicked.column, clicked.row);
        QContextMenuEvent menuEvent(QContextMenuEvent::Reason(reason), at,
                                    g.viewport()->mapToGlobal(at));
        QApplication::sendEvent(g.viewport(), &menuEvent);
        QCOMPARE(g.selectedCell(), selected);
        QCOMPARE(menuAsked.count(), 1);
        QCOMPARE(menuAsked.first().first().toPoint(), g.viewport()->mapToGlobal(at));
    }

    void pressOnAFixedCellReportsItsRowAndKeepsTheSelection() {
        ColorGrid& g = shownGrid();
        fillThreeRows(g);
        g.selectCell(1, 0);
        QSignalSpy pressed(&g, &ColorGrid::fixedCellPressed);
        QSignalSpy doubleClicked(&g, &ColorGrid::gridDoubleClicked);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cellCenter(g, 0, 2));
        QTest::mouseClick(g.viewport(), Qt::RightButton, {}, cellCenter(g, 0, 1));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toInt(), 2);
        QCOMPARE(doubleClicked.count(), 0);
        QCOMPARE(g.selectedCell(), (GridCell{1, 0}));
    }

    void doubleClick_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("presses");
        QTest::newRow("normal cell") << 2 << 0;
        QTest::newRow("fixed cell") << 0 << 2;
    }
    void doubleClick() {
        QFETCH(int, column);
        QFETCH(int, presses);
        ColorGrid& g = shownGrid();
        fillThreeRows(g);
        QSignalSpy pressed(&g, &ColorGrid::fixedCellPressed);
        QSignalSpy doubleClicked(&g, &ColorGrid::gridDoubleClicked);
        doubleClickAt(g.viewport(), cellCenter(g, column, 1));
        QCOMPARE(doubleClicked.count(), 1);
        QCOMPARE(pressed.count(), presses);
    }

    void rowIsDraggedByItsFixedCell() {
        ColorGrid& g = shownGrid();
        fillThreeRows(g);
        QSignalSpy dragged(&g, &ColorGrid::rowDragged);
        QTest::mousePress(g.viewport(), Qt::LeftButton, {}, cellCenter(g, 0, 0));
        QTest::mouseMove(g.viewport(), cellCenter(g, 0, 1));
        QTest::mouseMove(g.viewport(), cellCenter(g, 2, 2));
        QVERIFY(dragged.isEmpty()); // told once, when the row is let go
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, cellCenter(g, 2, 2));
        QCOMPARE(dragged, (QList<QList<QVariant>>{{0, 2}}));
        QCOMPARE(columnTexts(g, 1), (QStringList{"B", "C", "A"}));
        QCOMPARE(g.cellBackground(0, 2), red);
        // After the release, moving the mouse moves nothing.
        QTest::mouseMove(g.viewport(), cellCenter(g, 0, 0));
        QCOMPARE(columnTexts(g, 1), (QStringList{"B", "C", "A"}));

        // A press whose release never came: a move without the button drags nothing.
        QTest::mousePress(g.viewport(), Qt::LeftButton, {}, cellCenter(g, 0, 0));
        const QPoint to = cellCenter(g, 0, 2);
        QMouseEvent moveWithoutButton(QEvent::MouseMove, to, g.viewport()->mapToGlobal(to),
                                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &moveWithoutButton);
        QCOMPARE(columnTexts(g, 1), (QStringList{"B", "C", "A"}));
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, to);
        // A row taken and let go where it was has not moved.
        QTest::mousePress(g.viewport(), Qt::LeftButton, {}, cellCenter(g, 0, 1));
        QTest::mouseMove(g.viewport(), cellCenter(g, 0, 2));
        QTest::mouseMove(g.viewport(), cellCenter(g, 0, 1));
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, cellCenter(g, 0, 1));
        QCOMPARE(dragged.size(), 1);
    }

    void columnIsSizedByDraggingItsGridLine() {
        ColorGrid& g = shownGrid();
        fillThreeRows(g);
        const int edge = g.columnViewportPosition(1) + g.columnWidth(1);
        const int y = cellCenter(g, 1, 0).y();
        QTest::mousePress(g.viewport(), Qt::LeftButton, {}, {edge, y});
        QTest::mouseMove(g.viewport(), {edge + 25, y});
        QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, {edge + 25, y});
        QCOMPARE(g.columnWidth(1), 65);
        QCOMPARE(g.columnWidth(2), 40);
    }

    void cellLook_data() {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QColor>("own");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("focusedCurrent");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        const QPalette palette;
        const QColor base = palette.color(QPalette::Base);
        const QColor plainText = palette.color(QPalette::Text);
        const QColor face = palette.color(QPalette::Button);
        const QColor faceText = palette.color(QPalette::ButtonText);
        const QColor white(255, 255, 255);
        QTest::newRow("plain cell") << false << QColor() << false << false << base << plainText;
        QTest::newRow("color cell") << false << red << false << false << red << red;
        QTest::newRow("selected color cell")
            << false << red << true << false << activeCaption << white;
        QTest::newRow("focused current cell") << false << red << true << true << red << red;
        QTest::newRow("plain fixed cell") << true << QColor() << false << false << face << faceText;
        QTest::newRow("swatch") << true << blue << false << false << blue << blue;
        QTest::newRow("fixed is never selected") << true << blue << true << false << blue << blue;
    }
    void cellLook() {
        QFETCH(bool, fixed);
        QFETCH(QColor, own);
        QFETCH(bool, selected);
        QFETCH(bool, focusedCurrent);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        const CellLook look =
            huevane::cellLook(QPalette(), fixed, own, own, selected, focusedCurrent);
        QCOMPARE(look.background, background);
        QCOMPARE(look.text, text);
    }

    void paintsSwatchesSolidAndSelectedCodesReadable() {
        ColorGrid& g = shownGrid();
        fillThreeRows(g);
        g.setCellText(2, 0, "00FF00");
        g.setCellBackground(2, 0, green);
        g.setCellTextColor(2, 0, green);
        g.selectRange({1, 1}, {2, 2});
        g.clearFocus();

        const QImage image = g.viewport()->grab().toImage();
        const auto colorAt = [&](int column, int row) {
            const QRect cell = g.visualRect(indexOf(g, column, row));
            return image.pixelColor(cell.topLeft() + QPoint(cell.width() - 4, 4));
        };
        const auto hasWhiteText = [&](int column, int row) {
            const QRect cell = g.visualRect(indexOf(g, column, row)).adjusted(1, 1, -1, -1);
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x)
                    if (image.pixelColor(x, y) == Qt::white)
                        return true;
            return false;
        };
        QCOMPARE(colorAt(0, 2), blue);          // swatch in the fixed column
        QCOMPARE(colorAt(2, 0), green);         // unselected color cell
        QCOMPARE(colorAt(1, 1), activeCaption); // selected color cell
        QVERIFY(hasWhiteText(1, 1));            // its code can be read
        QCOMPARE(colorAt(2, 2), activeCaption); // selected plain cell
        QCOMPARE(colorAt(3, 0), g.palette().color(QPalette::Base));
    }

    void focusedCurrentCellShowsItsOwnColor() {
        ColorGrid& g = shownGrid();
        fillThreeRows(g);
        g.selectRange({1, 0}, {1, 1});
        g.activateWindow();
        g.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&g));
        QTRY_VERIFY(g.hasFocus());
        const QImage image = g.viewport()->grab().toImage();
        const auto colorAt = [&](int column, int row) {
            return image.pixelColor(g.visualRect(indexOf(g, column, row)).center() + QPoint(8, 0));
        };
        QCOMPARE(colorAt(1, 0), red);
        QCOMPARE(colorAt(1, 1), activeCaption);
    }
};

QTEST_MAIN(TestColorGrid)
#include "test_colorgrid.moc"
