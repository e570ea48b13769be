/*
 * Loads and saves a grid's cell texts at one path through the grid-file helpers. A load that
 * throws leaves a flag set, and that flag makes save and update skip a file that exists.
 */
#include "collections/GridStorage.h"

#include "collections/ColorGrid.h"
#include "collections/GridFile.h"
#include "support/TextFile.h"

#include <QFileInfo>
#include <utility>

namespace huevane {

GridFileStore::GridFileStore(QString path, int rowLimit)
    : m_path(std::move(path)), m_rowLimit(rowLimit) {
}

bool GridFileStore::load(ColorGrid& grid) {
    GridCells cells{grid.columnCount(), grid.cells()};
    // Cleared only when loadGridFile returns. When it throws, the flag stays set.
    m_loadFailed = true;
    const bool found = loadGridFile(m_path, cells, m_rowLimit);
    m_loadFailed = false;
    if (found)
        grid.setCells(cells.columnCount, cells.rows);
    return found;
}

void GridFileStore::save(const ColorGrid& grid) const {
    if (m_loadFailed && QFileInfo::exists(m_path))
        return;
    saveGridFile(m_path, GridCells{grid.columnCount(), grid.cells()});
}

void GridFileStore::update(const ColorGrid& grid) const {
    if (m_loadFailed && QFileInfo::exists(m_path))
        return;
    const GridCells cells{grid.columnCount(), grid.cells()};
    // An unchanged grid writes nothing.
    if (!fileHolds(m_path, gridFileBytes(cells)))
        saveGridFile(m_path, cells);
}

} // namespace huevane
