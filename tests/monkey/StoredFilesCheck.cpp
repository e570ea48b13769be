/*
 * Checks the colors the program stored in its folder: the history grid, the palette grid and
 * huevane.ini's light and dark preview sets. Each color must be six hex digits; every failing
 * cell, key or file becomes a line of text, and load errors are caught and turned into lines too.
 * An empty list means every stored color held a code.
 */
#include "StoredFilesCheck.h"

#include "app/SettingsFile.h"
#include "collections/GridFile.h"
#include "collections/History.h"
#include "support/Error.h"

#include <QRegularExpression>

#include <algorithm>

using namespace huevane;

namespace {

bool isCode(const QString& text) {
    static const QRegularExpression code(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    // Exactly six hex digits with no "#", in either letter case.
    return code.match(text).hasMatch();
}

// Loads a grid file; its cells in the given columns must be codes, or empty
// where allowEmpty says so.
void checkGrid(const QString& path, int firstCodeColumn, int lastCodeColumn, bool allowEmpty,
               QStringList& faults) {
    GridCells grid;
    try {
        // false means the file is not there; a thrown Error means it could not be read, and both
        // end the check of this grid.
        if (!loadGridFile(path, grid)) {
            faults << path + ": missing";
            return;
        }
    } catch (const Error& error) {
        faults << path + ": " + error.message();
        return;
    }
    for (int row = 0; row < grid.rows.size(); ++row) {
        const QStringList& cells = grid.rows[row];
        // A row whose cells are all empty is skipped even when allowEmpty is false.
        const bool emptyRow =
            std::all_of(cells.begin(), cells.end(), [](const QString& c) { return c.isEmpty(); });
        if (emptyRow)
            continue;
        // Columns past a row's end are not checked, so a short row passes for the columns it
        // lacks.
        for (int column = firstCodeColumn; column <= lastCodeColumn && column < cells.size();
             ++column) {
            const QString& cell = cells[column];
            // Rows and columns in the message count from zero.
            if (!isCode(cell) && !(allowEmpty && cell.isEmpty()))
                faults << QStringLiteral("%1: row %2 column %3 holds \"%4\"")
                              .arg(path)
                              .arg(row)
                              .arg(column)
                              .arg(cell);
        }
    }
}

} // namespace

QStringList storedFileFaults(const QString& programFolder) {
    QStringList faults;
    const QString folder = programFolder + "/";
    checkGrid(folder + historyFileName, HistoryList::codeColumn, HistoryList::codeColumn, false,
              faults);
    // Palette columns 1 to roleCount hold codes and may be empty; column 0 is not checked.
    checkGrid(folder + paletteFileName, 1, roleCount, true, faults);
    const QString settingsPath = folder + "huevane.ini";
    try {
        // Read with default settings, so missing keys take WindowSettings' defaults.
        const WindowSettings settings = readSettings(settingsPath, WindowSettings{});
        // The light set, and the dark set once one is made.
        QList<PreviewScheme> sets{settings.colors};
        if (settings.darkColors)
            sets << *settings.darkColors;
        for (const PreviewScheme& set : sets)
            for (int i = 0; i < roleCount; ++i)
                if (!isCode(set.codes[i]))
                    faults << QStringLiteral("%1: %2=%3")
                                  .arg(settingsPath, QString::fromLatin1(previewRoles[i].name),
                                       set.codes[i]);
    } catch (const Error& error) {
        faults << settingsPath + ": " + error.message();
    }
    return faults;
}
