/*
 * A table of colored text cells over a GridModel that the grid owns, drawn by CellDelegate with
 * colors chosen by cellLook. Column 0 is a fixed column. A left press there starts a row drag that
 * moves the row live under the pointer and emits rowDragged once, at the end. The keyboard and
 * keepACurrentCell keep the current cell out of that column, and keepACurrentCell runs after each
 * change of rows, columns or cells. A left press within sizingReach of a column's right grid line
 * resizes that column instead. When editHook is set, committed edits go to it rather than to the
 * model.
 */
#include "collections/ColorGrid.h"

#include "collections/GridModel.h"
#include "color/QtColors.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace huevane {

namespace {

constexpr TColor clActiveCaption = static_cast<TColor>(0xFF000002);
// Left and right inset of the cell text; textFits uses it too, so its test matches what paint
// draws.
constexpr int textMargin = 2;
// How near to a column's right grid line a press starts sizing that column.
constexpr int sizingReach = 2;
// Also set as the headers' minimum section size, so the headers do not clamp a dragged width to
// more than this.
constexpr int smallestColumnWidth = 1;

// Draws a cell by cellLook: a flat fill and one line of text.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(ColorGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    // With a hook set and a line editor, the typed text goes to the hook with its column and row,
    // and the model is left unwritten.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        const auto* line = qobject_cast<QLineEdit*>(editor);
        if (m_grid->editHook() && line)
            m_grid->editHook()(index.column(), index.row(), line->text());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

    // A selected cell that is not the focused current cell takes the selection colors over its
    // own; every other cell shows its own colors or the palette's. The focus frame is drawn after
    // restore, so the text clip does not cut it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const bool focusedCurrent = option.state.testFlag(QStyle::State_HasFocus);
        const CellLook look = cellLook(
            option.palette, index.column() == 0, index.data(Qt::BackgroundRole).value<QColor>(),
            index.data(Qt::ForegroundRole).value<QColor>(), selected, focusedCurrent);
        painter->save();
        painter->fillRect(option.rect, look.background);
        painter->setClipRect(option.rect);
        painter->setFont(option.font);
        painter->setPen(look.text);
        // A text wider than its cell ends in an ellipsis; the cell's tooltip
        // shows it whole.
        const QRect textRect = option.rect.adjusted(textMargin, 0, -textMargin, 0);
        const QString text = QFontMetrics(option.font)
                                 .elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                             textRect.width());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        painter->restore();
        if (focusedCurrent) {
            QStyleOptionFocusRect focus;
            // Copies only the QStyleOption part of the item option into the focus option.
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = look.background;
            const QWidget* widget = option.widget;
            QStyle* style = widget ? widget->style() : nullptr;
            if (style)
                style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

private:
    ColorGrid* m_grid;
};

} // namespace

// Selection colors apply only to a selected cell outside the fixed column that is not the focused
// current cell; that cell keeps its normal look and gets a focus frame in paint. Fixed cells use
// the button colors, other cells the base colors, and an invalid own color falls back to these.
CellLook cellLook(const QPalette& palette, bool fixedCell, const QColor& ownBackground,
                  const QColor& ownText, bool selected, bool focusedCurrent) {
    if (selected && !fixedCell && !focusedCurrent)
        return {toQColor(clActiveCaption), toQColor(clWhite)};
    const QColor background = palette.color(fixedCell ? QPalette::Button : QPalette::Base);
    const QColor text = palette.color(fixedCell ? QPalette::ButtonText : QPalette::Text);
    return {ownBackground.isValid() ? ownBackground : background,
            ownText.isValid() ? ownText : text};
}

// The two columns must exist before setDefaultColumnWidth, since it sizes each existing column.
// keepACurrentCell then makes row 0, column 1 current and selected.
ColorGrid::ColorGrid(QWidget* parent) : QTableView(parent), m_model(new GridModel(this)) {
    setModel(m_model);
    setItemDelegate(new CellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(smallestColumnWidth);
    verticalHeader()->setMinimumSectionSize(smallestColumnWidth);
    horizontalHeader()->setStretchLastSection(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    viewport()->setMouseTracking(true);
    setDefaultRowHeight(initialDefaultRowHeight);
    m_model->setColumnCount(2);
    m_model->setRowCount(1);
    setDefaultColumnWidth(initialDefaultColumnWidth);
    keepACurrentCell();
}

// The widths are read before the swap and set again after it, because the new header starts with
// its own section sizes.
void ColorGrid::setColumnHeader(QHeaderView* header) {
    QList<int> widths;
    for (int column = 0; column < columnCount(); ++column)
        widths << columnWidth(column);
    header->setMinimumSectionSize(smallestColumnWidth);
    header->setStretchLastSection(false);
    header->setDefaultSectionSize(m_defaultColumnWidth);
    setHorizontalHeader(header);
    header->show();
    for (int column = 0; column < widths.size(); ++column)
        setColumnWidth(column, widths[column]);
}

void ColorGrid::setColumnToolTips(const QStringList& tips) {
    m_columnTips = tips;
    // Both lists are passed each time, so the model always holds the latest of each.
    m_model->setColumnTitles(m_columnTitles, m_columnTips);
}

void ColorGrid::setColumnTitles(const QStringList& titles) {
    m_columnTitles = titles;
    m_model->setColumnTitles(m_columnTitles, m_columnTips);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    // An empty list hides the header.
    horizontalHeader()->setVisible(!titles.isEmpty());
    fitTitleFont();
}

// The titles head narrow columns: they are a point smaller than the cells.
void ColorGrid::fitTitleFont() {
    // pointSizeF is -1 for a font sized in pixels, so such a font, like one of 1 point or less, is
    // used unchanged.
    QFont titles = font();
    if (titles.pointSizeF() > 1)
        titles.setPointSizeF(titles.pointSizeF() - 1);
    horizontalHeader()->setFont(titles);
}

void ColorGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitTitleFont();
}

// Room is the width of the column less both margins: a column 60 px wide leaves 56 px.
bool ColorGrid::textFits(int column, int row) const {
    const int room = columnWidth(column) - 2 * textMargin;
    return fontMetrics().horizontalAdvance(cellText(column, row)) <= room;
}

// Without a role tip, a cell has a tooltip only when its text is elided in paint. With one, the
// tip reads as the role, a colon and the text, for example "Hex: 3366FF", or as the role alone for
// an empty cell.
QString ColorGrid::cellToolTip(int column, int row) const {
    const QString text = cellText(column, row);
    const QString role = m_columnTips.value(column);
    if (role.isEmpty())
        return textFits(column, row) ? QString() : text;
    return text.isEmpty() ? role : role + QStringLiteral(": ") + text;
}

bool ColorGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString tip = index.isValid() ? cellToolTip(index.column(), index.row()) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
        // Returning true keeps the default item tooltip from showing; passing visualRect keeps the
        // tip up while the pointer stays in that cell.
        return true;
    }
    return QTableView::viewportEvent(event);
}

int ColorGrid::rowCount() const {
    return m_model->rowCount();
}

void ColorGrid::setRowCount(int count) {
    m_model->setRowCount(count);
    keepACurrentCell();
}

int ColorGrid::columnCount() const {
    return m_model->columnCount();
}

void ColorGrid::setColumnCount(int count) {
    m_model->setColumnCount(count);
    keepACurrentCell();
}

int ColorGrid::defaultColumnWidth() const {
    return m_defaultColumnWidth;
}

// Also resets every existing column to this width, including one sized by dragging.
void ColorGrid::setDefaultColumnWidth(int width) {
    m_defaultColumnWidth = width;
    horizontalHeader()->setDefaultSectionSize(width);
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, width);
}

int ColorGrid::defaultRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void ColorGrid::setDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
}

QString ColorGrid::cellText(int column, int row) const {
    return m_model->text(column, row);
}

void ColorGrid::setCellText(int column, int row, const QString& text) {
    m_model->setText(column, row, text);
}

QColor ColorGrid::cellBackground(int column, int row) const {
    return m_model->background(column, row);
}

void ColorGrid::setCellBackground(int column, int row, const QColor& color) {
    m_model->setBackground(column, row, color);
}

QColor ColorGrid::cellTextColor(int column, int row) const {
    return m_model->textColor(column, row);
}

void ColorGrid::setCellTextColor(int column, int row, const QColor& color) {
    m_model->setTextColor(column, row, color);
}

void ColorGrid::insertRow(int row) {
    m_model->insertRows(row, 1);
    keepACurrentCell();
}

void ColorGrid::removeRow(int row) {
    m_model->removeRows(row, 1);
    keepACurrentCell();
}

// An index out of range or equal to the other does nothing. The destination of moveRows is the row
// before which to insert, counted before the move, so a move down passes to + 1: moving from 2 to
// 5 passes 6, and the row ends at 5.
void ColorGrid::moveRow(int from, int to) {
    if (from < 0 || from >= rowCount() || to < 0 || to >= rowCount() || from == to)
        return;
    m_model->moveRows({}, from, 1, {}, to > from ? to + 1 : to);
}

// Takes the smallest column and the smallest row over all ranges, which can come from different
// ranges. Without a selection it falls back to the current cell, then to column 1, row 0.
GridCell ColorGrid::selectedCell() const {
    const QItemSelection selection = selectionModel()->selection();
    if (!selection.isEmpty()) {
        GridCell topLeft{selection.first().left(), selection.first().top()};
        for (const QItemSelectionRange& range : selection) {
            topLeft.column = std::min(topLeft.column, range.left());
            topLeft.row = std::min(topLeft.row, range.top());
        }
        return topLeft;
    }
    const QModelIndex current = currentIndex();
    if (current.isValid())
        return {current.column(), current.row()};
    return {1, 0};
}

void ColorGrid::selectCell(int column, int row) {
    selectRange({column, row}, {column, row});
}

// Distinct rows in ascending order; the current row when nothing is selected; empty when there is
// neither.
QList<int> ColorGrid::selectedRows() const {
    QList<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            if (!rows.contains(row))
                rows << row;
    if (rows.isEmpty() && currentIndex().isValid())
        rows << currentIndex().row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Nothing happens if either corner lies outside the grid. The current cell moves to the top-left
// corner without touching the selection, and then the rectangle replaces the selection.
void ColorGrid::selectRange(GridCell topLeft, GridCell bottomRight) {
    const QModelIndex first = m_model->index(topLeft.row, topLeft.column);
    const QModelIndex last = m_model->index(bottomRight.row, bottomRight.column);
    if (!first.isValid() || !last.isValid())
        return;
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

QList<QStringList> ColorGrid::cells() const {
    return m_model->texts();
}

void ColorGrid::setCells(int columnCount, const QList<QStringList>& rows) {
    m_model->setTexts(columnCount, rows);
    keepACurrentCell();
}

// The grid-line test comes before the cell test, so a press on an edge sizes the column even over
// a fixed cell. A press in the fixed column is not passed on to the table view, so the selection
// stays as it was.
void ColorGrid::mousePressEvent(QMouseEvent* event) {
    // The context menu comes with its own event; the press leaves the selection.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        m_sizedColumn = columnEdgeAt(at.x());
        if (m_sizedColumn >= 0) {
            event->accept();
            return;
        }
        const QModelIndex index = indexAt(at);
        if (index.isValid() && index.column() == 0) {
            m_draggedRow = index.row();
            m_dragOrigin = m_draggedRow;
            event->accept();
            emit fixedCellPressed(index.row());
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

// While sizing, the width is the pointer's x minus the column's left edge, at least 1 px. While
// dragging, the row takes one move each time the row under the pointer changes, and m_draggedRow
// follows where the row now is.
void ColorGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A release can be lost to a modal box opened by the press's handler.
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        m_sizedColumn = -1;
        endRowDrag();
    }
    if (m_sizedColumn >= 0) {
        setColumnWidth(m_sizedColumn, std::max(smallestColumnWidth,
                                               at.x() - columnViewportPosition(m_sizedColumn)));
        event->accept();
        return;
    }
    if (m_draggedRow >= 0) {
        const int target = rowAt(at.y());
        if (target >= 0 && target != m_draggedRow) {
            moveRow(m_draggedRow, target);
            m_draggedRow = target;
        }
        event->accept();
        return;
    }
    if (event->buttons() == Qt::NoButton) {
        if (columnEdgeAt(at.x()) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
    }
    QTableView::mouseMoveEvent(event);
}

// A right release is swallowed like the right press, and a release that ends sizing or a drag
// never reaches the table view.
void ColorGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (m_sizedColumn >= 0 || m_draggedRow >= 0 || event->button() == Qt::RightButton) {
        m_sizedColumn = -1;
        endRowDrag();
        event->accept();
        return;
    }
    QTableView::mouseReleaseEvent(event);
}

// Both fields are reset before the signal, so a handler finds no drag under way. A drag that ends
// back at its origin emits nothing.
void ColorGrid::endRowDrag() {
    const int from = std::exchange(m_dragOrigin, -1);
    const int to = std::exchange(m_draggedRow, -1);
    if (from >= 0 && to >= 0 && from != to)
        emit rowDragged(from, to);
}

void ColorGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // The press that came before this event already did what a press does in
    // the fixed column or on a grid line.
    const QModelIndex index = indexAt(event->position().toPoint());
    // m_sizedColumn here comes from the second press of the double click.
    if (m_sizedColumn < 0 && index.isValid() && index.column() != 0)
        QTableView::mouseDoubleClickEvent(event);
    else
        event->accept();
    // Emitted for every left double click, including one on the fixed column or on a grid line.
    emit gridDoubleClicked();
}

void ColorGrid::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // A right click on the fixed column keeps the selected column (at least 1) and moves to the
    // clicked row; a menu opened from the keyboard leaves the selection alone. The signal is
    // emitted in every case.
    if (event->reason() == QContextMenuEvent::Mouse) {
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid())
            selectCell(index.column() == 0 ? std::max(1, selectedCell().column) : index.column(),
                       index.row());
    }
    emit contextMenuRequested(event->globalPos());
}

// For example, Home or Left from column 1 lands on column 0 and is put back on column 1.
QModelIndex ColorGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex index = QTableView::moveCursor(cursorAction, modifiers);
    // The keyboard never takes the current cell into the fixed column.
    if (index.isValid() && index.column() == 0 && columnCount() > 1)
        return index.siblingAtColumn(1);
    return index;
}

// Returns the first column whose right edge lies within sizingReach: with an edge at 120, any x
// from 118 to 122. Where narrow columns have edges close together, the lower index wins.
int ColorGrid::columnEdgeAt(int x) const {
    for (int column = 0; column < columnCount(); ++column) {
        const int edge = columnViewportPosition(column) + columnWidth(column);
        if (std::abs(x - edge) <= sizingReach)
            return column;
    }
    return -1;
}

// Does nothing without rows or with only the fixed column. A missing current cell becomes row 0,
// column 1, and one in the fixed column moves to column 1 of the same row. The current cell is
// selected only when nothing else is, so an existing selection survives.
void ColorGrid::keepACurrentCell() {
    if (rowCount() < 1 || columnCount() < 2)
        return;
    QModelIndex current = currentIndex();
    if (!current.isValid())
        current = m_model->index(0, 1);
    else if (current.column() == 0)
        current = current.siblingAtColumn(1);
    if (current != currentIndex())
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    if (!selectionModel()->hasSelection())
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

} // namespace huevane
