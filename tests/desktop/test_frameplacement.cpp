#include "desktop/DesktopPlatform.h"
#include "desktop/FramePlacement.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace huevane;

namespace {

// A platform whose window manager reports the frame the test gives a shown
// window, as an X11 window manager does some time after the window maps; or,
// like a Wayland compositor, tells no position.
struct FramingPlatform : DesktopPlatform {
    QMargins frame;
    bool positionsTold = true;
    bool enlarged = false;

    bool tellsWindowPositions() const override { return positionsTold; }
    bool enlargedByWindowManager(const QWindow*) const override { return enlarged; }
    std::optional<QMargins> frameExtents(const QWindow* window) const override {
        if (!window || !window->isVisible() || frame.isNull())
            return std::nullopt;
        return frame;
    }
};

constexpr QRect asked{100, 80, 400, 300};
constexpr QMargins titleBar{4, 22, 4, 4};
constexpr QMargins thinnerTitleBar{2, 18, 2, 2};

} // namespace

class TestFramePlacement : public QObject {
    Q_OBJECT

    FramingPlatform platform;

    // Shows the window placed at the bounds asked for, then lets the window
    // manager give it its frame.
    static void showFramed(QWidget& window, FramePlacement& placement, FramingPlatform& platform,
                           QMargins frame) {
        placement.setOuterBounds(asked);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        platform.frame = frame;
        placement.placeAgainForFrame();
    }

private slots:
    void init() {
        platform.frame = {};
        platform.positionsTold = true;
        platform.enlarged = false;
    }

    // The frame comes after the window maps and changes later: each time the
    // client area moves so that the outer bounds stay the ones asked for.
    void lateFrameKeepsTheOuterBounds() {
        QWidget window;
        FramePlacement placement(window, platform);
        showFramed(window, placement, platform, titleBar);
        QCOMPARE(window.geometry(), asked.marginsRemoved(titleBar));
        QCOMPARE(placement.outerBounds(), asked);
        QCOMPARE(placement.placedFrame(), titleBar);

        platform.frame = thinnerTitleBar;
        placement.placeAgainForFrame();
        QCOMPARE(window.geometry(), asked.marginsRemoved(thinnerTitleBar));
        QCOMPARE(placement.outerBounds(), asked);
    }

    // A window the user has moved stays where it is when its frame changes,
    // and its outer bounds are the ones the system reports.
    void movedWindowStaysWhereTheUserPutIt() {
        QWidget window;
        FramePlacement placement(window, platform);
        showFramed(window, placement, platform, titleBar);
        window.move(window.pos() + QPoint(60, 40));
        QTRY_COMPARE(window.geometry().topLeft(),
                     asked.marginsRemoved(titleBar).topLeft() + QPoint(60, 40));
        const QRect moved = window.geometry();

        platform.frame = thinnerTitleBar;
        placement.placeAgainForFrame();
        QCOMPARE(window.geometry(), moved);
        QCOMPARE(placement.outerBounds(), moved.marginsAdded(thinnerTitleBar));
        QCOMPARE(placement.placedFrame(), thinnerTitleBar);
    }

    // A maximize changes the frame before Qt has seen the new size: the window
    // manager's word counts, and the window is not put back.
    void maximizedWindowIsNotPutBack() {
        QWidget window;
        FramePlacement placement(window, platform);
        showFramed(window, placement, platform, titleBar);
        const QRect placed = window.geometry();
        platform.enlarged = true;
        platform.frame = thinnerTitleBar;
        placement.placeAgainForFrame();
        QCOMPARE(window.geometry(), placed);
        // Back to normal, where the window manager put it: it stays there.
        platform.enlarged = false;
        platform.frame = titleBar;
        window.move(window.pos() + QPoint(0, 30));
        QTRY_VERIFY(window.geometry() != placed);
        const QRect restored = window.geometry();
        platform.frame = thinnerTitleBar;
        placement.placeAgainForFrame();
        QCOMPARE(window.geometry(), restored);
    }

    // Where the platform tells no position, the one asked for is kept: when
    // the compositor puts the window elsewhere, where it still counts as
    // placed when its frame changes, and after the user resized it.
    void untoldPositionIsTheOneAskedFor() {
        platform.positionsTold = false;
        QWidget window;
        FramePlacement placement(window, platform);
        showFramed(window, placement, platform, titleBar);
        window.move(window.pos() + QPoint(200, 100));
        QTRY_VERIFY(window.geometry().topLeft() != asked.marginsRemoved(titleBar).topLeft());
        QCOMPARE(placement.outerBounds(), asked);

        platform.frame = thinnerTitleBar;
        placement.placeAgainForFrame();
        QCOMPARE(window.size(), asked.marginsRemoved(thinnerTitleBar).size());
        QCOMPARE(placement.outerBounds(), asked);

        window.resize(window.size() + QSize(50, 30));
        QTRY_COMPARE(window.size(), asked.marginsRemoved(thinnerTitleBar).size() + QSize(50, 30));
        QCOMPARE(placement.outerBounds(), QRect(asked.topLeft(), asked.size() + QSize(50, 30)));
    }
};

QTEST_MAIN(TestFramePlacement)
#include "test_frameplacement.moc"
