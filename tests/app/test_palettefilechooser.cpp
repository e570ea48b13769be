#include "app/PaletteFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace huevane;

namespace {

// Answers the next modal file dialog: picks a filter and a name and accepts,
// or cancels when the name is empty.
void answerNextDialog(const QString& filter, const QString& fileName) {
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

} // namespace

class TestPaletteFileChooser : public QObject {
    Q_OBJECT
private slots:
    void exportOffersOneFilterPerFormat() {
        PaletteFileChooser chooser(nullptr);
        QFileDialog dialog;
        chooser.configureExport(dialog);
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.nameFilters(),
                 QStringList({"GIMP palette (*.gpl)", "Adobe Swatch Exchange (*.ase)",
                              "CSS custom properties (*.css)", "SCSS variables (*.scss)",
                              "Design tokens (*.tokens.json)"}));
        QCOMPARE(dialog.defaultSuffix(), "gpl");
        QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
        // The extension added to a bare name follows the filter chosen.
        emit dialog.filterSelected("SCSS variables (*.scss)");
        QCOMPARE(dialog.defaultSuffix(), "scss");
    }

    void importListsTheReadableFormats() {
        PaletteFileChooser chooser(nullptr);
        QFileDialog dialog;
        chooser.configureImport(dialog);
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(dialog.nameFilters(),
                 QStringList({"*.gpl *.ase *.tokens.json *.json", "GIMP palette (*.gpl)",
                              "Adobe Swatch Exchange (*.ase)", "Design tokens (*.tokens.json)"}));
    }

    // The chosen filter comes back with the file, and the next export starts
    // with that filter in the folder of that file.
    void chosenFilterAndFolderAreKept() {
        QTemporaryDir folder;
        PaletteFileChooser chooser(nullptr);
        answerNextDialog("Design tokens (*.tokens.json)", folder.filePath("brand"));
        const std::optional<ChosenExportFile> chosen = chooser.chooseExportFile("Palettes");
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->path, folder.filePath("brand.tokens.json"));
        QCOMPARE(chosen->filter, PaletteFormat::DesignTokens);

        QFileDialog dialog;
        chooser.configureExport(dialog);
        QCOMPARE(dialog.selectedNameFilter(), "Design tokens (*.tokens.json)");
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());

        answerNextDialog({}, {});
        QVERIFY(!chooser.chooseExportFile("Palettes"));
        answerNextDialog({}, {});
        QVERIFY(!chooser.chooseImportFile("Import"));
    }
};

QTEST_MAIN(TestPaletteFileChooser)
#include "test_palettefilechooser.moc"
