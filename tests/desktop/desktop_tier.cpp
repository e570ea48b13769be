// The desktop tier: the built program started as a user starts it, in a
// program folder of its own, on a private X server with a window manager or on
// a headless Wayland compositor; closed as the title bar's close button closes
// it, or ended with the session; then the files it left are read.
// HUEVANE_DESKTOP names the desktop: openbox, icewm or weston.
#include "DesktopFiles.h"
#include "DesktopSession.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace desktopsession;

class DesktopTier : public QObject {
    Q_OBJECT

    QString kind = qEnvironmentVariable("HUEVANE_DESKTOP", "openbox");
    std::unique_ptr<Desktop> desktop;

    // Where the compositor places windows, nothing outside it sees them.
    bool placedByTheCompositor() const { return desktop->wayland(); }

    // Starts the program, waits for its pages, runs what is asked of the
    // window, closes it by the title bar's close button and waits for the exit.
    // Returns the outer bounds the window showed just before it closed.
    QRect startAndClose(const QString& folder,
                        const std::function<void(const QString&)>& meanwhile = {}) {
        Program program(*desktop, folder);
        return closeShown(program, meanwhile);
    }
    QRect closeShown(Program& program, const std::function<void(const QString&)>& meanwhile = {}) {
        const QString window = program.waitForWindow();
        if (window.isEmpty())
            return {};
        if (!program.waitForPages(window))
            qWarning("the pages did not show");
        if (meanwhile)
            meanwhile(window);
        const QRect shown = desktop->outerBounds(window);
        // What the close button sends: WM_DELETE_WINDOW, through the window manager.
        run("wmctrl", {"-i", "-c", window}, desktop->environment());
        if (!program.waitForExit())
            return {};
        return shown;
    }

private slots:
    void initTestCase() {
        desktop = std::make_unique<Desktop>(kind);
        const QString failure = desktop->start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    void cleanupTestCase() { desktop.reset(); }

    void firstStartWritesTheThreeFiles() {
        if (placedByTheCompositor())
            QSKIP("Wayland: windows are placed by the compositor, not seen from outside");
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        // When the frame extents come, measured from the window's mapping.
        Program program(*desktop, folder);
        const QString window = program.waitForWindow();
        QVERIFY(!window.isEmpty());
        QElapsedTimer sinceMapped;
        sinceMapped.start();
        QList<int> extents;
        while (extents.size() != 4 && sinceMapped.elapsed() < 10000)
            extents = desktop->frameExtents(window);
        qInfo("%s: frame extents %d, %d, %d, %d (left, right, top, bottom) seen %lld ms after "
              "the window mapped",
              qPrintable(kind), extents.value(0), extents.value(1), extents.value(2),
              extents.value(3), sinceMapped.elapsed());
        QVERIFY(program.waitForPages(window));
        QCOMPARE(desktop->outerBounds(window), QRect(284, 111, 728, 742));
        run("wmctrl", {"-i", "-c", window}, desktop->environment());
        QVERIFY(program.waitForExit());
        QCOMPARE(readAll(folder + "/huevane.ini"), firstRunSettings);
        QCOMPARE(readAll(folder + "/huevane_history.ini"), historyAfterStart);
        QCOMPARE(readAll(folder + "/huevane_palette.ini"), emptyPalettes);
    }

    void roundsKeepTheBounds_data() {
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("design bounds") << QRect(284, 111, 636, 585);
        QTest::newRow("near the top left") << QRect(16, 40, 700, 600);
    }
    void roundsKeepTheBounds() {
        if (placedByTheCompositor())
            QSKIP("Wayland: windows are placed by the compositor, not seen from outside");
        QFETCH(QRect, bounds);
        QTemporaryDir dir;
        const QString folder = programFolder(dir, boundsLines(bounds));
        for (int round = 1; round <= 3; ++round) {
            QCOMPARE(startAndClose(folder), bounds);
            QCOMPARE(storedBounds(folder + "/huevane.ini"), bounds);
        }
    }

    void maximizedWindowStoresItsBounds() {
        if (placedByTheCompositor())
            QSKIP("Wayland: windows are placed by the compositor, not seen from outside");
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        QRect maximized = startAndClose(folder, [&](const QString& window) {
            run("wmctrl", {"-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"},
                desktop->environment());
            for (int i = 0; i < 100 && desktop->outerBounds(window).width() <= 728; ++i)
                QThread::msleep(50);
            QThread::msleep(1500); // the new frame reaches the program
        });
        QVERIFY(maximized.width() > 728);
        QCOMPARE(storedBounds(folder + "/huevane.ini"), maximized);
        // It comes back as a normal window with those bounds, and keeps them;
        // a frame that hung off the screen while maximized (icewm) is taken
        // back into the free area.
        const QStringList area = run("xprop", {"-root", "_NET_WORKAREA"}, desktop->environment())
                                     .section('=', 1)
                                     .split(',');
        QVERIFY(area.size() >= 4);
        const QRect free(area[0].trimmed().toInt(), area[1].trimmed().toInt(),
                         area[2].trimmed().toInt(), area[3].trimmed().toInt());
        maximized = maximized.intersected(free);
        QCOMPARE(startAndClose(folder,
                               [&](const QString& window) {
                                   QVERIFY(!run("xprop", {"-id", window, "_NET_WM_STATE"},
                                                desktop->environment())
                                                .contains("MAXIMIZED"));
                               }),
                 maximized);
        QCOMPARE(storedBounds(folder + "/huevane.ini"), maximized);
    }

    void movedAndResizedWindowComesBackThere_data() {
        QTest::addColumn<QString>("tool");
        QTest::newRow("wmctrl") << "wmctrl";
        QTest::newRow("xdotool") << "xdotool";
    }
    void movedAndResizedWindowComesBackThere() {
        if (placedByTheCompositor())
            QSKIP("Wayland: windows are placed by the compositor, not seen from outside");
        QFETCH(QString, tool);
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        const QRect moved = startAndClose(folder, [&](const QString& window) {
            const QProcessEnvironment env = desktop->environment();
            if (tool == "wmctrl") {
                run("wmctrl", {"-i", "-r", window, "-e", "0,150,90,660,600"}, env);
            } else {
                run("xdotool", {"windowsize", window, "660", "600"}, env);
                run("xdotool", {"windowmove", window, "150", "90"}, env);
            }
            for (int i = 0; i < 100 && desktop->outerBounds(window).width() == 728; ++i)
                QThread::msleep(50);
            QThread::msleep(1500); // the new frame reaches the program
        });
        QVERIFY(moved.isValid());
        QVERIFY(moved != QRect(284, 111, 728, 742));
        QCOMPARE(storedBounds(folder + "/huevane.ini"), moved);
        QCOMPARE(startAndClose(folder), moved);
        QCOMPARE(storedBounds(folder + "/huevane.ini"), moved);
    }

    // Waits until the program shows its pages and has run its first sync
    // ticks. Nothing outside a Wayland compositor sees its windows: there the
    // program is given the time for it.
    bool waitUntilShown(Program& program) {
        if (desktop->wayland()) {
            QThread::msleep(8000);
            return true;
        }
        const QString window = program.waitForWindow();
        return !window.isEmpty() && program.waitForPages(window);
    }

    // A wrong code and "Set HEX": the page's alert opens while
    // the sync tick runs, the user's Return closes it, and the program still
    // closes by the title bar with its files written.
    void wrongCodeAlertIsAnswered_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("too short") << "zz";
        QTest::newRow("no hex digits") << "zzzzzz";
    }
    void wrongCodeAlertIsAnswered() {
        if (placedByTheCompositor())
            QSKIP("Wayland: nothing outside the compositor can type into its windows");
        QFETCH(QString, typed);
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        const QProcessEnvironment env = desktop->environment();
        QString alert;
        startAndClose(folder, [&](const QString& window) {
            focusCodeBox(*desktop, window);
            run("xdotool", {"type", "--delay", "50", typed}, env);
            // On to "Set HEX", pressed with the space bar.
            run("xdotool", {"key", "Tab", "space"}, env);
            for (int i = 0; i < 100 && alert.isEmpty(); ++i) {
                alert =
                    run("xdotool", {"search", "--onlyvisible", "--name", "^Javascript Alert"}, env)
                        .trimmed();
                QThread::msleep(50);
            }
            QThread::msleep(1500); // three sync ticks with the alert open
            run("xdotool", {"key", "Return"}, env);
            for (int i = 0;
                 i < 100 && !alert.isEmpty() &&
                 !run("xdotool", {"search", "--onlyvisible", "--name", "^Javascript Alert"}, env)
                      .trimmed()
                      .isEmpty();
                 ++i)
                QThread::msleep(50);
        });
        QVERIFY2(!alert.isEmpty(), "the page's alert did not show");
        // The program answered the close: it wrote its files and exited.
        QCOMPARE(readAll(folder + "/huevane_history.ini"), historyAfterStart);
        QCOMPARE(readAll(folder + "/huevane.ini"), firstRunSettings);
    }

    // A code typed at an ordinary pace, without "Set HEX": only the complete
    // code reaches the history, none of the half-typed ones.
    void halfTypedCodesStayOutOfTheHistory() {
        if (placedByTheCompositor())
            QSKIP("Wayland: nothing outside the compositor can type into its windows");
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        startAndClose(folder, [&](const QString& window) {
            focusCodeBox(*desktop, window);
            run("xdotool", {"type", "--delay", "350", "A1B2C3"}, desktop->environment());
            QThread::msleep(1500);
        });
        QCOMPARE(readAll(folder + "/huevane_history.ini"), "\tA1B2C3\t\r\n" + historyAfterStart);
    }

    // View > Dark scheme, chosen from the keyboard as a user does: the preview
    // page is painted in the dark set (its background is the dark BODY0, far
    // more of it than the contrast strip's sample shows, and the light BODY0 is
    // gone from the window), and the choice is stored.
    void darkSchemeRepaintsThePreview() {
        if (placedByTheCompositor())
            QSKIP("Wayland: nothing outside the compositor can type into its windows");
        const QByteArray darkSection =
            "[DarkScheme]\r\nShown=0\r\nBODY0=1A1110\r\nHEADER0=F1DFDC\r\n"
            "TABLEHEADER0=FFB4A8\r\nTABLELINK0=5D3F3B\r\nTABLEBODY0=140C0B\r\n"
            "TABLEHEADERTEXT0=561E16\r\nLINKTEXT0=FFDAD4\r\nTABLEBODYCAPTION0=DEC48C\r\n"
            "TABLEBODYTEXT0=F1DFDC\r\n";
        QTemporaryDir dir;
        const QString folder = programFolder(dir, firstRunSettings + darkSection);
        Program program(*desktop, folder);
        const QString window = program.waitForWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(program.waitForPages(window));
        const QProcessEnvironment env = desktop->environment();
        run("xdotool", {"windowactivate", "--sync", window}, env);
        // Alt takes the menu bar, Left wraps round to its last menu, View;
        // Down opens it on its first item; the dark scheme is its fourth, after
        // the contrast strip, color vision and the scales.
        run("xdotool", {"key", "alt"}, env);
        QThread::msleep(300);
        run("xdotool", {"key", "Left", "Down"}, env);
        QThread::msleep(300);
        run("xdotool", {"key", "Down", "Down", "Down", "Return"}, env);
        constexpr size_t morePixelsThanAStripSample = 4000;
        QVERIFY(program.waitForRepaint(window, 0x1a1110, morePixelsThanAStripSample, 0xffd940));
        run("wmctrl", {"-i", "-c", window}, env);
        QVERIFY(program.waitForExit());
        QCOMPARE(readAll(folder + "/huevane.ini"),
                 firstRunSettings + QByteArray(darkSection).replace("Shown=0", "Shown=1"));
    }

    // Absurd stored bounds: the window opens whole on the screen, frame and
    // title bar included, no larger than the free area.
    void absurdStoredBoundsOpenOnTheScreen() {
        if (placedByTheCompositor())
            QSKIP("Wayland: windows are placed by the compositor, not seen from outside");
        QTemporaryDir dir;
        const QString folder = programFolder(dir, boundsLines(QRect(100000, 100000, 99999, 99999)));
        const QStringList area = run("xprop", {"-root", "_NET_WORKAREA"}, desktop->environment())
                                     .section('=', 1)
                                     .split(',');
        QVERIFY(area.size() >= 4);
        const QRect free(area[0].trimmed().toInt(), area[1].trimmed().toInt(),
                         area[2].trimmed().toInt(), area[3].trimmed().toInt());
        const QRect shown = startAndClose(folder);
        QVERIFY(shown.isValid());
        QVERIFY2(free.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())));
        QVERIFY(free.contains(storedBounds(folder + "/huevane.ini")));
    }

    // The session ends with the program open: it stores what a close stores
    // and exits. A second signal during the store cuts no file.
    void sessionEndStoresEverything_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("times");
        QTest::newRow("SIGTERM") << int(SIGTERM) << 1;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 1;
        QTest::newRow("SIGTERM twice") << int(SIGTERM) << 2;
    }
    void sessionEndStoresEverything() {
        QFETCH(int, signal);
        QFETCH(int, times);
        QTemporaryDir dir;
        const QRect bounds(16, 40, 700, 600);
        const QString folder = programFolder(dir, boundsLines(bounds));
        Program program(*desktop, folder);
        QVERIFY(waitUntilShown(program));
        for (int i = 0; i < times; ++i)
            ::kill(program.pid(), signal);
        QVERIFY(program.waitForExit());
        QCOMPARE(readAll(folder + "/huevane_history.ini"), historyAfterStart);
        QCOMPARE(readAll(folder + "/huevane_palette.ini"), emptyPalettes);
        const QByteArray settings = readAll(folder + "/huevane.ini");
        QVERIFY(settings.startsWith(boundsLines(bounds) + "[Panel1]\r\nHeight=396\r\n"));
        QVERIFY(settings.endsWith("[SaveDialog1]\r\nFileName=\r\n[Str]\r\nLangFile=\r\n"
                                  "[Accessibility]\r\nContrastStrip=1\r\nVisionMode=normal\r\n"));
        QVERIFY(!program.errors().contains("Unable"));
    }

    // A write that fails at the session's end is told on standard error; the
    // other files are still written.
    void failedWriteAtSessionEndGoesToStandardError() {
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        QVERIFY(QDir(folder).mkdir("huevane.ini"));
        Program program(*desktop, folder);
        QVERIFY(waitUntilShown(program));
        ::kill(program.pid(), SIGTERM);
        QVERIFY(program.waitForExit());
        QVERIFY(program.errors().contains("Unable to write to " +
                                          (folder + "/huevane.ini").toLocal8Bit()));
        QCOMPARE(readAll(folder + "/huevane_history.ini"), historyAfterStart);
    }

    // An installed copy in a folder its user may not write to (as root, the
    // program runs as the user "nobody": root may write anywhere) keeps its
    // three files in the user's configuration folder, writes nothing into its
    // prefix, closes by the title bar, and reads the files back at its next start.
    void installedCopyKeepsItsFilesInTheUsersFolder() {
        if (kind != "openbox")
            QSKIP("the installed copy is tried on one desktop, openbox");
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString prefix = dir.path() + "/prefix";
        QProcess install;
        install.start("cmake", {"--install", HUEVANE_BUILD_DIR, "--prefix", prefix});
        QVERIFY(install.waitForFinished(60000) && install.exitCode() == 0);

        // The user's own folders: configuration, home and run time.
        const bool root = ::getuid() == 0;
        const uid_t user = root ? 65534 : ::getuid();
        const gid_t group = root ? 65534 : ::getgid();
        for (const char* name : {"config", "home", "runtime"}) {
            const QByteArray path = QFile::encodeName(dir.path() + '/' + name);
            QVERIFY(::mkdir(path.constData(), 0700) == 0);
            QVERIFY(::chown(path.constData(), user, group) == 0);
        }
        QStringList command = {prefix + "/bin/huevane"};
        if (root)
            command = QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} +
                      command;
        else
            QVERIFY(::chmod(QFile::encodeName(prefix + "/bin").constData(), 0555) == 0);
        QProcessEnvironment environment = desktop->environment();
        environment.insert("XDG_CONFIG_HOME", dir.path() + "/config");
        environment.insert("HOME", dir.path() + "/home");
        environment.insert("XDG_RUNTIME_DIR", dir.path() + "/runtime");
        auto prefixFiles = [&] {
            QStringList files;
            QDirIterator it(prefix, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            files.sort();
            return files;
        };
        const QStringList installed = prefixFiles();
        const QString files = dir.path() + "/config/huevane/";

        {
            Program program(*desktop, command, environment);
            QVERIFY(closeShown(program).isValid());
        }
        QCOMPARE(readAll(files + "huevane.ini"), firstRunSettings);
        QCOMPARE(readAll(files + "huevane_history.ini"), historyAfterStart);
        QCOMPARE(readAll(files + "huevane_palette.ini"), emptyPalettes);
        QCOMPARE(QFileInfo(files + "huevane.ini").ownerId(), user);
        QCOMPARE(prefixFiles(), installed);

        // Read back: the bounds and the history put there come back.
        const QRect bounds(16, 40, 700, 600);
        QByteArray settings = readAll(files + "huevane.ini");
        settings.replace(boundsLines(QRect(284, 111, 728, 742)), boundsLines(bounds));
        writeAll(files + "huevane.ini", settings);
        writeAll(files + "huevane_history.ini", "\tA1B2C3\t\r\n");
        {
            Program program(*desktop, command, environment);
            QCOMPARE(closeShown(program), bounds);
        }
        QCOMPARE(storedBounds(files + "huevane.ini"), bounds);
        QCOMPARE(readAll(files + "huevane_history.ini"), historyAfterStart + "\tA1B2C3\t\r\n");
        QCOMPARE(prefixFiles(), installed);
    }

    // A screen reader reads the window over the accessibility bus: every push
    // button, tool button, label and grid it shows has a name to say, in
    // English and in Russian, and no internal object name stands in for one.
    void screenReaderNamesEveryControl_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("built in") << "";
        QTest::newRow("Russian") << "Russian.lng";
    }
    void screenReaderNamesEveryControl() {
        if (placedByTheCompositor())
            QSKIP("Wayland: the X desktops cover the accessibility bus");
        QFETCH(QString, language);
        // A session bus of its own, which starts the accessibility bus on demand.
        PrivateSessionBus bus;
        const QString address = bus.start();
        QVERIFY(!address.isEmpty());
        QProcessEnvironment environment = desktop->environment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        environment.insert("NO_AT_BRIDGE", "0");

        QTemporaryDir dir;
        QByteArray settings;
        if (!language.isEmpty()) {
            QVERIFY(QFile::copy(QStringLiteral(HUEVANE_SOURCE_DIR "/languages/") + language,
                                dir.filePath(language)));
            settings = "[Str]\r\nLangFile=" + language.toLatin1() + "\r\n";
        }
        const QString folder = programFolder(dir, settings);
        Program program(*desktop, folder, environment);
        const QString window = program.waitForWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(program.waitForPages(window));

        QProcess reader;
        reader.setProcessEnvironment(environment);
        reader.setProcessChannelMode(QProcess::MergedChannels);
        // The system's Python, which the Debian packages of the AT-SPI bindings serve.
        reader.start("/usr/bin/python3",
                     {QStringLiteral(HUEVANE_SOURCE_DIR "/tests/desktop/screen_reader_names.py"),
                      QString::number(program.pid())});
        QVERIFY(reader.waitForFinished(120000));
        const QByteArray heard = reader.readAll();
        qInfo("%s", heard.constData());
        QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0,
                 heard.constData());
        if (!language.isEmpty())
            QVERIFY(QString::fromUtf8(heard).contains("Пипетка: взять цвет с экрана"));

        run("wmctrl", {"-i", "-c", window}, desktop->environment());
        QVERIFY(program.waitForExit());
    }
};

QTEST_GUILESS_MAIN(DesktopTier)
#include "desktop_tier.moc"
