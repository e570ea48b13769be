// How long the Scales window takes to open from its menu item until its last
// step is painted (target: under 100 ms), to open again, to show the scales of
// the preview, and to follow a new current color on the sync tick. The main
// window runs on fake pages: what is timed is the window, not the web engine.
#include "app/Unit1.h"
#include "bench/BenchSupport.h"
#include "scales/ScaleSwatch.h"
#include "scales/ScalesWindow.h"
#include "tests/app/FakePages.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace huevane;
using namespace huevane::test;

namespace {

constexpr int firstOpens = 15;
constexpr int rounds = 40;
constexpr double openTargetMs = 100;
constexpr int giveUpMs = 10'000;

// Notes every step painted from its making on.
class PaintWatch : public QObject {
public:
    PaintWatch() { QApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QApplication::instance()->removeEventFilter(this); }
    bool painted(const QObject* step) const { return m_painted.contains(step); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<ScaleSwatch*>(watched))
            m_painted.insert(watched);
        return false;
    }

private:
    QSet<const QObject*> m_painted;
};

// The main window on fake pages, its wheel at the start color 3366FF.
std::unique_ptr<TForm1> mainWindow(const QString& folder) {
    auto form = std::make_unique<TForm1>(folder, fakePages());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        std::abort();
    return form;
}

// The last step of all, which a window of two rows paints when it shows, and
// the last step of the first row, which every new color changes (the tones end
// in white whatever the color) and which shows above any number of rows.
ScaleSwatch* lastStep(ScalesWindow& window) {
    return window.rows().constLast().constLast();
}
ScaleSwatch* lastOfFirstRow(ScalesWindow& window) {
    return window.rows().constFirst().constLast();
}

// Milliseconds from the action until the step is painted.
double msUntilPainted(const std::function<ScalesWindow&()>& action,
                      ScaleSwatch* (*step)(ScalesWindow&) = lastStep) {
    PaintWatch watch;
    QElapsedTimer clock;
    clock.start();
    ScalesWindow& window = action();
    while (!watch.painted(step(window))) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (clock.elapsed() > giveUpMs) {
            std::fprintf(stderr, "the step was not painted within %d ms\n", giveUpMs);
            std::exit(1);
        }
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    measureOnXvfbWhenOffscreen(argv);
    QApplication app(argc, argv);
    QTemporaryDir dir;

    std::vector<double> opens;
    for (int run = 0; run < firstOpens; ++run) {
        std::unique_ptr<TForm1> form = mainWindow(dir.path() + "/");
        opens.push_back(msUntilPainted([&]() -> ScalesWindow& {
            action(*form, "Scales1").trigger();
            return *part<ScalesWindow>(*form, "ScalesWindow");
        }));
        form->close();
    }

    std::unique_ptr<TForm1> form = mainWindow(dir.path() + "/");
    action(*form, "Scales1").trigger();
    ScalesWindow& window = *part<ScalesWindow>(*form, "ScalesWindow");
    std::vector<double> reopens;
    std::vector<double> previews;
    std::vector<double> follows;
    std::vector<double> restingTicks;
    // Each opening shows the wheel's 3366FF again: the tick then brings another color.
    const QString followed = QStringLiteral("E54C00");
    for (int round = 0; round < rounds; ++round) {
        window.close();
        QCoreApplication::processEvents();
        reopens.push_back(msUntilPainted([&]() -> ScalesWindow& {
            action(*form, "Scales1").trigger();
            return window;
        }));
        follows.push_back(msUntilPainted(
            [&]() -> ScalesWindow& {
                window.followColors(followed);
                return window;
            },
            lastOfFirstRow));
        QElapsedTimer clock;
        clock.start();
        window.followColors(followed);
        restingTicks.push_back(double(clock.nsecsElapsed()) / 1e6);
        // Eighteen rows: the last ones lie below the scroll area's edge.
        previews.push_back(msUntilPainted(
            [&]() -> ScalesWindow& {
                window.setShowsPreview(true);
                return window;
            },
            lastOfFirstRow));
        window.setShowsPreview(false);
        QCoreApplication::processEvents();
    }
    form->close();

    const double open = median(opens);
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("Scales window, first open to last step painted: median %.1f ms of %d, "
                "%.1f ms the first in the process (target under %.0f ms: %s)\n",
                open, firstOpens, opens.front(), openTargetMs,
                std::max(open, opens.front()) < openTargetMs ? "met" : "NOT met");
    std::printf("opened again:                    median %.1f ms of %d\n", median(reopens), rounds);
    std::printf("scales of the preview shown:     median %.1f ms of %d\n", median(previews),
                rounds);
    std::printf("sync tick, a new current color:  median %.2f ms of %d\n", median(follows), rounds);
    std::printf("sync tick, the same color:       median %.3f ms of %d\n", median(restingTicks),
                rounds);
    return 0;
}
