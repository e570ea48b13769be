#pragma once

#include "pages/HtmlExport.h"

#include <QString>

class QFileDialog;
class QWidget;

namespace huevane {

// The save dialog of "Save html" (SaveDialog1). It keeps the last chosen file
// name, which the settings file stores between runs.
class SaveHtmlDialog : public ExportFileDialog {
public:
    explicit SaveHtmlDialog(QWidget* parent) : m_parent(parent) {}

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    // Shows the dialog; a chosen file becomes the dialog's file name.
    std::optional<QString> chooseFileName() override;

    // Sets a file dialog up as "Save html" shows it: one "*.html" filter, the
    // "html" extension added to a name typed without one, a question before an
    // existing file is replaced, resizable, starting at the kept file name.
    void configure(QFileDialog& dialog) const;

private:
    QWidget* m_parent;
    QString m_fileName;
};

} // namespace huevane
