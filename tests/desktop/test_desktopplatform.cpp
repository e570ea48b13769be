#include "desktop/DesktopPlatform.h"
#include "desktop/PortalColorPicker.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace huevane;

class TestDesktopPlatform : public QObject {
    Q_OBJECT

private slots:
    // What the program takes each of Qt's platform plugins for. Wayland's are
    // also named for the graphics they draw with; before the application
    // object exists the name is empty.
    void platformsByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tellsPositions");
        QTest::addColumn<bool>("screenOpen");
        QTest::newRow("X11") << "xcb" << true << true;
        QTest::newRow("Wayland") << "wayland" << false << false;
        QTest::newRow("Wayland over EGL") << "wayland-egl" << false << false;
        QTest::newRow("offscreen") << "offscreen" << true << true;
        QTest::newRow("no name yet") << "" << true << true;
    }
    void platformsByName() {
        QFETCH(QString, name);
        QFETCH(bool, tellsPositions);
        QFETCH(bool, screenOpen);
        const DesktopPlatform& platform = platformNamed(name);
        QCOMPARE(platform.tellsWindowPositions(), tellsPositions);
        QCOMPARE(platform.screenOpenToClients(), screenOpen);
        // Where the screen stays closed, every platform has the portal to ask.
        const std::unique_ptr<DesktopColorPicker> picker(platform.makeColorPicker());
        QVERIFY(qobject_cast<PortalColorPicker*>(picker.get()));
    }

    // The program's platform is the one Qt runs. Offscreen no window manager
    // reports a frame, and X11's way of reading it finds no X server there
    // either; the magnifier reads the primary screen through Qt.
    void offscreenTellsNoFrameAndReadsThePrimaryScreen() {
        QCOMPARE(&desktopPlatform(), &platformNamed(QGuiApplication::platformName()));
        QWindow window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(desktopPlatform().frameExtents(&window), std::nullopt);
        QCOMPARE(platformNamed("xcb").frameExtents(&window), std::nullopt);
        const QRect primary(QPoint(0, 0), QGuiApplication::primaryScreen()->geometry().size());
        QCOMPARE(desktopPlatform().screenAccess().screenRect(), primary);
        QCOMPARE(platformNamed("xcb").screenAccess().screenRect(), primary);
    }
};

QTEST_MAIN(TestDesktopPlatform)
#include "test_desktopplatform.moc"
