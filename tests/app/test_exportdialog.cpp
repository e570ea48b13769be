#include "FileDialogAnswer.h"
#include "app/ExportDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

using huevane::test::answerNextFileDialog;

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

        answerNextFileDialog(folder.filePath("scheme"));
        const auto chosen = saveDialog.chooseFileName();
        QCOMPARE(chosen.value_or(QString()), folder.filePath("scheme.html"));
        QCOMPARE(saveDialog.fileName(), folder.filePath("scheme.html"));

        answerNextFileDialog(QString());
        QVERIFY(!saveDialog.chooseFileName());
        QCOMPARE(saveDialog.fileName(), folder.filePath("scheme.html"));
    }
};

QTEST_MAIN(TestExportDialog)
#include "test_exportdialog.moc"
