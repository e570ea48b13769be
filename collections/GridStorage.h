#pragma once

#include <QString>

namespace huevane {

class ColorGrid;

// Loads a grid file into the grid, keeping at most rowLimit rows (no limit
// when negative). A missing file leaves the grid as it is and returns false;
// a file that cannot be read raises an Error naming it.
bool loadGridFromFile(ColorGrid& grid, const QString& path, int rowLimit = -1);

// Writes every cell text of the grid to the file, which stays whole when the
// write fails (an Error names the file and the reason).
void saveGridToFile(const ColorGrid& grid, const QString& path);

} // namespace huevane
