// Files kept while the program runs: the real program on a private desktop,
// changed by user input, then killed with SIGKILL as a crash or a power cut
// would end it; the next start shows what was there before. And File > Quit
// from the keyboard closes it as the title bar's button does.
// HUEVANE_DESKTOP names the desktop: openbox or icewm.
#include "DesktopFiles.h"
#include "DesktopSession.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>

using namespace desktopsession;

namespace {

constexpr auto historyFile = "/huevane_history.ini";
constexpr auto paletteFile = "/huevane_palette.ini";
constexpr auto settingsFile = "/huevane.ini";

// The color the user makes current, and the one the preview's table header
// starts with.
constexpr auto pickedCode = "457B9D";
constexpr uint32_t pickedColor = 0x457b9d;
constexpr uint32_t startHeader = 0xe54c00;

} // namespace

class DesktopKeptFiles : public QObject {
    Q_OBJECT

    QString kind = qEnvironmentVariable("HUEVANE_DESKTOP", "openbox");
    std::unique_ptr<Desktop> desktop;

    void key(const QString& window, const QStringList& keys) {
        run("xdotool", QStringList{"key", "--window", window} + keys, desktop->environment());
    }

    // The current color typed into the wheel's code box, then a click on the
    // preview's table header bar, which takes the current color, then the
    // preview's menu item "to the palette".
    void changeEverything(const QString& window) {
        const QProcessEnvironment env = desktop->environment();
        focusCodeBox(*desktop, window);
        run("xdotool", {"type", "--delay", "50", pickedCode}, env);
        QThread::msleep(1500); // the sync tick lists it and hands it to the preview
        // The right end of the table header bar, away from its text (the
        // window at its first-start bounds: the preview in the lower right).
        run("xdotool", {"mousemove", "--window", window, "585", "482", "click", "1"}, env);
        QThread::msleep(1000);
        run("xdotool", {"mousemove", "--window", window, "585", "482", "click", "3"}, env);
        QThread::msleep(500);
        run("xdotool", {"key", "Down", "Return"}, env);
    }

private slots:
    void initTestCase() {
        desktop = std::make_unique<Desktop>(kind);
        const QString failure = desktop->start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    void cleanupTestCase() { desktop.reset(); }

    void killedProgramKeepsItsWork() {
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        {
            Program program(*desktop, folder);
            const QString window = program.waitForWindow();
            QVERIFY(!window.isEmpty());
            QVERIFY(program.waitForPages(window));
            changeEverything(window);
            QThread::msleep(3000);
            QVERIFY(::kill(pid_t(program.pid()), SIGKILL) == 0);
            QVERIFY(!program.waitForExit());
        }
        const QByteArray history = readAll(folder + historyFile);
        const QByteArray palette = readAll(folder + paletteFile);
        const QByteArray settings = readAll(folder + settingsFile);
        QVERIFY2(history.startsWith(QByteArray("\t") + pickedCode + "\t\r\n"), history.constData());
        QVERIFY2(palette.contains(QByteArray("\t") + pickedCode + "\t"), palette.constData());
        QVERIFY2(settings.contains(QByteArray("\nTABLEHEADER0=") + pickedCode),
                 settings.constData());

        // The next start shows the color from before the kill in the preview,
        // the history and the palette (the header's start color is gone from
        // the window), and keeps the files.
        Program program(*desktop, folder);
        const QString window = program.waitForWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(program.waitForRepaint(window, pickedColor, 3000, startHeader));
        run("wmctrl", {"-i", "-c", window}, desktop->environment());
        QVERIFY(program.waitForExit());
        QVERIFY(readAll(folder + historyFile).startsWith(history.left(10)));
        QCOMPARE(readAll(folder + paletteFile), palette);
        QVERIFY(
            readAll(folder + settingsFile).contains(QByteArray("\nTABLEHEADER0=") + pickedCode));
    }

    // Ctrl+Q writes the same files as the title bar's close button.
    void quitWritesWhatTheCloseButtonWrites() {
        QTemporaryDir closedDir;
        QTemporaryDir quitDir;
        QList<QByteArray> written[2];
        int round = 0;
        for (QTemporaryDir* dir : {&closedDir, &quitDir}) {
            const QString folder = programFolder(*dir);
            Program program(*desktop, folder);
            const QString window = program.waitForWindow();
            QVERIFY(!window.isEmpty());
            QVERIFY(program.waitForPages(window));
            if (round == 0)
                run("wmctrl", {"-i", "-c", window}, desktop->environment());
            else
                key(window, {"ctrl+q"});
            QVERIFY(program.waitForExit());
            for (const char* file : {historyFile, paletteFile, settingsFile})
                written[round] << readAll(folder + file);
            ++round;
        }
        QVERIFY(!written[1].value(2).isEmpty());
        QCOMPARE(written[1], written[0]);
    }
};

QTEST_GUILESS_MAIN(DesktopKeptFiles)
#include "desktop_keptfiles.moc"
