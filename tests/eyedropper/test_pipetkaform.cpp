/*
 * Drives the eyedropper dialog TOKBottomDlg as a widget, with a FakeScreen injected through the
 * frame's setScreenAccess so captures and pointer moves happen on a fake screen that records each
 * captured rect. Most tests open the dialog with openDialog, wait with QTRY until the frame's
 * timer has captured once, then send a key or close the dialog and check the picked color,
 * visibility, caption and the frame's timer. The frame's timer drives the magnifier, and its tag
 * reads 0 when disarmed. The dialog's own timer watches whether the program is still active,
 * through a check the test can replace.
 */
#include "eyedropper/FakeScreen.h"
#include "eyedropper/PipetkaForm.h"
#include "eyedropper/PipetkaFrame.h"
#include "eyedropper/Tag.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace huevane;

namespace {

// Shows the dialog without a modal loop and waits until it is active.
bool openDialog(TOKBottomDlg& dialog) {
    dialog.show();
    // Waits for activation rather than mere exposure, so the key clicks sent next reach the
    // dialog's focus widget.
    return QTest::qWaitForWindowActive(&dialog);
}

} // namespace

class TestPipetkaForm : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init before every test; the capture size is a global that the slider changes, so
    // each test starts again from 16 x 16.
    void init() {
        CaptureWidth = 16;
        CaptureHeight = 16;
    }

    void createdHiddenAndClosed() {
        TOKBottomDlg dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("OKBottomDlg"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Пипетка"));
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.windowFlags().testFlag(Qt::Tool));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // Closing it while the main window is hidden must not end the program.
        QVERIFY(!dialog.testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(dialog.cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(dialog.palette().color(QPalette::Window), toQColor(clBtnFace));
        QCOMPARE(dialog.Frame21->pos(), QPoint(0, 0));
        QCOMPARE(dialog.Timer1->interval(), 100);
        // The inactivity watch waits for the dialog to show.
        QVERIFY(!dialog.Timer1->isActive());
        QVERIFY(!dialog.Frame21->Timer1->isActive());
        // The tag on the frame's timer starts at 0, the disarmed value that later tests expect
        // again after closing.
        QCOMPARE(Tag(*dialog.Frame21->Timer1), 0);
        // Before any pick the picked color is clBlack.
        QCOMPARE(dialog.pickedColor(), clBlack);
    }

    void sizesItselfToTheFrame() {
        TOKBottomDlg dialog;
        QVERIFY(openDialog(dialog));
        // The dialog takes on the frame's 120 x 179, the size the frame tests check.
        QCOMPARE(dialog.size(), QSize(120, 179));
    }

    void openingStartsTheMagnifier() {
        TOKBottomDlg dialog;
        FakeScreen screen;
        dialog.Frame21->setScreenAccess(screen.access());
        QVERIFY(openDialog(dialog));
        QVERIFY(dialog.Frame21->Timer1->isActive());
        // The slider gets the focus, so keys in later tests go to it first.
        QCOMPARE(dialog.focusWidget(), dialog.Frame21->TrackBar1);
        const QString expected = " #" + ColorToCode(FakeScreen::colorAt(screen.pointer));
        // QTRY is needed because the caption changes only when the frame's timer ticks and reads
        // the pixel under the fake pointer.
        QTRY_COMPARE(dialog.windowTitle(), expected);
        // 16 x 16 comes from init, since the slider has not moved yet.
        QCOMPARE(screen.captured.first().size(), QSize(16, 16));
    }

    void keys_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc closes") << Qt::Key_Escape << true;
        QTest::newRow("a letter leaves it open") << Qt::Key_A << false;
    }
    // Any character key copies the last color read into the picked color.
    void keys() {
        QFETCH(Qt::Key, key);
        QFETCH(bool, closes);
        TOKBottomDlg dialog;
        FakeScreen screen;
        dialog.Frame21->setScreenAccess(screen.access());
        QVERIFY(openDialog(dialog));
        // Waits for one tick so that the last color read is the color under the pointer.
        QTRY_VERIFY(!screen.captured.isEmpty());
        QCOMPARE(dialog.pickedColor(), clBlack);
        QTest::keyClick(QApplication::focusWidget(), key);
        // Both keys copy the color, so the pick is made even when the key also closes the dialog.
        QCOMPARE(dialog.pickedColor(), FakeScreen::colorAt(screen.pointer));
        QCOMPARE(dialog.isVisible(), !closes);
        // Esc stops the magnifier along with the dialog; a letter leaves it running.
        QCOMPARE(dialog.Frame21->Timer1->isActive(), !closes);
    }

    void arrowKeysMoveThePointer_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPoint>("by");
        QTest::newRow("Left") << Qt::Key_Left << Qt::KeyboardModifiers() << QPoint(-1, 0);
        QTest::newRow("Right") << Qt::Key_Right << Qt::KeyboardModifiers() << QPoint(1, 0);
        QTest::newRow("Up") << Qt::Key_Up << Qt::KeyboardModifiers() << QPoint(0, -1);
        QTest::newRow("Down") << Qt::Key_Down << Qt::KeyboardModifiers() << QPoint(0, 1);
        QTest::newRow("Shift+Left")
            << Qt::Key_Left << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(-10, 0);
        QTest::newRow("Shift+Down")
            << Qt::Key_Down << Qt::KeyboardModifiers(Qt::ShiftModifier) << QPoint(0, 10);
    }
    // The pointer moves and the magnifier reads there at once; the slider stays.
    void arrowKeysMoveThePointer() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPoint, by);
        TOKBottomDlg dialog;
        FakeScreen screen;
        screen.pointer = {300, 200};
        dialog.Frame21->setScreenAccess(screen.access());
        QVERIFY(openDialog(dialog));
        QTRY_VERIFY(!screen.captured.isEmpty());
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCOMPARE(screen.pointer, QPoint(300, 200) + by);
        // Compared without QTRY: the key press itself reads the new pixel, with no tick awaited.
        QCOMPARE(dialog.Frame21->lastColorRead(), FakeScreen::colorAt(screen.pointer));
        // The arrow is handled by the dialog instead of moving the focused slider, which keeps its
        // 7.
        QCOMPARE(dialog.Frame21->TrackBar1->value(), 7);
        QVERIFY(dialog.isVisible());
    }

    void enterOrSpacePicksThePixelUnderThePointer_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Space") << Qt::Key_Space;
    }
    void enterOrSpacePicksThePixelUnderThePointer() {
        QFETCH(Qt::Key, key);
        TOKBottomDlg dialog;
        FakeScreen screen;
        dialog.Frame21->setScreenAccess(screen.access());
        QVERIFY(openDialog(dialog));
        QTRY_VERIFY(!screen.captured.isEmpty());
        // Moved by hand after the last tick: the pick reads the pixel now under it.
        screen.pointer += QPoint(3, 1);
        QTest::keyClick(QApplication::focusWidget(), key);
        QVERIFY(!dialog.isVisible());
        // The pick reads the pixel now under the pointer, not the color the last tick read.
        QCOMPARE(dialog.pickedColor(), FakeScreen::colorAt(screen.pointer));
        QVERIFY(!dialog.Frame21->Timer1->isActive());
    }

    // The dialog never covers the place the magnifier shows.
    void movesAwayFromThePointer() {
        TOKBottomDlg dialog;
        FakeScreen screen;
        dialog.Frame21->setScreenAccess(screen.access());
        QVERIFY(openDialog(dialog));
        // Just below it, where the magnifier's square would reach under it.
        const QPoint pointer = dialog.frameGeometry().bottomLeft() + QPoint(20, 10);
        QCursor::setPos(pointer);
        // Skipped where QCursor::setPos has no effect, since the dialog would then have no reason
        // to move.
        if (QCursor::pos() != pointer)
            QSKIP("this platform does not move the pointer");
        // QTRY because the move happens on a later tick; 40 is the same margin
        // placeAwayFromPointer keeps in the geometry tests.
        QTRY_VERIFY(!dialog.frameGeometry().adjusted(-40, -40, 40, 40).contains(pointer));
        // After the move the dialog still lies whole on the available area of its screen.
        QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    }

    void closingStopsTheMagnifierAndKeepsTheColor() {
        TOKBottomDlg dialog;
        FakeScreen screen;
        dialog.Frame21->setScreenAccess(screen.access());
        QVERIFY(openDialog(dialog));
        QTRY_VERIFY(!screen.captured.isEmpty());
        dialog.close();
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.Frame21->Timer1->isActive());
        // Closing disarms the capture by setting the tag back to 0.
        QCOMPARE(Tag(*dialog.Frame21->Timer1), 0);
        QCOMPARE(dialog.pickedColor(), FakeScreen::colorAt(screen.pointer));
        // The caption keeps the last code.
        QCOMPARE(dialog.windowTitle(), " #" + ColorToCode(FakeScreen::colorAt(screen.pointer)));
    }

    void closesWhenTheProgramIsNoLongerActive() {
        TOKBottomDlg dialog;
        FakeScreen screen;
        dialog.Frame21->setScreenAccess(screen.access());
        bool active = true;
        // Replaces the active check with one the test controls, so no real change of focus is
        // needed.
        dialog.setApplicationActiveCheck([&] { return active; });
        QVERIFY(openDialog(dialog));
        QVERIFY(dialog.Timer1->isActive());
        QTRY_VERIFY(!screen.captured.isEmpty());
        QElapsedTimer clock;
        clock.start();
        active = false;
        // The dialog's timer, 100 ms apart, is the inactivity watch; 1000 ms bounds how long the
        // close may take, and the time taken is logged.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 1000);
        qInfo("closed %lld ms after the program turned inactive", clock.elapsed());
        // Closing this way still keeps the last color read as the pick.
        QCOMPARE(dialog.pickedColor(), FakeScreen::colorAt(screen.pointer));

        // The watch rests while the dialog is hidden; a change of the
        // application's state then changes nothing.
        QVERIFY(!dialog.Timer1->isActive());
        const TColor picked = dialog.pickedColor();
        const int closedTag = Tag(*dialog.Frame21->Timer1);
        // A real state-change signal, sent by hand while the dialog is hidden, must not re-arm the
        // capture or change the pick.
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.Frame21->Timer1->isActive());
        QCOMPARE(Tag(*dialog.Frame21->Timer1), closedTag);
        QCOMPARE(dialog.pickedColor(), picked);

        // Shown again, the watch runs again.
        active = true;
        QVERIFY(openDialog(dialog));
        QVERIFY(dialog.Timer1->isActive());
    }

    void laterOpeningsReuseThePlace() {
        TOKBottomDlg dialog;
        FakeScreen screen;
        dialog.Frame21->setScreenAccess(screen.access());
        QVERIFY(openDialog(dialog));
        const QPoint centered = dialog.pos();
        dialog.windowHandle()->setFramePosition(QPoint(40, 30)); // as the user drags it
        // QTRY because the window system reports the new position later.
        QTRY_VERIFY(dialog.pos() != centered);
        const QPoint place = dialog.pos();
        dialog.close();
        QVERIFY(openDialog(dialog));
        // The second opening keeps the dragged place instead of choosing a new one.
        QCOMPARE(dialog.pos(), place);
    }
};

// QTEST_MAIN rather than the GUI-less variant, because the dialog needs a QApplication with real
// windows.
QTEST_MAIN(TestPipetkaForm)
#include "test_pipetkaform.moc"
