// The main window's eyedropper where the screen cannot be read: the desktop
// portal's color picker, served by a portal of the test's own on a private
// session bus, answers in its place.
#include "FakePages.h"
#include "PrivateBus.h"
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/Unit1.h"
#include "eyedropper/EyedropperCommand.h"
#include "eyedropper/FakeScreen.h"
#include "eyedropper/PipetkaForm.h"
#include "eyedropper/PipetkaFrame.h"
#include "pages/PageBridge.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;
using namespace huevane::test;

namespace {

// The window's eyedropper dialog, made to see a screen that refuses its pixels.
TOKBottomDlg& onUnreadableScreen(FakeScreen& fake) {
    TOKBottomDlg* dialog = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("OKBottomDlg"))
            dialog = static_cast<TOKBottomDlg*>(window);
    ScreenAccess refusing = fake.access();
    refusing.captureRect = [](const QRect&) -> QImage {
        throw Error(QStringLiteral("The screen cannot be read"));
    };
    dialog->Frame21->setScreenAccess(refusing);
    return *dialog;
}

} // namespace

class TestWindowPortal : public QObject {
    Q_OBJECT

    ErrorRecorder errors;

    // Starts the window in a folder of its own, runs the eyedropper once
    // with the portal answering as told, closes the window and returns the
    // history file it wrote.
    QByteArray pickAndClose(const QStringList& answer, QStringList& wheelAndHistory) {
        std::unique_ptr<Portal> portal;
        if (!answer.isEmpty()) {
            portal = std::make_unique<Portal>(answer);
            if (!portal->ready())
                return "no portal";
        }
        QTemporaryDir dir;
        {
            TForm1 form(dir.path() + "/", fakePages());
            finishStartUp(form);
            form.show();
            if (!QTest::qWaitForWindowExposed(&form))
                return "not shown";
            form.Timer1Timer();
            FakeScreen fake;
            onUnreadableScreen(fake);
            action(form, "N1").trigger();
            wheelAndHistory = QStringList{GetWheelColor(wheelPage(form))} + historyCodes(form);
            if (!form.isVisible() || !timer(form, "Timer1").isActive())
                return "window hidden or sync stopped";
            form.close();
        }
        return readAll(dir.filePath(QStringLiteral("huevane_history.ini")));
    }

private slots:
    void init() { errors.install(); }

    void pickedColorComesFirst() {
        QStringList state;
        QCOMPARE(pickAndClose({"pick", "1E5AC8"}, state), "\t1E5AC8\t\r\n\t3366FF\t\r\n");
        QCOMPARE(state, (QStringList{"1E5AC8", "1E5AC8", "3366FF"}));
        QVERIFY(errors.reports.isEmpty());
    }

    void cancelChangesNothing() {
        QStringList state;
        QCOMPARE(pickAndClose({"cancel"}, state), "\t3366FF\t\r\n");
        QCOMPARE(state, (QStringList{"3366FF", "3366FF"}));
        QVERIFY(errors.reports.isEmpty());
    }

    void noPortalGivesOneMessage() {
        QStringList state;
        QCOMPARE(pickAndClose({}, state), "\t3366FF\t\r\n");
        QCOMPARE(state, (QStringList{"3366FF", "3366FF"}));
        QCOMPARE(errors.reports, QStringList{noColorPickerMessage});
    }
};

int main(int argc, char* argv[]) {
    return runOnPrivateBus<TestWindowPortal, QApplication>(argc, argv);
}

#include "test_windowportal.moc"
