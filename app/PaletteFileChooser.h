#pragma once

#include "exchange/PaletteTransfer.h"

#include <QString>
#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

namespace huevane {

// The file dialogs of the palette exports and imports. An export offers one
// filter for each format and adds the chosen filter's extension to a name typed
// without one; an import lists the readable formats and takes one file or several. Each dialog
// starts in the folder of the file chosen last, and an export with the format chosen last.
// The formats are those of the format table, or the ones given.
class PaletteFileChooser : public PaletteFileDialog {
public:
    explicit PaletteFileChooser(QWidget* parent,
                                std::span<const PaletteFormat* const> formats = paletteFormats())
        : m_parent(parent), m_formats(formats), m_lastFormat(formats.front()) {}

    // The folder the dialogs start in: choosers given the same one share it,
    // and the window keeps it for the next start. Empty: the dialog's own choice.
    using SharedFolder = std::shared_ptr<QString>;
    void shareFolder(SharedFolder folder) { m_lastFolder = std::move(folder); }
    QString lastFolder() const { return *m_lastFolder; }
    // Called after a dialog was accepted in another folder than the last one.
    void setFolderChanged(std::function<void()> changed) { m_folderChanged = std::move(changed); }

    std::optional<ChosenExportFile> chooseExportFile(const QString& title) override;
    std::optional<QStringList> chooseImportFiles(const QString& title) override;

    // Sets the dialogs up as they show.
    void configureExport(QFileDialog& dialog) const;
    void configureImport(QFileDialog& dialog) const;

private:
    const PaletteFormat* formatOfFilter(const QString& filter) const;
    void startInLastFolder(QFileDialog& dialog) const;
    void takeFolderOf(const QString& file);

    QWidget* m_parent;
    std::span<const PaletteFormat* const> m_formats;
    SharedFolder m_lastFolder = std::make_shared<QString>();
    std::function<void()> m_folderChanged;
    const PaletteFormat* m_lastFormat;
};

} // namespace huevane
