#include "exchange/PaletteTransfer.h"

#include "support/TextFile.h"

namespace huevane {

std::optional<QString> exportPalettes(PaletteFileDialog& dialog, const QString& title,
                                      const std::function<PaletteDocument()>& contents,
                                      ExportShape shape) {
    const std::optional<ChosenExportFile> chosen = dialog.chooseExportFile(title);
    if (!chosen)
        return std::nullopt;
    const ExportTarget target = exportTarget(chosen->path, *chosen->filter);
    writeFileOrThrow(target.path, exportBytes(*target.format, contents(), shape));
    return target.path;
}

std::optional<ImportedPalettes> importPalettes(PaletteFileDialog& dialog, const QString& title) {
    const std::optional<QStringList> paths = dialog.chooseImportFiles(title);
    if (!paths || paths->isEmpty())
        return std::nullopt;
    return readPaletteFiles(*paths);
}

} // namespace huevane
