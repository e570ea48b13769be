#include "collections/GridStorage.h"

#include "collections/ColorGrid.h"
#include "collections/GridFile.h"

namespace huevane {

bool loadGridFromFile(ColorGrid& grid, const QString& path, int rowLimit) {
    GridCells cells{grid.columnCount(), grid.cells()};
    if (!loadGridFile(path, cells, rowLimit))
        return false;
    if (rowLimit >= 0)
        keepFirstRows(cells, rowLimit);
    grid.setCells(cells.columnCount, cells.rows);
    return true;
}

void saveGridToFile(const ColorGrid& grid, const QString& path) {
    saveGridFile(path, GridCells{grid.columnCount(), grid.cells()});
}

} // namespace huevane
