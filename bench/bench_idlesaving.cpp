// What keeping the files up to date costs a window at rest: the CPU time of
// the process over an idle stretch with the background writer as it runs,
// against the same window with the writer stopped, and how many files are
// written meanwhile (at rest: none). Then a burst of changes, which is written
// once, and a second idle stretch, which costs what the first did. The main
// window runs on fake pages: what is measured is the window, not the web engine.
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "bench/OnXvfb.h"
#include "collections/ColorGrid.h"
#include "collections/GridFile.h"
#include "support/CoalescedSaver.h"
#include "tests/FakeBrowser.h"
#include "tests/WindowParts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

using namespace huevane;
using namespace huevane::test;

namespace {

constexpr int idleSeconds = 10;
constexpr int burstChanges = 50;
// Time for a burst to be written: more than the writer's delay.
constexpr int settleMs = 3 * CoalescedSaver::defaultDelayMs;

double processCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// Which file each path names now: a write puts a new one in its place.
struct Files {
    std::array<QString, 3> paths;

    std::array<ino_t, 3> identities() const {
        std::array<ino_t, 3> inodes{};
        for (std::size_t i = 0; i < paths.size(); ++i) {
            struct stat status {};
            inodes[i] =
                ::stat(QFile::encodeName(paths[i]).constData(), &status) == 0 ? status.st_ino : 0;
        }
        return inodes;
    }
};

int changedCount(const std::array<ino_t, 3>& before, const std::array<ino_t, 3>& after) {
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        changed += before[i] != after[i] ? 1 : 0;
    return changed;
}

struct Stretch {
    double cpuMs;
    int filesWritten;
};

// The event loop runs for the stretch with nothing happening.
Stretch idleStretch(const Files& files, int seconds) {
    const auto before = files.identities();
    const double start = processCpuMs();
    QTest::qWait(seconds * 1000);
    return {processCpuMs() - start, changedCount(before, files.identities())};
}

std::unique_ptr<TForm1> mainWindow(const QString& folder) {
    WindowSeams seams = pagesAtOnce();
    seams.makeBrowser = FakeBrowser::factory([](FakeBrowser* browser) {
        browser->onWrite = [](FakeBrowser& page) {
            for (FakeBrowser::Input& input : page.inputs)
                if (input.name == QLatin1String("hex"))
                    input.value = QStringLiteral("3366FF");
        };
    });
    auto form = std::make_unique<TForm1>(folder, seams);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        std::abort();
    return form;
}

} // namespace

int main(int argc, char* argv[]) {
    measureOnXvfbWhenOffscreen(argv);
    QApplication app(argc, argv);
    const int seconds = idleSeconds;

    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const Files files{{folder + historyFileName, folder + paletteFileName, settingsFileIn(folder)}};
    std::unique_ptr<TForm1> form = mainWindow(folder);
    // The start-up's own changes (the wheel's color listed) are written first.
    QTest::qWait(settleMs);
    CoalescedSaver& saver = *form->findChild<CoalescedSaver*>();

    const Stretch atRest = idleStretch(files, seconds);
    const bool timerAtRest = saver.pending();

    const auto beforeBurst = files.identities();
    ColorGrid& history = historyGrid(*form);
    for (int i = 0; i < burstChanges; ++i)
        history.setCellText(1, 0, QStringLiteral("%1").arg(i, 6, 16, QLatin1Char('0')).toUpper());
    QTest::qWait(settleMs);
    const int burstWrites = changedCount(beforeBurst, files.identities());

    const Stretch afterBurst = idleStretch(files, seconds);

    saver.stop();
    const Stretch withoutWriter = idleStretch(files, seconds);

    std::printf("Idle CPU of the main window at rest over %d s: %.1f ms with the background "
                "writer (files written: %d, its timer running at the end: %s), %.1f ms after a "
                "burst was written (files written: %d), %.1f ms with the writer stopped\n",
                seconds, atRest.cpuMs, atRest.filesWritten, timerAtRest ? "yes" : "no",
                afterBurst.cpuMs, afterBurst.filesWritten, withoutWriter.cpuMs);
    std::printf("A burst of %d history changes: %d file(s) written once it settled\n", burstChanges,
                burstWrites);
    // At rest nothing may be written and no timer of the writer may run.
    const bool restful = atRest.filesWritten == 0 && afterBurst.filesWritten == 0 && !timerAtRest;
    form->hide();
    return restful && burstWrites == 1 ? 0 : 1;
}
