#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QStringList>
#include <QTableView>
#include <functional>

class QHeaderView;

namespace huevane {

class GridModel;

// A cell position: column first, as the grid's cells are addressed.
struct GridCell {
    int column = 0;
    int row = 0;
    bool operator==(const GridCell&) const = default;
};

// How a cell is drawn: the colors that fill it and draw its text.
struct CellLook {
    QColor background;
    QColor text;
    bool operator==(const CellLook&) const = default;
};

// The colors of a cell from what it is and what it has. Own colors (valid
// QColors) win over the defaults: the fixed-cell colors (button face) in
// column 0, the window colors elsewhere. A selected normal cell is drawn in
// the selection colors, active caption with white text, so the code of a
// color cell becomes readable; the current cell of a focused grid is not.
CellLook cellLook(const QPalette& palette, bool fixedCell, const QColor& ownBackground,
                  const QColor& ownText, bool selected, bool focusedCurrent);

// The text grid that the history list and the palettes are made of: cells by
// (column, row) with a text and their own background and text colors; column
// 0 is one fixed column, there are no fixed rows. One rectangular selection of
// normal cells, in-place editing of normal cells, grid lines, rows dragged by
// their fixed cell, columns sized by dragging a grid line, a vertical scroll
// bar only. A right click does not move the selection.
class ColorGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int initialDefaultColumnWidth = 40;
    static constexpr int initialDefaultRowHeight = 24;

    explicit ColorGrid(QWidget* parent = nullptr);

    int rowCount() const;
    void setRowCount(int count);
    int columnCount() const;
    void setColumnCount(int count);

    // Setting the default column width also sizes every existing column.
    int defaultColumnWidth() const;
    void setDefaultColumnWidth(int width);
    int defaultRowHeight() const;
    void setDefaultRowHeight(int height);

    QString cellText(int column, int row) const;
    void setCellText(int column, int row, const QString& text);
    // An invalid QColor means the cell has no color of its own.
    QColor cellBackground(int column, int row) const;
    void setCellBackground(int column, int row, const QColor& color);
    QColor cellTextColor(int column, int row) const;
    void setCellTextColor(int column, int row, const QColor& color);

    // Inserts an empty row before row (row == rowCount() appends). Rows below
    // move down with their colors, and so do the current cell and selection.
    void insertRow(int row);
    void removeRow(int row);
    // Takes row from and puts it at index to, with its colors.
    void moveRow(int from, int to);

    // The top-left cell of the current selection (the current cell when
    // nothing is selected).
    GridCell selectedCell() const;
    void selectCell(int column, int row);
    // The rows the selection touches, in ascending order (the current cell's
    // row when nothing is selected).
    QList<int> selectedRows() const;
    void selectRange(GridCell topLeft, GridCell bottomRight);

    // Decides what an in-place edit of a normal cell does with the typed text:
    // the hook writes what it accepts itself. Without a hook the text is kept.
    using EditHook = std::function<void(int column, int row, const QString& text)>;
    void setEditHook(EditHook hook) { m_editHook = std::move(hook); }
    const EditHook& editHook() const { return m_editHook; }

    // Shows this header over the columns in place of none, the columns keeping
    // their widths; the grid takes it over.
    void setColumnHeader(QHeaderView* header);

    // What each column holds, as its cells' tooltips tell it; columns beyond
    // the list have none.
    void setColumnToolTips(const QStringList& tips);
    // A header row above the columns with these short titles (the tooltips
    // above tell them whole); none when the list is empty. A click on the
    // header selects nothing.
    void setColumnTitles(const QStringList& titles);
    // Whether a cell's whole text fits its column; a text that does not is
    // drawn cut with an ellipsis.
    bool textFits(int column, int row) const;
    // A cell's tooltip: its column's role, with the cell's text after it when
    // the text is not empty; a cell of a column without a role shows its whole
    // text when the text does not fit. Empty when there is nothing to tell.
    QString cellToolTip(int column, int row) const;

    // The cell texts for the grid files: every row with columnCount() texts.
    QList<QStringList> cells() const;
    // Replaces all rows with these texts and sets the column count; own
    // colors are cleared, so the caller colors the cells afterwards.
    void setCells(int columnCount, const QList<QStringList>& rows);

signals:
    // A double click of the left button anywhere in the grid.
    void gridDoubleClicked();
    // A press of the left button on the fixed cell of row (also the second
    // press of a double click).
    void fixedCellPressed(int row);
    // A right click or the menu key asked for the context menu at globalPos. A
    // right click first selects the cell under the pointer (on the fixed cell:
    // that row, in the column selected before), so the menu acts on it.
    void contextMenuRequested(const QPoint& globalPos);
    // A row dragged by its fixed cell was let go at row to, after it had
    // been taken from row from (never the same row).
    void rowDragged(int from, int to);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int columnEdgeAt(int x) const;
    void keepACurrentCell();
    void fitTitleFont();

    GridModel* m_model;
    int m_defaultColumnWidth = initialDefaultColumnWidth;
    void endRowDrag();

    int m_draggedRow = -1;
    int m_dragOrigin = -1;
    int m_sizedColumn = -1;
    EditHook m_editHook;
    QStringList m_columnTips;
    QStringList m_columnTitles;
};

} // namespace huevane
