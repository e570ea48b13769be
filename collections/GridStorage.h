#pragma once

#include <QString>

namespace huevane {

class ColorGrid;

// The file a grid is kept in: loaded at start-up, saved at shut-down. A file
// that exists but could not be loaded is left as it is by save(), so the grid
// that stood in for it, holding less, never replaces it.
class GridFileStore {
public:
    // rowLimit: the most rows a load keeps (no limit when negative).
    explicit GridFileStore(QString path, int rowLimit = -1);

    const QString& path() const { return m_path; }

    // Loads the file into the grid. A missing file leaves the grid as it is and
    // returns false; a file that cannot be read or is too large raises an
    // Error naming it.
    bool load(ColorGrid& grid);

    // Writes every cell text of the grid; the old file stays whole when the
    // write fails (an Error names the file and the reason).
    void save(const ColorGrid& grid) const;
    // The same, but a file that holds these bytes already is left untouched.
    void update(const ColorGrid& grid) const;

private:
    QString m_path;
    int m_rowLimit;
    bool m_loadFailed = false;
};

} // namespace huevane
