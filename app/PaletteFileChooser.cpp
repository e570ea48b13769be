#include "app/PaletteFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace huevane {

namespace {

// The selected files of an accepted dialog: at least one, or none when the
// dialog is cancelled.
std::optional<QStringList> chosenFiles(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles();
}

// The first selected file of an accepted dialog.
std::optional<QString> chosenFile(QFileDialog& dialog) {
    const std::optional<QStringList> files = chosenFiles(dialog);
    if (!files)
        return std::nullopt;
    return files->constFirst();
}

} // namespace

const PaletteFormat* PaletteFileChooser::formatOfFilter(const QString& filter) const {
    for (const PaletteFormat* format : m_formats)
        if (nameFilterOf(*format) == filter)
            return format;
    return nullptr;
}

void PaletteFileChooser::startInLastFolder(QFileDialog& dialog) const {
    if (!m_lastFolder->isEmpty())
        dialog.setDirectory(*m_lastFolder);
}

void PaletteFileChooser::takeFolderOf(const QString& file) {
    const QString folder = QFileInfo(file).absolutePath();
    if (folder == *m_lastFolder)
        return;
    *m_lastFolder = folder;
    if (m_folderChanged)
        m_folderChanged();
}

void PaletteFileChooser::configureExport(QFileDialog& dialog) const {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const PaletteFormat* format : m_formats)
        filters << nameFilterOf(*format);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(nameFilterOf(*m_lastFormat));
    dialog.setDefaultSuffix(extensionsOf(*m_lastFormat).constFirst());
    // The extension added to a bare name follows the filter.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [this, &dialog](const QString& filter) {
                         if (const PaletteFormat* format = formatOfFilter(filter))
                             dialog.setDefaultSuffix(extensionsOf(*format).constFirst());
                     });
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setSizeGripEnabled(true);
    startInLastFolder(dialog);
}

void PaletteFileChooser::configureImport(QFileDialog& dialog) const {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    QStringList patterns;
    QStringList filters;
    for (const PaletteFormat* format : m_formats)
        if (format->read) {
            for (const QString& extension : extensionsOf(*format))
                patterns << QStringLiteral("*.") + extension;
            filters << nameFilterOf(*format);
        }
    filters.prepend(patterns.join(u' '));
    dialog.setNameFilters(filters);
    dialog.setSizeGripEnabled(true);
    startInLastFolder(dialog);
}

std::optional<ChosenExportFile> PaletteFileChooser::chooseExportFile(const QString& title) {
    QFileDialog dialog(m_parent, title);
    configureExport(dialog);
    const std::optional<QString> file = chosenFile(dialog);
    if (!file)
        return std::nullopt;
    takeFolderOf(*file);
    if (const PaletteFormat* format = formatOfFilter(dialog.selectedNameFilter()))
        m_lastFormat = format;
    return ChosenExportFile{*file, m_lastFormat};
}

std::optional<QStringList> PaletteFileChooser::chooseImportFiles(const QString& title) {
    QFileDialog dialog(m_parent, title);
    configureImport(dialog);
    const std::optional<QStringList> files = chosenFiles(dialog);
    if (files)
        takeFolderOf(files->constFirst());
    return files;
}

} // namespace huevane
