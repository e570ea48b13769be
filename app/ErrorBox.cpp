#include "app/ErrorBox.h"

#include "support/ErrorReport.h"

#include <QApplication>
#include <QMessageBox>

namespace huevane {

void installErrorBox() {
    setErrorReporter([](const QString& message) {
        QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Huevane"),
                              errorReportText(message));
    });
}

} // namespace huevane
