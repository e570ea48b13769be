#pragma once

#include "exchange/PaletteFiles.h"

#include <functional>
#include <optional>

namespace huevane {

// The file chosen for an export: its path as typed, and the format of the
// filter that was chosen with it.
struct ChosenExportFile {
    QString path;
    const PaletteFormat* filter = paletteFormats().front();
};

// The questions "where shall the palettes go?" and "which file shall be
// read?", answered by a file dialog in the program and by a script in tests.
class PaletteFileDialog {
public:
    virtual ~PaletteFileDialog() = default;
    // Nothing when the user cancels.
    virtual std::optional<ChosenExportFile> chooseExportFile(const QString& title) = 0;
    // One file or several: design token files chosen together resolve
    // references across each other.
    virtual std::optional<QStringList> chooseImportFiles(const QString& title) = 0;
};

// Asks the dialog for a file; on Cancel nothing else happens. Otherwise takes
// the contents (fresh from the grid or a page) and writes them in the format
// the file name or the chosen filter gives (see exportTarget). A file that
// cannot be written raises an Error naming the path and the reason. Returns the
// file written.
std::optional<QString> exportPalettes(PaletteFileDialog& dialog, const QString& title,
                                      const std::function<PaletteDocument()>& contents,
                                      ExportShape shape);

// Asks the dialog for files and reads them (see readPaletteFiles); nothing on
// Cancel.
std::optional<ImportedPalettes> importPalettes(PaletteFileDialog& dialog, const QString& title);

} // namespace huevane
