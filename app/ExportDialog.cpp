#include "app/ExportDialog.h"

#include <QFileDialog>

namespace huevane {

std::optional<QString> SaveHtmlDialog::chooseFileName() {
    QFileDialog dialog(m_parent);
    configure(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    m_fileName = dialog.selectedFiles().constFirst();
    return m_fileName;
}

void SaveHtmlDialog::configure(QFileDialog& dialog) const {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("*.html"));
    dialog.setDefaultSuffix(QStringLiteral("html"));
    // The overwrite question is on unless DontConfirmOverwrite is set; Qt's
    // save dialog has no read-only check box to hide.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setSizeGripEnabled(true);
    if (!m_fileName.isEmpty())
        dialog.selectFile(m_fileName); // a path also opens the file's folder
}

} // namespace huevane
