#include "collections/GridModel.h"

#include <algorithm>

namespace huevane {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !contains(index.column(), index.row()))
        return {};
    const Cell& cell = rows_[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell.text;
    case Qt::BackgroundRole:
        return cell.background.isValid() ? QVariant(cell.background) : QVariant();
    case Qt::ForegroundRole:
        return cell.textColor.isValid() ? QVariant(cell.textColor) : QVariant();
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !contains(index.column(), index.row()))
        return false;
    setText(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool GridModel::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1)
        return false;
    beginInsertRows({}, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        rows_.insert(row, Row(columnCount_));
    endInsertRows();
    return true;
}

bool GridModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    beginRemoveRows({}, row, row + count - 1);
    rows_.remove(row, count);
    endRemoveRows();
    return true;
}

bool GridModel::insertColumns(int column, int count, const QModelIndex& parent) {
    if (parent.isValid() || column < 0 || column > columnCount_ || count < 1)
        return false;
    beginInsertColumns({}, column, column + count - 1);
    for (Row& cells : rows_)
        cells.insert(column, count, Cell{});
    columnCount_ += count;
    endInsertColumns();
    return true;
}

bool GridModel::removeColumns(int column, int count, const QModelIndex& parent) {
    if (parent.isValid() || column < 0 || count < 1 || column + count > columnCount_)
        return false;
    beginRemoveColumns({}, column, column + count - 1);
    for (Row& cells : rows_)
        cells.remove(column, count);
    columnCount_ -= count;
    endRemoveColumns();
    return true;
}

bool GridModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                         const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || sourceRow < 0 ||
        sourceRow >= rowCount() || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // Qt counts the destination before the row is taken out; a move onto
    // itself or just below itself changes nothing.
    if (destinationChild == sourceRow || destinationChild == sourceRow + 1)
        return false;
    beginMoveRows({}, sourceRow, sourceRow, {}, destinationChild);
    const int finalRow = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    rows_.move(sourceRow, finalRow);
    endMoveRows();
    return true;
}

void GridModel::setRowCount(int count) {
    count = std::max(count, 0);
    if (count > rowCount())
        insertRows(rowCount(), count - rowCount());
    else if (count < rowCount())
        removeRows(count, rowCount() - count);
}

void GridModel::setColumnCount(int count) {
    count = std::max(count, 0);
    if (count > columnCount_)
        insertColumns(columnCount_, count - columnCount_);
    else if (count < columnCount_)
        removeColumns(count, columnCount_ - count);
}

QString GridModel::text(int column, int row) const {
    return contains(column, row) ? rows_[row][column].text : QString();
}

void GridModel::setText(int column, int row, const QString& text) {
    if (!contains(column, row))
        return;
    rows_[row][column].text = text;
    changed(column, row);
}

QColor GridModel::background(int column, int row) const {
    return contains(column, row) ? rows_[row][column].background : QColor();
}

void GridModel::setBackground(int column, int row, const QColor& color) {
    if (!contains(column, row))
        return;
    rows_[row][column].background = color;
    changed(column, row);
}

QColor GridModel::textColor(int column, int row) const {
    return contains(column, row) ? rows_[row][column].textColor : QColor();
}

void GridModel::setTextColor(int column, int row, const QColor& color) {
    if (!contains(column, row))
        return;
    rows_[row][column].textColor = color;
    changed(column, row);
}

QList<QStringList> GridModel::texts() const {
    QList<QStringList> result;
    result.reserve(rows_.size());
    for (const Row& cells : rows_) {
        QStringList line;
        line.reserve(cells.size());
        for (const Cell& cell : cells)
            line << cell.text;
        result << line;
    }
    return result;
}

void GridModel::setTexts(int columnCount, const QList<QStringList>& rows) {
    beginResetModel();
    columnCount_ = std::max(columnCount, 0);
    rows_.clear();
    rows_.reserve(rows.size());
    for (const QStringList& line : rows) {
        Row cells(columnCount_);
        for (int c = 0; c < columnCount_ && c < line.size(); ++c)
            cells[c].text = line[c];
        rows_ << cells;
    }
    endResetModel();
}

bool GridModel::contains(int column, int row) const {
    return row >= 0 && row < rowCount() && column >= 0 && column < columnCount_;
}

void GridModel::changed(int column, int row) {
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at);
}

} // namespace huevane
