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
    const std::optional<QString> path = dialog.chooseImportFile(title);
    if (!path)
        return std::nullopt;
    return readPaletteFile(*path);
}

QString importSummary(const QString& caption, const ImportedPalettes& imported) {
    qsizetype colors = 0;
    for (const NamedPalette& palette : imported.document.palettes)
        colors += palette.colors.size();
    const QString numbers[] = {QString::number(colors),
                               QString::number(gridRowsFromDocument(imported.document).size()),
                               QString::number(imported.convertedCount)};
    // Each of %1, %2 and %3 stands for its own number wherever it is, whichever
    // of them a caption leaves out; a number put in is not read again.
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const int which = i + 1 < caption.size() ? caption[i + 1].digitValue() : -1;
        if (caption[i] == u'%' && which >= 1 && which <= 3) {
            text += numbers[which - 1];
            ++i;
        } else {
            text += caption[i];
        }
    }
    return text;
}

} // namespace huevane
