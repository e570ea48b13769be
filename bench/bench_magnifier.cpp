// One magnifier tick at the largest square next to the bare screen grab of the
// same square, in the same run; the tick should cost at most 1.5 grabs.
#include "bench/BenchSupport.h"
#include "desktop/DesktopPlatform.h"
#include "eyedropper/MagnifierGeometry.h"
#include "eyedropper/PipetkaForm.h"
#include "eyedropper/PipetkaFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace huevane;

namespace {

constexpr int side = largestCaptureSide;
constexpr int rounds = 15;
constexpr int repetitions = 200;
constexpr double targetRatio = 1.5;

// Something to grab: the offscreen platform can only read its own windows.
class ColorfulScreen : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient hues(0, 0, width(), 0);
        for (int i = 0; i <= 6; ++i)
            hues.setColorAt(i / 6.0, QColor::fromHsv(i * 60 % 360, 255, 255));
        painter.fillRect(rect(), hues);
    }
};

template <class Action> double nanosecondsPerCall(Action action) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < repetitions; ++i)
        action();
    return double(clock.nsecsElapsed()) / repetitions;
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen a grab only hands out the program's own window buffer, which
    // says nothing about reading a screen.
    measureOnXvfbWhenOffscreen(argv);
    QApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    ColorfulScreen cover;
    cover.setWindowFlag(Qt::FramelessWindowHint);
    cover.setGeometry(screen->geometry());
    cover.show();
    if (!QTest::qWaitForWindowExposed(&cover))
        return 1;

    // The dialog open as in use, its caption and swatch changing on every tick.
    TOKBottomDlg dialog;
    TFrame2& frame = *dialog.Frame21;
    frame.TrackBar1->setValue(side);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    const ScreenAccess access = desktopPlatform().screenAccess();
    const QRect square =
        magnifierSquare(access.pointerPosition(), QSize(side, side), access.screenRect());

    const auto grab = [&] {
        const QPixmap pixels =
            screen->grabWindow(0, square.x(), square.y(), square.width(), square.height());
        if (pixels.isNull())
            std::abort();
    };
    const auto tick = [&] {
        frame.Timer1Timer();
        frame.Timer1->stop();
    };
    tick(); // the screen must be readable before anything is timed

    std::vector<double> grabs;
    std::vector<double> ticks;
    for (int round = 0; round < rounds; ++round) {
        grabs.push_back(nanosecondsPerCall(grab));
        ticks.push_back(nanosecondsPerCall(tick));
    }
    const double grabTime = median(grabs);
    const double tickTime = median(ticks);
    const double ratio = tickTime / grabTime;
    std::printf("platform %s, square %dx%d\n", qPrintable(QGuiApplication::platformName()), side,
                side);
    std::printf("bare screen grab: %.1f us\n", grabTime / 1000);
    std::printf("magnifier tick:   %.1f us\n", tickTime / 1000);
    std::printf("ratio tick/grab:  %.2f (target at most %.1f: %s)\n", ratio, targetRatio,
                ratio <= targetRatio ? "met" : "NOT met");
    if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
        std::printf("note: offscreen grabs copy no screen; the ratio means little here\n");
    return 0;
}
