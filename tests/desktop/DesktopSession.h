// A private desktop for tests that drive the real program: an X server with a
// window manager or a Wayland compositor, and the program started on it in a
// program folder of its own.
#pragma once

#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace desktopsession {

constexpr auto caption = "^Huevane program v 0.11$";

// Runs a tool and returns what it printed.
inline QString run(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// A session bus of its own, with a runtime folder of its own: the
// accessibility bus it starts on demand puts its socket there. Without it,
// that socket is one path in the home folder, and two sessions side by side
// would take each other's.
class PrivateSessionBus {
public:
    ~PrivateSessionBus() {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    // The bus's address; empty when it did not start.
    QString start() {
        if (!m_runtime.isValid())
            return {};
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
        m_daemon.setProcessEnvironment(environment);
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!m_daemon.waitForStarted())
            return {};
        QByteArray address;
        while (!address.endsWith('\n') && m_daemon.waitForReadyRead(10000))
            address += m_daemon.readAllStandardOutput();
        return QString::fromLocal8Bit(address).trimmed();
    }

private:
    QTemporaryDir m_runtime;
    QProcess m_daemon;
};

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
    // The program file is the folder's "huevane"; extra settles further
    // variables of the program's environment. With an error file, what the
    // program writes to standard error goes there instead of to errors().
    Program(const Desktop& desktop, const QString& folder, const QProcessEnvironment& extra = {},
            const QString& errorFile = {})
        : m_desktop(desktop) {
        QProcessEnvironment environment = desktop.environment();
        for (const QString& name : extra.keys())
            environment.insert(name, extra.value(name));
        m_process.setWorkingDirectory(folder);
        if (!errorFile.isEmpty())
            m_process.setStandardErrorFile(errorFile, QIODevice::Append);
        start({folder + "/huevane"}, environment);
    }
    // The program started by a command line of its own (the program file, or a
    // tool that starts it) in the environment given.
    Program(const Desktop& desktop, const QStringList& command,
            const QProcessEnvironment& environment)
        : m_desktop(desktop) {
        start(command, environment);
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

    // Waits until at least `least` pixels of the window have the color and
    // none has the color that should be gone; false when that never comes.
    bool waitForRepaint(const QString& window, uint32_t color, size_t least, uint32_t gone) {
        xcb_connection_t* x = xcb_connect(
            m_desktop.environment().value("DISPLAY").toLocal8Bit().constData(), nullptr);
        bool repainted = false;
        for (int i = 0; i < 200 && !repainted && !xcb_connection_has_error(x); ++i) {
            repainted = colorCount(x, window.toUInt(), color) >= least &&
                        colorCount(x, window.toUInt(), gone) == 0;
            if (!repainted)
                QThread::msleep(50);
        }
        xcb_disconnect(x);
        return repainted;
    }

    // How many pixels of the window have the color now.
    size_t pixelsOf(const QString& window, uint32_t color) {
        xcb_connection_t* x = xcb_connect(
            m_desktop.environment().value("DISPLAY").toLocal8Bit().constData(), nullptr);
        const size_t count =
            xcb_connection_has_error(x) ? 0 : colorCount(x, window.toUInt(), color);
        xcb_disconnect(x);
        return count;
    }

    bool waitForExit() {
        return m_process.waitForFinished(30000) && m_process.exitStatus() == QProcess::NormalExit;
    }
    qint64 pid() const { return m_process.processId(); }
    QProcess& process() { return m_process; }
    QByteArray errors() { return m_process.readAllStandardError(); }

private:
    void start(const QStringList& command, const QProcessEnvironment& environment) {
        m_process.setProcessEnvironment(environment);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(command.first(), command.mid(1));
        m_process.waitForStarted();
    }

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

    // How many pixels of the window have the color.
    static size_t colorCount(xcb_connection_t* x, xcb_window_t window, uint32_t color) {
        auto* geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
        if (!geometry)
            return 0;
        auto* image = xcb_get_image_reply(x,
                                          xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                        geometry->width, geometry->height, ~0u),
                                          nullptr);
        std::free(geometry);
        if (!image)
            return 0;
        const int count = xcb_get_image_data_length(image) / 4;
        const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
        const auto found = std::count_if(pixels, pixels + count,
                                         [color](uint32_t p) { return (p & 0xffffff) == color; });
        std::free(image);
        return static_cast<size_t>(found);
    }

    const Desktop& m_desktop;
    QProcess m_process;
};

} // namespace desktopsession
