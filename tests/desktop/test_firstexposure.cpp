#include "desktop/FirstExposure.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace huevane;

class TestFirstExposure : public QObject {
    Q_OBJECT

private slots:
    // Nothing before the window shows; once after its first exposure, from
    // the event loop; never again when it is hidden and shown anew.
    void runsOnceAfterTheFirstExposure() {
        QWindow window;
        window.resize(200, 100);
        int runs = 0;
        bool exposedWhenRun = false;
        whenFirstExposed(&window, &window, [&] {
            ++runs;
            exposedWhenRun = window.isExposed();
        });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(runs, 1);
        QVERIFY(exposedWhenRun);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    // A window exposed already is not waited for: the call still comes from
    // the event loop, not from inside whenFirstExposed.
    void exposedWindowRunsFromTheEventLoop() {
        QWindow window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int runs = 0;
        whenFirstExposed(&window, &window, [&] { ++runs; });
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
    }

    // The context gone before the window shows: nothing runs.
    void goneContextRunsNothing() {
        QWindow window;
        window.resize(200, 100);
        auto context = std::make_unique<QObject>();
        int runs = 0;
        whenFirstExposed(&window, context.get(), [&] { ++runs; });
        context.reset();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
    }
};

QTEST_MAIN(TestFirstExposure)
#include "test_firstexposure.moc"
