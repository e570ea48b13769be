#include "collections/GridModel.h"

#include <algorithm>

namespace huevane {

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !contains(index.column(), index.row()))
        return {};
    const Cell& cell = m_rows[index.row()][index.column()];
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

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_titles.value(section);
    case Qt::ToolTipRole:
        return m_titleTips.value(section);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

void GridModel::setColumnTitles(const QStringList& titles, const QStringList& tips) {
    m_titles = titles;
    m_titleTips = tips;
    if (m_columnCount > 0)
        emit headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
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
        m_rows.insert(row, Row(m_columnCount));
    endInsertRows();
    return true;
}

bool GridModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    beginRemoveRows({}, row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

bool GridModel::insertColumns(int column, int count, const QModelIndex& parent) {
    if (parent.isValid() || column < 0 || column > m_columnCount || count < 1)
        return false;
    beginInsertColumns({}, column, column + count - 1);
    for (Row& cells : m_rows)
        cells.insert(column, count, Cell{});
    m_columnCount += count;
    endInsertColumns();
    return true;
}

bool GridModel::removeColumns(int column, int count, const QModelIndex& parent) {
    if (parent.isValid() || column < 0 || count < 1 || column + count > m_columnCount)
        return false;
    beginRemoveColumns({}, column, column + count - 1);
    for (Row& cells : m_rows)
        cells.remove(column, count);
    m_columnCount -= count;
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
    m_rows.move(sourceRow, finalRow);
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
    if (count > m_columnCount)
        insertColumns(m_columnCount, count - m_columnCount);
    else if (count < m_columnCount)
        removeColumns(count, m_columnCount - count);
}

QString GridModel::text(int column, int row) const {
    return contains(column, row) ? m_rows[row][column].text : QString();
}

void GridModel::setText(int column, int row, const QString& text) {
    if (!contains(column, row))
        return;
    m_rows[row][column].text = text;
    changed(column, row);
}

QColor GridModel::background(int column, int row) const {
    return contains(column, row) ? m_rows[row][column].background : QColor();
}

void GridModel::setBackground(int column, int row, const QColor& color) {
    if (!contains(column, row))
        return;
    m_rows[row][column].background = color;
    changed(column, row);
}

QColor GridModel::textColor(int column, int row) const {
    return contains(column, row) ? m_rows[row][column].textColor : QColor();
}

void GridModel::setTextColor(int column, int row, const QColor& color) {
    if (!contains(column, row))
        return;
    m_rows[row][column].textColor = color;
    changed(column, row);
}

QList<QStringList> GridModel::texts() const {
    QList<QStringList> result;
    result.reserve(m_rows.size());
    for (const Row& cells : m_rows) {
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
    m_columnCount = std::max(columnCount, 0);
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (const QStringList& line : rows) {
        Row cells(m_columnCount);
        for (int c = 0; c < m_columnCount && c < line.size(); ++c)
            cells[c].text = line[c];
        m_rows << cells;
    }
    endResetModel();
}

bool GridModel::contains(int column, int row) const {
    return row >= 0 && row < rowCount() && column >= 0 && column < m_columnCount;
}

void GridModel::changed(int column, int row) {
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at);
}

} // namespace huevane
