/*
 * Snapshots a ColorGrid into a GridState, writes a snapshot back, and wraps a before and after
 * pair as an undo step. restoreGridState sets all texts first and then re-applies the colors,
 * because setting texts clears every own color. The command holds the grid by reference, so the
 * grid must outlive it.
 */
#include "collections/GridStateCommand.h"

#include "collections/ColorGrid.h"

#include <utility>

namespace huevane {

GridState gridState(const ColorGrid& grid) {
    GridState state;
    state.columnCount = grid.columnCount();
    state.rows.reserve(grid.rowCount());
    for (int row = 0; row < grid.rowCount(); ++row) {
        QList<GridState::Cell> cells;
        cells.reserve(state.columnCount);
        for (int column = 0; column < state.columnCount; ++column)
            cells.append({grid.cellText(column, row), grid.cellBackground(column, row),
                          grid.cellTextColor(column, row)});
        state.rows.append(std::move(cells));
    }
    return state;
}

void restoreGridState(ColorGrid& grid, const GridState& state) {
    QList<QStringList> texts;
    texts.reserve(state.rows.size());
    for (const QList<GridState::Cell>& cells : state.rows) {
        QStringList row;
        for (const GridState::Cell& cell : cells)
            row << cell.text;
        texts << row;
    }
    // Setting the texts clears every own color; the colors follow.
    grid.setCells(state.columnCount, texts);
    // Walks each snapshot row by its own length and applies only valid colors, so every other cell
    // keeps the grid's default colors.
    for (int row = 0; row < state.rows.size(); ++row)
        for (int column = 0; column < state.rows[row].size(); ++column) {
            const GridState::Cell& cell = state.rows[row][column];
            if (cell.background.isValid())
                grid.setCellBackground(column, row, cell.background);
            if (cell.textColor.isValid())
                grid.setCellTextColor(column, row, cell.textColor);
        }
}

GridStateCommand::GridStateCommand(ColorGrid& grid, GridState before, GridState after,
                                   QUndoCommand* parent)
    : QUndoCommand(parent), m_grid(grid), m_before(std::move(before)), m_after(std::move(after)) {
}

void GridStateCommand::undo() {
    restoreGridState(m_grid, m_before);
}

void GridStateCommand::redo() {
    // The first call, made when the step is pushed, only clears m_made. Each later redo restores
    // the after state.
    if (std::exchange(m_made, false))
        return;
    restoreGridState(m_grid, m_after);
}

} // namespace huevane
