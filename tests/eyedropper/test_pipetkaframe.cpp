/*
 * Tests the magnifier frame TFrame2 on its own: its designed layout, how slider keys change the
 * global capture size, and what one tick of Timer1Timer does against a FakeScreen. A tick captures
 * the square around the pointer, reads its middle pixel into lastColorRead, colors the swatch,
 * marks the pixel in Image1, sets the top-level window's caption and, while the timer's tag is
 * armed, starts the timer again. A failing capture is reported through the error reporter and
 * stops the timer. The last test checks that PixelImage enlarges each pixel into a solid block.
 */
#include "eyedropper/FakeScreen.h"
#include "eyedropper/PipetkaFrame.h"
#include "eyedropper/PixelImage.h"
#include "eyedropper/Tag.h"
#include "support/Error.h"
#include "support/ErrorReport.h"

#include <QLabel>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QTimer>

using namespace huevane;

class TestPipetkaFrame : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Reset before each test, since a slider change writes these globals and they outlive each
        // frame.
        CaptureWidth = 16;
        CaptureHeight = 16;
    }

    void controlsAsDesigned() {
        TFrame2 frame;
        QCOMPARE(frame.size(), QSize(120, 179));
        QCOMPARE(frame.TrackBar1->geometry(), QRect(7, 4, 107, 13));
        QCOMPARE(frame.Bevel1->geometry(), QRect(7, 23, 107, 107));
        QCOMPARE(frame.Image1->geometry(), QRect(8, 24, 105, 105));
        QCOMPARE(frame.Panel1->geometry(), QRect(7, 136, 107, 41));
        QCOMPARE(frame.TrackBar1->minimum(), 3);
        QCOMPARE(frame.TrackBar1->maximum(), 65);
        QCOMPARE(frame.TrackBar1->value(), 7);
        // Page keys step by 2, so from 7 they reach only odd sides such as 5 and 9.
        QCOMPARE(frame.TrackBar1->pageStep(), 2);
        QCOMPARE(frame.TrackBar1->tickInterval(), 7);
        QCOMPARE(frame.TrackBar1->toolTip(), QStringLiteral("PageUp / PageDown"));
        QCOMPARE(frame.Timer1->interval(), 100);
        QVERIFY(!frame.Timer1->isActive());
        QCOMPARE(frame.lastColorRead(), clBlack);
        QCOMPARE(frame.Panel1->palette().color(QPalette::Window), toQColor(clBtnFace));
    }

    void sliderKeys_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("side");
        QTest::newRow("PageDown") << Qt::Key_PageDown << 9 << 9;
        QTest::newRow("PageUp") << Qt::Key_PageUp << 5 << 5;
        // Arrow keys leave the slider at 7, so the capture keeps the 16 x 16 set by init.
        QTest::newRow("Right arrow") << Qt::Key_Right << 7 << 16;
        QTest::newRow("Left arrow") << Qt::Key_Left << 7 << 16;
    }
    // The square stays 16 x 16 until the slider first changes.
    void sliderKeys() {
        QFETCH(Qt::Key, key);
        QFETCH(int, position);
        QFETCH(int, side);
        TFrame2 frame;
        QCOMPARE(CaptureWidth, 16);
        QTest::keyClick(frame.TrackBar1, key);
        QCOMPARE(frame.TrackBar1->value(), position);
        // After a change, the square's side equals the slider's value.
        QCOMPARE(CaptureWidth, side);
        QCOMPARE(CaptureHeight, side);
    }

    void tickReadsTheSquaresMiddle() {
        QWidget window;
        // The frame sits inside a window so the caption it sets has a top-level window to land on.
        auto* frame = new TFrame2(&window);
        FakeScreen screen;
        frame->setScreenAccess(screen.access());

        // Called directly, without starting the timer, to run one tick synchronously.
        frame->Timer1Timer();
        // Pointer at 100, 50 with side 16: 100 - 8 = 92 and 50 - 8 = 42.
        QCOMPARE(screen.captured, QList<QRect>{QRect(92, 42, 16, 16)});
        const TColor underPointer = FakeScreen::colorAt({100, 50});
        QCOMPARE(frame->lastColorRead(), underPointer);
        QCOMPARE(frame->Panel1->palette().color(QPalette::Window), toQColor(underPointer));
        QCOMPARE(window.windowTitle(), " #" + ColorToCode(underPointer));
        // The swatch tells the code and r, g, b; the magnifier marks the pixel read.
        QCOMPARE(frame->ColorText1->text(),
                 QStringLiteral("%1\n%2, %3, 77").arg(ColorToCode(underPointer)).arg(100).arg(50));
        // The middle of 16 x 16 is 8, 8, the same pixel whose color is read.
        QCOMPARE(frame->Image1->markedPixel(), std::optional<QPoint>(QPoint(8, 8)));
        QCOMPARE(frame->Image1->image().size(), QSize(16, 16));
        // The image holds the captured square unscaled, so its pixel 0, 0 is the screen pixel at
        // the square's top-left, 92, 42.
        QCOMPARE(frame->Image1->image().pixelColor(0, 0), toQColor(FakeScreen::colorAt({92, 42})));
        // After a tick the tag is 1 and the timer is running again.
        QCOMPARE(Tag(*frame->Timer1), 1);
        QVERIFY(frame->Timer1->isActive());

        // After the slider's first change the side follows it; near an edge the
        // square moves onto the screen and its middle is read.
        frame->TrackBar1->setValue(7);
        // Side 3 at pointer 0, 767: x 0 - 1 is clamped to 0; y 766 would end at 769, so the square
        // starts at 765, and its middle 1, 1 reads 1, 766.
        frame->TrackBar1->setValue(3);
        screen.pointer = {0, 767};
        frame->Timer1Timer();
        QCOMPARE(screen.captured.last(), QRect(0, 765, 3, 3));
        QCOMPARE(frame->lastColorRead(), FakeScreen::colorAt({1, 766}));
    }

    void timerKeepsTicking() {
        QWidget window;
        auto* frame = new TFrame2(&window);
        FakeScreen screen;
        frame->setScreenAccess(screen.access());
        frame->Timer1->start();
        // Three captures show that each tick starts the timer again; QTRY waits for them.
        QTRY_VERIFY(screen.captured.size() >= 3);
    }

    void failedTickStopsTheMagnifier() {
        QWidget window;
        auto* frame = new TFrame2(&window);
        FakeScreen screen;
        ScreenAccess refusing = screen.access();
        refusing.captureRect = [](const QRect&) -> QImage {
            throw Error(QStringLiteral("The screen cannot be read"));
        };
        frame->setScreenAccess(refusing);
        QStringList reported;
        // Collects the reported messages instead of showing them.
        setErrorReporter([&](const QString& message) { reported << message; });
        frame->Timer1->start();
        // Exactly one message, because the failing tick stops the timer and it does not run again.
        QTRY_COMPARE(reported, QStringList{"The screen cannot be read"});
        // Restores the default reporter before the list the lambda captured goes out of scope.
        setErrorReporter({});
        QVERIFY(!frame->Timer1->isActive());
        // Nothing was read, so the last color stays the initial black.
        QCOMPARE(frame->lastColorRead(), clBlack);
    }

    // A tick during which the capture is disarmed does not restart the timer.
    void disarmedTickDoesNotRestart() {
        QWidget window;
        auto* frame = new TFrame2(&window);
        FakeScreen fake;
        ScreenAccess screen = fake.access();
        const auto capture = screen.captureRect;
        screen.captureRect = [&](const QRect& rect) {
            // Disarms mid-tick, as closing does, to check that the tick looks at the tag after
            // capturing.
            setTag(*frame->Timer1, 0);
            return capture(rect);
        };
        frame->setScreenAccess(screen);
        frame->Timer1Timer();
        QVERIFY(!frame->Timer1->isActive());
    }

    // Each captured pixel becomes a solid block: no blended colors anywhere.
    void imageIsStretchedWithoutSmoothing() {
        PixelImage view;
        view.resize(105, 105);
        QImage image(3, 3, QImage::Format_RGB32);
        QSet<QRgb> colors;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                // Nine distinct colors, one per pixel, collected so that any blended color in the
                // output would be caught.
                const QRgb rgb = qRgb(x * 120, y * 120, 200 - x * 50);
                image.setPixel(x, y, rgb);
                colors << rgb;
            }
        view.setImage(image);
        // Grabbed as drawn, then converted so the pixels compare as plain RGB32.
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(105, 105));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QVERIFY2(colors.contains(shown.pixel(x, y)),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // 105 / 3 = 35 pixels per cell, so 34 is the last pixel of cell 0, 35 the first of cell 1,
        // and 104 lies in cell 2.
        QCOMPARE(shown.pixel(34, 34), image.pixel(0, 0));
        QCOMPARE(shown.pixel(35, 35), image.pixel(1, 1));
        QCOMPARE(shown.pixel(104, 0), image.pixel(2, 0));
    }
};

QTEST_MAIN(TestPipetkaFrame)
#include "test_pipetkaframe.moc"
