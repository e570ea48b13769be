#include "collections/GridStorage.h"

#include "collections/ColorGrid.h"
#include "collections/GridFile.h"

#include <QFileInfo>
#include <utility>

namespace huevane {

GridFileStore::GridFileStore(QString path, int rowLimit)
    : path_(std::move(path)), rowLimit_(rowLimit) {
}

bool GridFileStore::load(ColorGrid& grid) {
    GridCells cells{grid.columnCount(), grid.cells()};
    loadFailed_ = true;
    const bool found = loadGridFile(path_, cells, rowLimit_);
    loadFailed_ = false;
    if (found)
        grid.setCells(cells.columnCount, cells.rows);
    return found;
}

void GridFileStore::save(const ColorGrid& grid) const {
    if (loadFailed_ && QFileInfo::exists(path_))
        return;
    saveGridFile(path_, GridCells{grid.columnCount(), grid.cells()});
}

} // namespace huevane
