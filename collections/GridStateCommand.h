#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <QUndoCommand>

namespace huevane {

class ColorGrid;

// Everything a grid holds for the user: its columns, and every cell's text and
// own colors (an invalid color: none of its own). Widths and the selection are
// how the grid is viewed, not what it holds.
struct GridState {
    struct Cell {
        QString text;
        QColor background;
        QColor textColor;
        bool operator==(const Cell&) const = default;
    };
    int columnCount = 0;
    QList<QList<Cell>> rows;
    bool operator==(const GridState&) const = default;
};

GridState gridState(const ColorGrid& grid);
// Makes the grid hold exactly the state: rows, texts and own colors.
void restoreGridState(ColorGrid& grid, const GridState& state);

// A change of a grid as an undo step: the whole state before and after it. The
// change has been made when the step is pushed, so its first redo does nothing.
class GridStateCommand : public QUndoCommand {
public:
    GridStateCommand(ColorGrid& grid, GridState before, GridState after,
                     QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    ColorGrid& m_grid;
    GridState m_before;
    GridState m_after;
    bool m_made = true;
};

} // namespace huevane
