// The desktop tier: the built program started as a user starts it, in a
// program folder of its own, on a private X server with a window manager or on
// a headless Wayland compositor; closed as the title bar's close button closes
// it, or ended with the session; then the files it left are read.
// HUEVANE_DESKTOP names the desktop: openbox, icewm or weston.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

constexpr auto caption = "^Huevane program v 0.11$";
const QByteArray firstRunSettings =
    "[Form1]\r\nLeft=284\r\nTop=111\r\nWidth=541\r\nHeight=449\r\n"
    "[Panel1]\r\nHeight=260\r\n[Panel6]\r\nWidth=66\r\n[Panel4]\r\nWidth=311\r\n"
    "[DefColors]\r\nBODY0=FFD940\r\nHEADER0=000000\r\n"
    "TABLEHEADER0=E54C00\r\nTABLELINK0=FFBE82\r\nTABLEBODY0=FFFFFF\r\n"
    "TABLEHEADERTEXT0=FFFFFF\r\nLINKTEXT0=B33300\r\n"
    "TABLEBODYCAPTION0=B33300\r\nTABLEBODYTEXT0=000000\r\n"
    "[SaveDialog1]\r\nFileName=\r\n[Str]\r\nLangFile=\r\n"
    "[Accessibility]\r\nContrastStrip=1\r\nVisionMode=normal\r\n";
const QByteArray historyAfterStart = "\t3366FF\t\r\n";
const QByteArray emptyPalettes = QByteArray(10, '\t') + "\r\n";

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray boundsLines(const QRect& r) {
    return QStringLiteral("[Form1]\r\nLeft=%1\r\nTop=%2\r\nWidth=%3\r\nHeight=%4\r\n")
        .arg(r.left())
        .arg(r.top())
        .arg(r.width())
        .arg(r.height())
        .toLatin1();
}

// The bounds the settings file keeps.
QRect storedBounds(const QString& path) {
    const QString text = QString::fromLatin1(readAll(path));
    auto value = [&](const char* key) {
        const QRegularExpression line(QStringLiteral("\\n%1=(-?\\d+)\\r").arg(key));
        return line.match("\n" + text.section("[Panel1]", 0, 0)).captured(1).toInt();
    };
    return QRect(value("Left"), value("Top"), value("Width"), value("Height"));
}

// Runs a tool and returns what it printed.
QString run(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// A private desktop: an X server with a window manager, or a Wayland compositor.
class Desktop {
public:
    explicit Desktop(const QString& kind) : m_kind(kind) {}
    ~Desktop() {
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            (*it)->terminate();
            if (!(*it)->waitForFinished(5000))
                (*it)->kill();
        }
    }

    bool wayland() const { return m_kind == "weston"; }
    QProcessEnvironment environment() const { return m_environment; }

    QString start() {
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.remove("QT_QPA_PLATFORM");
        if (::getuid() == 0)
            m_environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
        if (!m_runtime.isValid())
            return "no runtime folder";
        QFile::setPermissions(m_runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        return wayland() ? startWeston() : startX();
    }

    // Where the client area of a window lies and the frame its window manager
    // gives it: the outer bounds as the X server shows them.
    QRect outerBounds(const QString& window) const {
        const QString info = run("xwininfo", {"-id", window}, m_environment);
        auto field = [&](const char* name) {
            return QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(name))
                .match(info)
                .captured(1)
                .toInt();
        };
        QRect client(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                     field("Height"));
        const QList<int> e = frameExtents(window);
        return e.size() == 4 ? client.adjusted(-e[0], -e[2], e[1], e[3]) : client;
    }

    // The window manager's frame extents: left, right, top, bottom.
    QList<int> frameExtents(const QString& window) const {
        const QString text = run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}, m_environment);
        QList<int> extents;
        for (const QString& part : text.section('=', 1).split(',', Qt::SkipEmptyParts))
            extents << part.trimmed().toInt();
        return extents;
    }

private:
    QProcess* launch(const QString& program, const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(m_environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->start(program, arguments);
        m_processes.push_back(std::move(process));
        return m_processes.back()->waitForStarted() ? m_processes.back().get() : nullptr;
    }

    QString startX() {
        // The server picks a display that is free and tells its number, so
        // two tiers on one machine never share a server.
        auto server = std::make_unique<QProcess>();
        server->setProcessEnvironment(m_environment);
        server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server->start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        QProcess* x = server.get();
        m_processes.push_back(std::move(server));
        if (!x->waitForStarted())
            return "Xvfb does not start";
        QByteArray number;
        while (!number.endsWith('\n') && x->state() == QProcess::Running &&
               x->waitForReadyRead(30000))
            number += x->readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return "Xvfb told no display";
        m_environment.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
        m_environment.insert("QT_QPA_PLATFORM", "xcb");
        if (!launch(m_kind, {}))
            return m_kind + " does not start";
        // The window manager is ready once it names itself on the root window.
        for (int i = 0; i < 1200; ++i) {
            if (run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, m_environment)
                    .contains("window id"))
                return {};
            QThread::msleep(50);
        }
        return m_kind + " did not take the screen";
    }

    QString startWeston() {
        const QString socket = QStringLiteral("wayland-huevane-%1").arg(::getpid());
        if (!launch("weston", {"--backend=headless-backend.so", "--socket=" + socket,
                               "--idle-time=0", "--width=1280", "--height=1024"}))
            return "weston does not start";
        for (int i = 0; i < 200 && !QFile::exists(m_runtime.filePath(socket)); ++i)
            QThread::msleep(50);
        if (!QFile::exists(m_runtime.filePath(socket)))
            return "weston made no socket";
        m_environment.insert("WAYLAND_DISPLAY", socket);
        m_environment.insert("QT_QPA_PLATFORM", "wayland");
        return {};
    }

    QString m_kind;
    QTemporaryDir m_runtime;
    QProcessEnvironment m_environment;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

// The program in a program folder of its own.
class Program {
public:
    Program(const Desktop& desktop, const QString& folder) : m_desktop(desktop) {
        m_process.setProcessEnvironment(desktop.environment());
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(folder + "/huevane", {});
        m_process.waitForStarted();
    }
    ~Program() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The main window's id once it is mapped, or empty.
    QString waitForWindow() {
        for (int i = 0; i < 600 && m_process.state() == QProcess::Running; ++i) {
            const QString found = run("xdotool", {"search", "--onlyvisible", "--name", caption},
                                      m_desktop.environment())
                                      .section('\n', 0, 0)
                                      .trimmed();
            if (!found.isEmpty())
                return found;
            QThread::msleep(50);
        }
        return {};
    }

    // Waits until both pages show (the wheel's 3366FF and the preview's
    // FFD940 in the window), then for a few sync ticks, which put the wheel's
    // color into the history.
    bool waitForPages(const QString& window) {
        bool shown = false;
        xcb_connection_t* x = xcb_connect(
            m_desktop.environment().value("DISPLAY").toLocal8Bit().constData(), nullptr);
        for (int i = 0; i < 600 && !shown && !xcb_connection_has_error(x); ++i) {
            shown = showsColors(x, window.toUInt(), {0x3366ff, 0xffd940});
            if (!shown)
                QThread::msleep(50);
        }
        xcb_disconnect(x);
        QThread::msleep(1500);
        return shown;
    }

    bool waitForExit() {
        return m_process.waitForFinished(30000) && m_process.exitStatus() == QProcess::NormalExit;
    }
    qint64 pid() const { return m_process.processId(); }
    QByteArray errors() { return m_process.readAllStandardError(); }

private:
    static bool showsColors(xcb_connection_t* x, xcb_window_t window,
                            const std::vector<uint32_t>& colors) {
        auto* geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
        if (!geometry)
            return false;
        auto* image = xcb_get_image_reply(x,
                                          xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                        geometry->width, geometry->height, ~0u),
                                          nullptr);
        std::free(geometry);
        if (!image)
            return false;
        const int count = xcb_get_image_data_length(image) / 4;
        const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
        size_t seen = 0;
        for (uint32_t color : colors)
            seen += std::any_of(pixels, pixels + count,
                                [color](uint32_t p) { return (p & 0xffffff) == color; });
        std::free(image);
        return seen == colors.size();
    }

    const Desktop& m_desktop;
    QProcess m_process;
};

} // namespace

class DesktopTier : public QObject {
    Q_OBJECT

    QString kind = qEnvironmentVariable("HUEVANE_DESKTOP", "openbox");
    std::unique_ptr<Desktop> desktop;

    // A program folder with the program and, if given, a settings file.
    static QString programFolder(QTemporaryDir& dir, const QByteArray& settings = {}) {
        const QString folder = dir.path();
        QFile::copy(HUEVANE_PROGRAM, folder + "/huevane");
        if (!settings.isEmpty())
            writeAll(folder + "/huevane.ini", settings);
        return folder;
    }

    // Where the compositor places windows, nothing outside it sees them.
    bool placedByTheCompositor() const { return desktop->wayland(); }

    // Starts the program, waits for its pages, runs what is asked of the
    // window, closes it by the title bar's close button and waits for the exit.
    // Returns the outer bounds the window showed just before it closed.
    QRect startAndClose(const QString& folder,
                        const std::function<void(const QString&)>& meanwhile = {}) {
        Program program(*desktop, folder);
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
        QCOMPARE(desktop->outerBounds(window), QRect(284, 111, 541, 449));
        run("wmctrl", {"-i", "-c", window}, desktop->environment());
        QVERIFY(program.waitForExit());
        QCOMPARE(readAll(folder + "/huevane.ini"), firstRunSettings);
        QCOMPARE(readAll(folder + "/huevane_history.ini"), historyAfterStart);
        QCOMPARE(readAll(folder + "/huevane_palette.ini"), emptyPalettes);
    }

    void roundsKeepTheBounds_data() {
        QTest::addColumn<QRect>("bounds");
        QTest::newRow("design bounds") << QRect(284, 111, 541, 449);
        QTest::newRow("near the top left") << QRect(16, 40, 700, 500);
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
            for (int i = 0; i < 100 && desktop->outerBounds(window).width() <= 541; ++i)
                QThread::msleep(50);
            QThread::msleep(1500); // the new frame reaches the program
        });
        QVERIFY(maximized.width() > 541);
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
                run("wmctrl", {"-i", "-r", window, "-e", "0,150,90,640,480"}, env);
            } else {
                run("xdotool", {"windowsize", window, "640", "480"}, env);
                run("xdotool", {"windowmove", window, "150", "90"}, env);
            }
            for (int i = 0; i < 100 && desktop->outerBounds(window).width() == 541; ++i)
                QThread::msleep(50);
            QThread::msleep(1500); // the new frame reaches the program
        });
        QVERIFY(moved.isValid());
        QVERIFY(moved != QRect(284, 111, 541, 449));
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

    // Puts the keyboard focus into the color wheel page's code box, its text
    // selected, as a user does: a click on the page, then Tab past the three
    // channel boxes and "Set RGB".
    void focusCodeBox(const QString& window) {
        const QProcessEnvironment env = desktop->environment();
        run("xdotool", {"mousemove", "--window", window, "100", "40", "click", "1"}, env);
        QThread::msleep(300);
        for (int i = 0; i < 5; ++i)
            run("xdotool", {"key", "--window", window, "Tab"}, env);
        run("xdotool", {"key", "--window", window, "ctrl+a"}, env);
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
            focusCodeBox(window);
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
            focusCodeBox(window);
            run("xdotool", {"type", "--delay", "350", "A1B2C3"}, desktop->environment());
            QThread::msleep(1500);
        });
        QCOMPARE(readAll(folder + "/huevane_history.ini"), "\tA1B2C3\t\r\n" + historyAfterStart);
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
        const QRect bounds(16, 40, 700, 500);
        const QString folder = programFolder(dir, boundsLines(bounds));
        Program program(*desktop, folder);
        QVERIFY(waitUntilShown(program));
        for (int i = 0; i < times; ++i)
            ::kill(program.pid(), signal);
        QVERIFY(program.waitForExit());
        QCOMPARE(readAll(folder + "/huevane_history.ini"), historyAfterStart);
        QCOMPARE(readAll(folder + "/huevane_palette.ini"), emptyPalettes);
        const QByteArray settings = readAll(folder + "/huevane.ini");
        QVERIFY(settings.startsWith(boundsLines(bounds) + "[Panel1]\r\nHeight=260\r\n"));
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
};

QTEST_GUILESS_MAIN(DesktopTier)
#include "desktop_tier.moc"
