// The window's start-up in two parts: everything that needs no page first, the
// pages once the window shows. Between the two the window is up and its
// commands leave the pages alone.
#include "FakePages.h"
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "collections/GridFile.h"
#include "exchange/PaletteTransfer.h"
#include "pages/HtmlExport.h"
#include "pages/PageArea.h"
#include "pages/PageBridge.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace huevane;
using namespace huevane::test;

namespace {

const QByteArray storedSettings = "[DefColors]\r\nBODY0=102030\r\nHEADER0=0A0B0C\r\n"
                                  "[SaveDialog1]\r\nFileName=export.html\r\n"
                                  "[Str]\r\nLangFile=Full.lng\r\n";
const QByteArray storedHistory = "\tFF0000\t\r\n\t00FF00\t\r\n";
const QByteArray storedPalette =
    "Mine\t123456\tE54C00\tFFBE82\tFFFFFF\t000000\tFFFFFF\tB33300\tB33300\t000000\t\r\n";

// A program folder holding the files of an earlier run; `stored` leaves out
// the files a first start does not find.
void writeStoredFiles(const QString& folder, bool stored) {
    QVERIFY(QFile::copy(QString(HUEVANE_FIXTURES) + "/languages/Full.lng", folder + "Full.lng"));
    if (!stored)
        return;
    writeAll(settingsFileIn(folder), storedSettings);
    writeAll(folder + historyFileName, storedHistory);
    writeAll(folder + paletteFileName, storedPalette);
}

QStringList storedFiles(const QString& folder) {
    return {settingsFileIn(folder), folder + historyFileName, folder + paletteFileName};
}

bool pagesMade(TForm1& form) {
    return form.findChild<QWidget*>("EmbeddedWB1") || form.findChild<QWidget*>("EmbeddedWB2");
}

// File dialogs that count the times they were asked, and cancel.
class CountingDialog : public ExportFileDialog, public PaletteFileDialog {
public:
    int asked = 0;
    std::optional<QString> chooseFileName() override {
        ++asked;
        return std::nullopt;
    }
    std::optional<ChosenExportFile> chooseExportFile(const QString&) override {
        ++asked;
        return std::nullopt;
    }
    std::optional<QStringList> chooseImportFiles(const QString&) override {
        ++asked;
        return std::nullopt;
    }
};

} // namespace

class TestWindowStartUp : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    QStringList& reports = errors.reports;

private slots:
    void init() { errors.install(); }

    // A close before the pages are there stores every file byte for byte as
    // a close after start-up does; the preview colors are the ones read.
    void closeBeforeThePagesStoresAsAfterStartUp_data() {
        QTest::addColumn<bool>("stored");
        QTest::newRow("files of an earlier run") << true;
        QTest::newRow("first start") << false;
    }
    void closeBeforeThePagesStoresAsAfterStartUp() {
        QFETCH(bool, stored);
        QTemporaryDir pending;
        QTemporaryDir started;
        const QString pendingFolder = pending.path() + "/";
        const QString startedFolder = started.path() + "/";
        writeStoredFiles(pendingFolder, stored);
        writeStoredFiles(startedFolder, stored);
        {
            HeldPages held;
            TForm1 form(pendingFolder, held.seams());
            QVERIFY(held.pending());
            QVERIFY(!form.pagesShown());
            QVERIFY(form.FormClose());
        }
        {
            TForm1 form(startedFolder, fakePages());
            finishStartUp(form);
            QVERIFY(form.pagesShown());
            QVERIFY(form.FormClose());
        }
        const QStringList pendingFiles = storedFiles(pendingFolder);
        const QStringList startedFiles = storedFiles(startedFolder);
        for (int i = 0; i < pendingFiles.size(); ++i) {
            QVERIFY(!readAll(startedFiles[i]).isEmpty());
            QCOMPARE(readAll(pendingFiles[i]), readAll(startedFiles[i]));
        }
        if (stored)
            QVERIFY(readAll(settingsFileIn(pendingFolder)).contains("BODY0=102030"));
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    }

    // Until the pages are written each area is a panel in the page's own
    // background: the wheel's body and the preview's BODY0 as read.
    void pageAreasShowTheBackgroundsUntilThePages() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        writeStoredFiles(folder, true);
        HeldPages held;
        TForm1 form(folder, held.seams());
        auto* wheelArea = part<PageArea>(form, "WheelPageArea");
        auto* previewArea = part<PageArea>(form, "PreviewPageArea");
        QVERIFY(wheelArea->covered() && previewArea->covered());
        QCOMPARE(wheelArea->background(), QColor(0xfc, 0xfc, 0xf9));
        QCOMPARE(previewArea->background(), QColor(0x10, 0x20, 0x30));
        QVERIFY(!pagesMade(form));

        held.start();
        QVERIFY(form.pagesShown());
        QVERIFY(!wheelArea->covered() && !previewArea->covered());
        QCOMPARE(fakeWheel(form).parentWidget(), wheelArea);
        QCOMPARE(fakePreview(form).parentWidget(), previewArea);
        QCOMPARE(fakePreview(form).value("BODY0"), QString("102030"));
        QVERIFY(reports.isEmpty());
    }

    // Commands that need a page, before the pages: no failure and no report,
    // and no page made early. What they change of the window's own state
    // reaches the pages when these are written; the sync tick then gives the
    // history the wheel's start color.
    void pageCommandsWaitForThePages() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        writeStoredFiles(folder, true);
        // No language yet: the switch below brings the first one.
        writeAll(settingsFileIn(folder), QByteArray(storedSettings).replace("Full.lng", ""));
        CountingDialog dialogs;
        HeldPages held;
        TForm1 form(folder, held.seams({.exportDialog = &dialogs, .paletteDialog = &dialogs}));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        form.Timer1Timer();
        form.Timer2Timer();
        form.Timer4Timer();
        paletteGrid(form).selectCell(1, 0);
        part<QMenu>(form, "PopupMenu1")->findChild<QAction*>("Changethiscolor1")->trigger();
        part<QMenu>(form, "PopupMenu1")->findChild<QAction*>("Setpalette1")->trigger();
        emit historyGrid(form).fixedCellPressed(0);
        action(form, "Save1").trigger();
        action(form, "ExportWheel1").trigger();
        action(form, "ExportPreview1").trigger();
        QAction* full = nullptr;
        for (QAction* item : part<QMenu>(form, "language1")->actions())
            if (item->text() == "Full")
                full = item;
        QVERIFY(full);
        full->trigger();
        QCOMPARE(form.currentLangFile(), QString("Full.lng"));

        QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
        QVERIFY(!pagesMade(form));
        QCOMPARE(dialogs.asked, 0);
        QCOMPARE(historyCodes(form), QStringList({"FF0000", "00FF00"}));
        QCOMPARE(paletteGrid(form).cellText(1, 0), QString("123456"));

        held.start();
        QVERIFY(form.pagesShown());
        // The palette sent to the preview and the language's texts are there.
        QCOMPARE(fakePreview(form).value("BODY0"), QString("123456"));
        QVERIFY(fakePreview(form).document.contains("Sag"));
        form.Timer1Timer();
        QCOMPARE(historyCodes(form).value(0), QString(wheelStartColor));
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    }

    // A broken file is reported once, after the window has started its pages,
    // not before.
    void startUpFailureIsReportedOnceWithThePages() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        writeAll(folder + historyFileName, "\tFF0000\t\r\n\tGG0000\t\r\n");
        HeldPages held;
        TForm1 form(folder, held.seams());
        QVERIFY(reports.isEmpty());
        held.start();
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].endsWith("is not a valid integer value"), qPrintable(reports[0]));
    }

    // A window closed before its pages start never makes them: the web
    // engine would start for a window that is gone.
    void closedWindowStartsNoPages() {
        QTemporaryDir dir;
        HeldPages held;
        TForm1 form(dir.path() + "/", held.seams());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(form.close());
        held.start();
        QVERIFY(!form.pagesShown());
        QVERIFY(!pagesMade(form));
        QVERIFY(reports.isEmpty());
    }

    // Left to itself, the window starts its pages from the event loop once it
    // is first exposed, and only then.
    void pagesStartOnceTheWindowIsExposed() {
        QTemporaryDir dir;
        WindowSeams seams = fakePages();
        seams.startPages = {};
        TForm1 form(dir.path() + "/", seams);
        QCoreApplication::processEvents();
        QVERIFY(!form.pagesShown());
        QVERIFY(!pagesMade(form));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(form.pagesShown());
        QCOMPARE(GetWheelColor(wheelPage(form)), QString(wheelStartColor));
        QVERIFY(reports.isEmpty());
    }
};

QTEST_MAIN(TestWindowStartUp)
#include "test_windowstartup.moc"
