/*
 * Tests how PaletteFileChooser sets up a QFileDialog for exporting and importing palettes, and how
 * it keeps the chosen filter and folder between uses. answerNextFileDialog sets the result of the
 * next dialog a chooser runs. An empty answer makes chooseExportFile and chooseImportFiles return
 * nothing. Choosers can share one folder string, and a callback is told when that folder changes.
 */
#include "FileDialogAnswer.h"
#include "app/PaletteFileChooser.h"
#include "exchange/DesignTokens.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

using huevane::test::answerNextFileDialog;

class TestPaletteFileChooser : public QObject {
    Q_OBJECT
private slots:
    // Ten export filters, one per format. The default suffix "gpl" belongs to the first filter,
    // and overwrite confirmation is left on.
    void exportOffersOneFilterPerFormat() {
        PaletteFileChooser chooser(nullptr);
        QFileDialog dialog;
        chooser.configureExport(dialog);
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.nameFilters(),
                 QStringList({"GIMP palette (*.gpl)", "Adobe Swatch Exchange (*.ase)",
                              "CSS custom properties (*.css)", "SCSS variables (*.scss)",
                              "Design tokens (*.tokens.json)",
                              "Design tokens, hex strings (older tools) (*.tokens.json)",
                              "Hex color list (*.hex)", "LibreOffice color list (*.soc)",
                              "Krita palette (*.kpl)", "Tailwind CSS theme (*.tailwind.css)"}));
        QCOMPARE(dialog.defaultSuffix(), "gpl");
        QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
        // The extension added to a bare name follows the filter chosen.
        emit dialog.filterSelected("SCSS variables (*.scss)");
        QCOMPARE(dialog.defaultSuffix(), "scss");
    }

    // The first filter combines every readable pattern. Some of them (*.json and *.css) have no
    // filter of their own, and the SCSS and hex-string token formats are not offered for import.
    void importListsTheReadableFormats() {
        PaletteFileChooser chooser(nullptr);
        QFileDialog dialog;
        chooser.configureImport(dialog);
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
        QCOMPARE(dialog.nameFilters(),
                 QStringList({"*.gpl *.ase *.tokens.json *.json *.hex *.soc *.kpl *.tailwind.css "
                              "*.css",
                              "GIMP palette (*.gpl)", "Adobe Swatch Exchange (*.ase)",
                              "Design tokens (*.tokens.json)", "Hex color list (*.hex)",
                              "LibreOffice color list (*.soc)", "Krita palette (*.kpl)",
                              "Tailwind CSS theme (*.tailwind.css)"}));
    }

    // The chosen filter comes back with the file, and the next export starts
    // with that filter in the folder of that file.
    void chosenFilterAndFolderAreKept() {
        QTemporaryDir folder;
        PaletteFileChooser chooser(nullptr);
        // The answer is a bare name, so the path that comes back gets the suffix of the chosen
        // filter: "brand" becomes "brand.tokens.json".
        answerNextFileDialog(folder.filePath("brand"), "Design tokens (*.tokens.json)");
        const std::optional<ChosenExportFile> chosen = chooser.chooseExportFile("Palettes");
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->path, folder.filePath("brand.tokens.json"));
        // The filter is compared by address, so chosen->filter points at the designTokensFormat
        // object itself.
        QCOMPARE(chosen->filter, &designTokensFormat);

        QFileDialog dialog;
        chooser.configureExport(dialog);
        QCOMPARE(dialog.selectedNameFilter(), "Design tokens (*.tokens.json)");
        // Canonical paths are compared, so a symlinked temporary folder still matches.
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());

        answerNextFileDialog({});
        QVERIFY(!chooser.chooseExportFile("Palettes"));
        answerNextFileDialog({});
        QVERIFY(!chooser.chooseImportFiles("Import"));
    }

    // Two choosers that share a folder start where either was used last, and
    // only a new folder is told.
    void aSharedFolderFollowsBothChoosers() {
        QTemporaryDir first;
        QTemporaryDir second;
        // Both choosers hold the same shared string, so a folder picked through one becomes the
        // start folder of the other.
        const auto folder = std::make_shared<QString>(first.path());
        PaletteFileChooser exports(nullptr);
        PaletteFileChooser imports(nullptr);
        exports.shareFolder(folder);
        imports.shareFolder(folder);
        int told = 0;
        exports.setFolderChanged([&] { ++told; });
        imports.setFolderChanged([&] { ++told; });

        QFileDialog dialog;
        imports.configureImport(dialog);
        QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(first.path()).canonicalPath());

        answerNextFileDialog(second.filePath("a.gpl"), "GIMP palette (*.gpl)");
        QVERIFY(exports.chooseExportFile("Palettes"));
        // One change of folder calls back once in total across both choosers.
        QCOMPARE(told, 1);
        QCOMPARE(imports.lastFolder(), QDir(second.path()).absolutePath());
        QFileDialog next;
        imports.configureImport(next);
        QCOMPARE(QDir(next.directory()).canonicalPath(), QDir(second.path()).canonicalPath());

        // The second file is in the same folder, so nothing is told again.
        answerNextFileDialog(second.filePath("b.gpl"), "GIMP palette (*.gpl)");
        QVERIFY(exports.chooseExportFile("Palettes"));
        QCOMPARE(told, 1);
    }
};

QTEST_MAIN(TestPaletteFileChooser)
#include "test_palettefilechooser.moc"
