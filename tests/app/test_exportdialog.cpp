#include "app/ExportDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace huevane;

namespace {

// Answers the next modal file dialog: picks a name and accepts, or cancels.
void answerNextDialog(const QString& fileName) {
    QTimer::singleShot(0, [fileName] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (fileName.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(fileName);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept checks the name
    });
}

} // namespace

class TestExportDialog : public QObject {
    Q_OBJECT
private slots:
    void configuredAsSaveHtml() {
        QTemporaryDir folder;
        SaveHtmlDialog saveDialog(nullptr);
        saveDialog.setFileName(folder.filePath("last.html"));
        QFileDialog dialog;
        saveDialog.configure(dialog);
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.nameFilters(), QStringList{"*.html"});
        QCOMPARE(dialog.defaultSuffix(), "html");
        QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
        QVERIFY(dialog.isSizeGripEnabled());
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    }

    void chosenFileBecomesTheFileName() {
        QTemporaryDir folder;
        SaveHtmlDialog saveDialog(nullptr);
        saveDialog.setFileName(folder.filePath("last.html"));

        answerNextDialog(folder.filePath("scheme"));
        const auto chosen = saveDialog.chooseFileName();
        QCOMPARE(chosen.value_or(QString()), folder.filePath("scheme.html"));
        QCOMPARE(saveDialog.fileName(), folder.filePath("scheme.html"));

        answerNextDialog(QString());
        QVERIFY(!saveDialog.chooseFileName());
        QCOMPARE(saveDialog.fileName(), folder.filePath("scheme.html"));
    }
};

QTEST_MAIN(TestExportDialog)
#include "test_exportdialog.moc"
