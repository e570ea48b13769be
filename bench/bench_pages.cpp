// The cost of the half-second sync tick on the real pages, next to three bare
// script round trips, and the time from creating the main window to both pages
// written with the wheel at its start color.
#include "app/Unit1.h"
#include "bench/BenchSupport.h"
#include "pages/EngineSetup.h"
#include "pages/PageBridge.h"
#include "pages/WebEngineBrowser.h"
#include "tests/WindowParts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace huevane;
using namespace huevane::test;

namespace {

constexpr int startRuns = 5;
constexpr int rounds = 1000;

} // namespace

int main(int argc, char* argv[]) {
    prepareWebEngine();
    QApplication app(argc, argv);

    std::vector<double> startTimes;
    for (int run = 0; run < startRuns; ++run) {
        QTemporaryDir dir;
        QElapsedTimer timer;
        timer.start();
        TForm1 form(dir.path() + "/", pagesAtOnce());
        const bool ready = GetWheelColor(wheelPage(form)) == QLatin1String("3366FF");
        startTimes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (!ready) {
            std::fprintf(stderr, "the wheel did not start at 3366FF\n");
            return 1;
        }
    }
    std::printf("main window to both pages written: median %.1f ms of %d runs\n",
                median(startTimes), startRuns);

    QTemporaryDir dir;
    TForm1 form(dir.path() + "/", pagesAtOnce());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    timer(form, "Timer1").stop();
    form.Timer1Timer(); // warm up: the first tick lists the start color
    timer(form, "Timer1").stop();

    // Ticks and bare round trips alternate, so that a load elsewhere on the
    // machine weighs on both alike. The round trips also touch both pages, so
    // every tick here reads the wheel and writes the preview: its full work.
    QElapsedTimer clock;
    qint64 tickNs = 0;
    qint64 tripNs = 0;
    for (int i = 0; i < rounds; ++i) {
        clock.start();
        form.Timer1Timer();
        tickNs += clock.nsecsElapsed();
        timer(form, "Timer1").stop();
        clock.start();
        wheelPage(form).evaluate(QStringLiteral("0"));
        wheelPage(form).evaluate(QStringLiteral("0"));
        previewPage(form).evaluate(QStringLiteral("0"));
        tripNs += clock.nsecsElapsed();
    }
    const double tick = static_cast<double>(tickNs) / 1000.0 / rounds;
    const double trips = static_cast<double>(tripNs) / 1000.0 / rounds;
    std::printf(
        "sync tick: %.0f us; three empty evaluations: %.0f us; ratio %.2f (target <= 1.5)\n", tick,
        trips, tick / trips);

    // With nothing done to the pages between ticks, the tick asks them nothing.
    form.Timer1Timer();
    form.Timer1Timer();
    timer(form, "Timer1").stop();
    clock.start();
    for (int i = 0; i < rounds; ++i) {
        form.Timer1Timer();
        timer(form, "Timer1").stop();
    }
    std::printf("sync tick at rest: %.1f us\n",
                static_cast<double>(clock.nsecsElapsed()) / 1000.0 / rounds);
    return 0;
}
