#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QList>
#include <QStringList>

namespace huevane {

// The cells of a ColorGrid: a text and an optional own background and text
// color per cell. An invalid QColor means "no color of its own": the grid
// draws that cell in its default colors. Column 0 is the fixed column: not
// selectable and not editable.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The header row above the columns: each column's title, and its tooltip.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void setColumnTitles(const QStringList& titles, const QStringList& tips);

    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = {}) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = {}) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;

    void setRowCount(int count);
    void setColumnCount(int count);

    // Cell access by (column, row). Reading outside the grid gives an empty
    // text or an invalid color; writing outside the grid does nothing.
    QString text(int column, int row) const;
    void setText(int column, int row, const QString& text);
    QColor background(int column, int row) const;
    void setBackground(int column, int row, const QColor& color);
    QColor textColor(int column, int row) const;
    void setTextColor(int column, int row, const QColor& color);

    // Every row with one text per column.
    QList<QStringList> texts() const;
    // Makes the grid exactly these rows and columnCount columns (missing cells
    // empty, surplus texts dropped); all own colors are cleared.
    void setTexts(int columnCount, const QList<QStringList>& rows);

private:
    struct Cell {
        QString text;
        QColor background;
        QColor textColor;
    };
    using Row = QList<Cell>;

    bool contains(int column, int row) const;
    void changed(int column, int row);

    QList<Row> m_rows;
    QStringList m_titles;
    QStringList m_titleTips;
    int m_columnCount = 0;
};

} // namespace huevane
