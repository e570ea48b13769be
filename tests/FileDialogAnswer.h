#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QString>
#include <QTimer>

namespace huevane::test {

// Answers the next modal file dialog as a user does: picks the filter (when
// one is given) and the name and accepts, or cancels when the name is empty.
inline void answerNextFileDialog(const QString& fileName, const QString& filter = {}) {
    QTimer::singleShot(0, [filter, fileName] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!filter.isEmpty()) {
            dialog->selectNameFilter(filter);
            emit dialog->filterSelected(filter); // as choosing it in the box does
        }
        dialog->selectFile(fileName);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the name
    });
}

} // namespace huevane::test
