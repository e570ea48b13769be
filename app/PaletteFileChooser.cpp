#include "app/PaletteFileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace huevane {

namespace {

std::optional<PaletteFormat> formatOfFilter(const QString& filter) {
    for (const PaletteFormatInfo& info : paletteFormats)
        if (nameFilterOf(info.format) == filter)
            return info.format;
    return std::nullopt;
}

// The first selected file of an accepted dialog.
std::optional<QString> chosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void PaletteFileChooser::configureExport(QFileDialog& dialog) const {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const PaletteFormatInfo& info : paletteFormats)
        filters << nameFilterOf(info.format);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(nameFilterOf(m_lastFormat));
    dialog.setDefaultSuffix(QLatin1String(formatInfo(m_lastFormat).extension));
    // The extension added to a bare name follows the filter.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         if (const std::optional<PaletteFormat> format = formatOfFilter(filter))
                             dialog.setDefaultSuffix(QLatin1String(formatInfo(*format).extension));
                     });
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setSizeGripEnabled(true);
    if (!m_lastFile.isEmpty())
        dialog.setDirectory(QFileInfo(m_lastFile).absolutePath());
}

void PaletteFileChooser::configureImport(QFileDialog& dialog) const {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList patterns;
    QStringList filters;
    for (const PaletteFormatInfo& info : paletteFormats)
        if (info.readable) {
            patterns << QStringLiteral("*.") + QLatin1String(info.extension);
            filters << nameFilterOf(info.format);
        }
    patterns << QStringLiteral("*.json");
    filters.prepend(patterns.join(u' '));
    dialog.setNameFilters(filters);
    dialog.setSizeGripEnabled(true);
    if (!m_lastFile.isEmpty())
        dialog.setDirectory(QFileInfo(m_lastFile).absolutePath());
}

std::optional<ChosenExportFile> PaletteFileChooser::chooseExportFile(const QString& title) {
    QFileDialog dialog(m_parent, title);
    configureExport(dialog);
    const std::optional<QString> file = chosenFile(dialog);
    if (!file)
        return std::nullopt;
    m_lastFile = *file;
    m_lastFormat = formatOfFilter(dialog.selectedNameFilter()).value_or(m_lastFormat);
    return ChosenExportFile{*file, m_lastFormat};
}

std::optional<QString> PaletteFileChooser::chooseImportFile(const QString& title) {
    QFileDialog dialog(m_parent, title);
    configureImport(dialog);
    const std::optional<QString> file = chosenFile(dialog);
    if (file)
        m_lastFile = *file;
    return file;
}

} // namespace huevane
