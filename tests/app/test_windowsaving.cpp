#include "FakePages.h"
#include "FileDialogAnswer.h"
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/GridFile.h"
#include "pages/PageBridge.h"
#include "support/CoalescedSaver.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace huevane;
using namespace huevane::test;

namespace {

// The bytes of a grid's file as the close writes them.
QByteArray gridBytes(const ColorGrid& grid) {
    return gridFileBytes(GridCells{grid.columnCount(), grid.cells()});
}

CoalescedSaver& saverOf(TForm1& form) {
    return *form.findChild<CoalescedSaver*>();
}

} // namespace

// The history, the palettes and the settings reach their files shortly after
// each change, with the bytes the close writes, and only after a change.
class TestWindowSaving : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    QStringList& reports = errors.reports;

    static std::unique_ptr<TForm1> openWindow(const QString& folder) {
        auto form = std::make_unique<TForm1>(folder, fakePages());
        finishStartUp(*form);
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            return nullptr;
        return form;
    }

private slots:
    void init() { errors.install(); }

    void changesReachTheFilesBeforeAnyClose() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        auto form = openWindow(folder);
        QVERIFY(form);
        form->Timer1Timer();
        // A history color, a palette, a color the user gave a preview role.
        SetWheelColor(wheelPage(*form), "457b9d");
        form->Timer1Timer();
        paletteGrid(*form).setCellText(0, 0, "Brand");
        paletteGrid(*form).setCellText(1, 0, "457B9D");
        previewPage(*form).setRoleInputs({"BODY0"}, {"A8DADC"});
        form->Timer1Timer();
        form->Timer1Timer();

        const QString historyPath = folder + historyFileName;
        const QString palettePath = folder + paletteFileName;
        const QString settingsPath = settingsFileIn(folder);
        QTRY_COMPARE(readAll(historyPath), gridBytes(historyGrid(*form)));
        QVERIFY(readAll(historyPath).startsWith("\t457B9D\t\r\n"));
        QTRY_COMPARE(readAll(palettePath), gridBytes(paletteGrid(*form)));
        QTRY_VERIFY(readAll(settingsPath).contains("BODY0=A8DADC"));
        QVERIFY(!saverOf(*form).pending());

        // What the close writes is what was there already.
        const QByteArray history = readAll(historyPath);
        const QByteArray palette = readAll(palettePath);
        const QByteArray settings = readAll(settingsPath);
        QVERIFY(form->close());
        QCOMPARE(readAll(historyPath), history);
        QCOMPARE(readAll(palettePath), palette);
        QCOMPARE(readAll(settingsPath), settings);
        QVERIFY(reports.isEmpty());
    }

    // A window at rest writes nothing and runs no timer of its own for it.
    void nothingIsWrittenWhileNothingChanges() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        {
            auto first = openWindow(folder);
            QVERIFY(first);
            QVERIFY(first->close());
        }
        auto form = openWindow(folder);
        QVERIFY(form);
        for (int tick = 0; tick < 3; ++tick)
            form->Timer1Timer();
        QTRY_VERIFY(!saverOf(*form).pending());
        const QStringList names = QDir(folder).entryList(QDir::Files);
        QTest::qWait(CoalescedSaver::defaultDelayMs);
        QVERIFY(!saverOf(*form).pending());
        QCOMPARE(QDir(folder).entryList(QDir::Files), names);
    }

    // A failed write shows in the window once, not in a message box; the next
    // change tries again, and a write that succeeds clears it.
    void aFailedWriteIsShownInTheWindowUntilOneSucceeds() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        auto form = openWindow(folder);
        QVERIFY(form);
        const QString historyPath = folder + historyFileName;
        // A folder where the history file goes cannot be replaced by a file.
        QVERIFY(QDir().mkdir(historyPath));
        auto* label = part<QLabel>(*form, "SaveFailureLabel1");
        QVERIFY(label);
        QVERIFY(!label->isVisible());

        historyGrid(*form).setCellText(1, 0, "111111");
        QTRY_VERIFY(label->isVisible());
        QVERIFY(label->text().contains(historyPath));
        QVERIFY(label->text().startsWith("Your work could not be saved: "));
        QVERIFY(reports.isEmpty());
        QVERIFY(!saverOf(*form).pending());

        QVERIFY(QDir().rmdir(historyPath));
        paletteGrid(*form).setCellText(0, 0, "Other");
        QTRY_VERIFY(!label->isVisible());
        QCOMPARE(readAll(historyPath), gridBytes(historyGrid(*form)));
        QVERIFY(reports.isEmpty());
    }

    // The palette file dialogs open where the last one was used, in this
    // start and the next.
    void theDialogsFolderIsKeptForTheNextStart() {
        QTemporaryDir dir;
        QTemporaryDir stored;
        QTemporaryDir used;
        const QString folder = dir.path() + "/";
        writeAll(settingsFileIn(folder),
                 "[FileDialogs]\r\nLastFolder=" + stored.path().toUtf8() + "\r\n");
        auto form = std::make_unique<TForm1>(folder, fakePages({.inform = [](const QString&) {}}));
        finishStartUp(*form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));

        QString opensIn;
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                opensIn = dialog->directory().absolutePath();
                dialog->reject();
            }
        });
        action(*form, "ImportPalettes1").trigger();
        QCOMPARE(opensIn, QDir(stored.path()).absolutePath());

        const QString palette = used.filePath("brand.gpl");
        writeAll(palette, "GIMP Palette\nName: Brand\n69 123 157 Blue\n");
        answerNextFileDialog(palette);
        action(*form, "ImportPalettes1").trigger();
        QCOMPARE(paletteGrid(*form).cells().constLast().value(1), QString("457B9D"));
        QTRY_VERIFY(readAll(folder + paletteFileName).contains("\t457B9D\t"));
        // Kept before any close, in the settings file's last section.
        const QByteArray usedLine =
            "[FileDialogs]\r\nLastFolder=" + QDir(used.path()).absolutePath().toUtf8() + "\r\n";
        QTRY_VERIFY(readAll(settingsFileIn(folder)).contains(usedLine));
        QVERIFY(form->close());
        QVERIFY(readAll(settingsFileIn(folder)).contains(usedLine));
    }

    // Ctrl+Q closes as the title bar's button does: the files are written.
    void quitClosesAndWritesTheFiles() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        auto form = openWindow(folder);
        QVERIFY(form);
        QAction& quit = action(*form, "Quit1");
        QCOMPARE(quit.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(quit.text(), QString("Quit"));
        historyGrid(*form).setCellText(1, 0, "222222");
        QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
        QCOMPARE(readAll(folder + historyFileName), gridBytes(historyGrid(*form)));
        QVERIFY(QFileInfo::exists(settingsFileIn(folder)));
        QVERIFY(!saverOf(*form).pending());
    }
};

QTEST_MAIN(TestWindowSaving)
#include "test_windowsaving.moc"
