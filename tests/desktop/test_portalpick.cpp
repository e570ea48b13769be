// The eyedropper where the screen cannot be read: the desktop portal's color
// picker on a private session bus, served by a portal of the test's own
// (portal_fixture), answers in its place.
#include "PrivateBus.h"
#include "desktop/PortalColorPicker.h"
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
using huevane::test::Portal;

namespace {

// The main window, shown, as the eyedropper's own tests keep it.
struct ShownMainWindow : huevane::test::FakeMainWindow {
    ShownMainWindow() { window.show(); }
};

// An eyedropper dialog on a screen that refuses its pixels, with the portal
// as its desktop picker.
struct UnreadableScreen {
    FakeScreen fake;
    TOKBottomDlg dialog;
    PortalColorPicker* portal = new PortalColorPicker;

    UnreadableScreen() {
        ScreenAccess refusing = fake.access();
        refusing.captureRect = [](const QRect&) -> QImage {
            throw Error(QStringLiteral("The screen cannot be read"));
        };
        dialog.Frame21->setScreenAccess(refusing);
        dialog.setDesktopPicker(portal);
    }
};

} // namespace

class TestPortalPick : public QObject {
    Q_OBJECT
private slots:
    void pickedColorGoesTheMagnifiersWay() {
        Portal portal({"pick", "1E5AC8"});
        QVERIFY(portal.ready());
        ShownMainWindow main;
        UnreadableScreen screen;
        bool hiddenWhilePicking = false;
        QTimer::singleShot(0, &screen.dialog,
                           [&] { hiddenWhilePicking = !main.window.isVisible(); });

        N1Click(screen.dialog, main.window, main.callbacks());
        QVERIFY(hiddenWhilePicking);
        QCOMPARE(main.log, (QStringList{"stop sync", "add 1E5AC8", "set 1E5AC8", "start sync"}));
        QCOMPARE(main.history, (QStringList{"1E5AC8", "3366FF"}));
        QCOMPARE(main.wheelCode, QStringLiteral("1E5AC8"));
        QVERIFY(main.window.isVisible());
        QVERIFY(!screen.dialog.isVisible());
        // The magnifier never ran on the screen that cannot be read.
        QVERIFY(!screen.dialog.Frame21->Timer1->isActive());
    }

    void cancelChangesNothing() {
        Portal portal({"cancel"});
        QVERIFY(portal.ready());
        ShownMainWindow main;
        UnreadableScreen screen;
        N1Click(screen.dialog, main.window, main.callbacks());
        QCOMPARE(main.log, (QStringList{"stop sync", "start sync"}));
        QCOMPARE(main.history, QStringList{"3366FF"});
        QCOMPARE(main.wheelCode, QStringLiteral("3366FF"));
        QVERIFY(main.window.isVisible());
        QVERIFY(main.syncTimerOn);
    }

    void closingTheDialogCancelsTheRequest() {
        Portal portal({"silent"});
        QVERIFY(portal.ready());
        ShownMainWindow main;
        UnreadableScreen screen;
        // The user gives up with Esc while the picker says nothing.
        QTimer::singleShot(300, &screen.dialog,
                           [&] { QTest::keyClick(&screen.dialog, Qt::Key_Escape); });
        N1Click(screen.dialog, main.window, main.callbacks());
        QCOMPARE(main.log, (QStringList{"stop sync", "start sync"}));
        QCOMPARE(main.history, QStringList{"3366FF"});
        QVERIFY(portal.closed().startsWith("closed /org/freedesktop/portal/desktop/request/"));
    }

    void noAnswerGivesOneMessage_data() {
        QTest::addColumn<QStringList>("portal");
        QTest::newRow("no portal on the bus") << QStringList{};
        QTest::newRow("a portal that never answers") << QStringList{"silent"};
    }
    void noAnswerGivesOneMessage() {
        QFETCH(QStringList, portal);
        std::unique_ptr<Portal> running;
        if (!portal.isEmpty()) {
            running = std::make_unique<Portal>(portal);
            QVERIFY(running->ready());
        }
        ShownMainWindow main;
        UnreadableScreen screen;
        screen.portal->setTimeout(500);
        QString message;
        try {
            N1Click(screen.dialog, main.window, main.callbacks());
        } catch (const Error& error) {
            message = QString::fromStdString(error.what());
        }
        QCOMPARE(message, noColorPickerMessage);
        QCOMPARE(main.log, (QStringList{"stop sync", "start sync"}));
        QCOMPARE(main.history, QStringList{"3366FF"});
        QVERIFY(main.window.isVisible());
        QVERIFY(!screen.dialog.isVisible());
        if (running)
            QVERIFY(running->closed().startsWith("closed "));
    }

    // A readable screen keeps the magnifier, portal or not.
    void readableScreenKeepsTheMagnifier() {
        Portal portal({"pick", "1E5AC8"});
        QVERIFY(portal.ready());
        ShownMainWindow main;
        TOKBottomDlg dialog;
        FakeScreen screen;
        dialog.Frame21->setScreenAccess(screen.access());
        dialog.setDesktopPicker(new PortalColorPicker);
        QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
        N1Click(dialog, main.window, main.callbacks());
        QCOMPARE(main.history.first(), QStringLiteral("000000"));
    }
};

int main(int argc, char* argv[]) {
    return huevane::test::runOnPrivateBus<TestPortalPick, QApplication>(argc, argv);
}

#include "test_portalpick.moc"
