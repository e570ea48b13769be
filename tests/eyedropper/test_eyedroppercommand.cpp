/*
 * Drives the eyedropper command N1Click with a fake main window and a fake screen. Each test
 * schedules an action for the moment the dialog is open, then checks the log of callback calls,
 * the wheel color, the history and whether the sync timer ended up on. The expected order is stop
 * sync, main window hidden while the dialog shows, add the picked color to history, set it on the
 * wheel, start sync.
 */
#include "eyedropper/EyedropperCommand.h"
#include "eyedropper/FakeMainWindow.h"
#include "eyedropper/FakeScreen.h"
#include "eyedropper/PipetkaForm.h"
#include "eyedropper/PipetkaFrame.h"
#include "support/Error.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace huevane;
using huevane::test::FakeMainWindow;

namespace {

// Runs an action once the modal dialog is open, noting what the main window looked like then.
void whileOpen(TOKBottomDlg& dialog, FakeMainWindow& main, std::function<void()> action) {
    // A zero timer fires only once an event loop runs, which is the dialog's own loop, so the
    // action sees the dialog open and the main window as N1Click left it.
    QTimer::singleShot(0, &dialog, [&dialog, &main, action] {
        main.log << QStringLiteral("open: main %1, dialog %2")
                        .arg(main.window.isVisible() ? "shown" : "hidden")
                        .arg(dialog.isVisible() ? "shown" : "hidden");
        action();
    });
}

} // namespace

class TestEyedropperCommand : public QObject {
    Q_OBJECT
private slots:
    // Each test starts from a 16 x 16 capture area, whatever an earlier test left in these
    // globals.
    void init() {
        CaptureWidth = 16;
        CaptureHeight = 16;
    }

    void closedBeforeTheFirstTickYieldsBlack() {
        FakeMainWindow main;
        main.window.show();
        TOKBottomDlg dialog;
        FakeScreen screen;
        dialog.Frame21->setScreenAccess(screen.access());
        whileOpen(dialog, main, [&] { dialog.close(); });

        N1Click(dialog, main.window, main.callbacks());
        // Closing before any capture tick picks black, and the screen is never read.
        QVERIFY(screen.captured.isEmpty());
        const QStringList expected{"stop sync", "open: main hidden, dialog shown", "add 000000",
                                   "set 000000", "start sync"};
        QCOMPARE(main.log, expected);
        QVERIFY(main.window.isVisible());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(main.wheelCode, QStringLiteral("000000"));
        QCOMPARE(main.history, (QStringList{"000000", "3366FF"}));
    }

    void escAfterTheCaptionChangedPicksTheColorUnderThePointer() {
        FakeMainWindow main;
        main.window.show();
        TOKBottomDlg dialog;
        FakeScreen screen;
        screen.pointer = {300, 200};
        dialog.Frame21->setScreenAccess(screen.access());
        QTimer pressEscWhenCaptionChanges;
        // Polls every 10 ms and presses Esc only once the caption differs from its opening text,
        // which shows a pick has taken place.
        connect(&pressEscWhenCaptionChanges, &QTimer::timeout, &dialog, [&] {
            // The next round tries again while no widget has the focus yet.
            QWidget* focused = QApplication::focusWidget();
            if (focused && dialog.windowTitle() != QStringLiteral("Пипетка"))
                QTest::keyClick(focused, Qt::Key_Escape);
        });
        whileOpen(dialog, main, [&] { pressEscWhenCaptionChanges.start(10); });

        N1Click(dialog, main.window, main.callbacks());
        // The expected code is the fake pixel at 300, 200: red 300 mod 256 = 44, green 200, blue
        // 77.
        const QString code = ColorToCode(FakeScreen::colorAt(screen.pointer));
        QCOMPARE(main.wheelCode, code);
        QCOMPARE(main.history.first(), code);
        QCOMPARE(main.log.mid(main.log.size() - 3),
                 (QStringList{"add " + code, "set " + code, "start sync"}));
        QVERIFY(main.syncTimerOn);

        // A second opening without a tick delivers the color of the first.
        main.log.clear();
        whileOpen(dialog, main, [&] { dialog.close(); });
        N1Click(dialog, main.window, main.callbacks());
        QVERIFY(main.log.contains("add " + code));
        // The color is added again yet appears once in the history.
        QCOMPARE(main.history.count(code), 1);
    }

    void failingSetWheelColorLeavesTheSyncTimerOff() {
        FakeMainWindow main;
        main.window.show();
        // With failSetWheelColor set, the set call throws Error; the exception leaves N1Click
        // after the main window is shown again, but before start sync runs.
        main.failSetWheelColor = 1;
        TOKBottomDlg dialog;
        FakeScreen screen;
        dialog.Frame21->setScreenAccess(screen.access());
        whileOpen(dialog, main, [&] { dialog.close(); });
        QVERIFY_THROWS_EXCEPTION(Error, N1Click(dialog, main.window, main.callbacks()));
        QVERIFY(main.window.isVisible());
        QVERIFY(!main.syncTimerOn);
        QCOMPARE(main.log.last(), QStringLiteral("set 000000"));
    }
};

QTEST_MAIN(TestEyedropperCommand)
#include "test_eyedroppercommand.moc"
