// A random user for the real program on a private X server with openbox:
// clicks, drags, wheel turns, keys and typed text for MONKEY_MINUTES minutes
// (10 by default), from the seed MONKEY_SEED (a fresh one when unset, printed
// first, so a run can be replayed). A watchdog pings the main window after
// every action; no answer within 5 seconds is a hang. A crash, a hang, a close
// the program does not answer, an error at close or a stored file that reads
// back spoiled ends the run as a finding: the seed, the last 50 actions and a
// screenshot go to MONKEY_FINDINGS (monkey-findings by default). The program is
// closed as a user closes it now and then and at the end, and started again.
#include "DesktopSession.h"
#include "MonkeyActions.h"
#include "PingWatch.h"
#include "StoredFilesCheck.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QMap>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <tuple>

using namespace desktopsession;

namespace {

constexpr int pingTimeoutMs = 5000;
constexpr int closeTimeoutMs = 30000;
constexpr int keptActions = 50;
constexpr int actionsBetweenCloses = 400;
constexpr int controlReads = 8;

QRect geometryOf(const QString& window, const QProcessEnvironment& environment) {
    const QString text = run("xdotool", {"getwindowgeometry", "--shell", window}, environment);
    auto field = [&](const char* name) {
        return QRegularExpression(QStringLiteral("%1=(-?\\d+)").arg(name))
            .match(text)
            .captured(1)
            .toInt();
    };
    return QRect(field("X"), field("Y"), field("WIDTH"), field("HEIGHT"));
}

class Monkey {
public:
    Monkey(quint32 seed, const QString& program, const QString& findings)
        : m_seed(seed), m_programFile(program), m_findings(findings),
          m_actions(seed, m_folder.path() + "/home") {}

    int run(int minutes) {
        m_desktop = std::make_unique<Desktop>("openbox");
        const QString failure = m_desktop->start();
        if (!failure.isEmpty())
            return fail("the desktop did not start: " + failure);
        m_env = m_desktop->environment();
        startAccessibilityBus();
        m_ping = std::make_unique<PingWatch>(m_env.value("DISPLAY").toLocal8Bit());
        if (!prepareFolder())
            return fail("the program folder could not be made");

        const QDeadlineTimer deadline(qint64(minutes) * 60 * 1000);
        while (!deadline.hasExpired()) {
            const int result = session(deadline);
            if (result != 0)
                return result;
        }
        std::printf("monkey: seed %u, %d actions in %d program runs, no finding\n", m_seed, m_count,
                    m_starts);
        for (auto it = m_kinds.cbegin(); it != m_kinds.cend(); ++it)
            std::printf("  %-15s %6d  %5.1f%%\n", qPrintable(it.key()), it.value(),
                        100.0 * it.value() / std::max(1, m_count));
        return 0;
    }

private:
    bool prepareFolder() {
        const QString folder = m_folder.path();
        if (!QFile::copy(m_programFile, folder + "/huevane") || !QDir(folder).mkpath("home"))
            return false;
        for (const QFileInfo& language :
             QDir(HUEVANE_LANGUAGES).entryInfoList({"*.lng"}, QDir::Files))
            QFile::copy(language.filePath(), folder + "/" + language.fileName());
        return true;
    }

    // One program run: start, random actions until the deadline or the next
    // planned close, then the close. Returns non-zero on a finding.
    int session(const QDeadlineTimer& deadline) {
        QProcessEnvironment extra;
        extra.insert("HOME", m_folder.path() + "/home");
        if (m_env.contains("DBUS_SESSION_BUS_ADDRESS")) {
            // The program and its pages show their controls on the bus.
            extra.insert("DBUS_SESSION_BUS_ADDRESS", m_env.value("DBUS_SESSION_BUS_ADDRESS"));
            extra.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
            extra.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--force-renderer-accessibility");
        }
        Program program(*m_desktop, m_folder.path(), extra, m_folder.path() + "/stderr.log");
        ++m_starts;
        m_window = program.waitForWindow();
        if (m_window.isEmpty())
            return finding(program, "the main window did not show");
        program.waitForPages(m_window);
        readControls(program);
        for (int i = 0; i < actionsBetweenCloses && !deadline.hasExpired(); ++i) {
            if (program.process().state() != QProcess::Running)
                return afterExit(program, "the program ended after an action");
            act(program);
            if (program.process().state() != QProcess::Running)
                return afterExit(program, "the program ended after an action");
            if (!m_ping->answers(m_window.toUInt(), pingTimeoutMs))
                return finding(program, "hang: no answer to a ping within 5 s");
            if (int result = sanitizerReport(program))
                return result;
        }
        return closeAsUser(program);
    }

    void act(Program& program) {
        const MonkeyTarget target = currentTarget(program);
        if (!target.mainWindow.isValid() && !target.topDialog.isValid()) {
            // Minimized or hidden with nothing else shown: back from the task bar.
            remember("restore", "activate the main window");
            desktopsession::run("wmctrl", {"-i", "-a", m_window}, m_env);
            return;
        }
        // A user types into the dialog in front of them: it has the focus.
        if (!target.topDialogId.isEmpty())
            desktopsession::run("xdotool", {"windowactivate", target.topDialogId}, m_env);
        const MonkeyAction action = m_actions.next(target);
        remember(action.kind, action.description);
        for (const QStringList& command : action.commands)
            desktopsession::run("xdotool", command, m_env);
        QThread::msleep(60);
    }

    // A private session bus for the accessibility bus; without it the
    // actions aim by the windows' geometry alone.
    void startAccessibilityBus() {
        const QString address = m_bus.start();
        if (!address.isEmpty())
            m_env.insert("DBUS_SESSION_BUS_ADDRESS", address);
    }

    // The main window's controls, read once per program run when the pages
    // show: read again until two reads agree (the pages build their
    // accessible trees a moment later), sorted and kept relative to the
    // window, so a replay aims at the same list whatever the timing.
    void readControls(Program& program) {
        m_controls.clear();
        if (!m_env.contains("DBUS_SESSION_BUS_ADDRESS"))
            return;
        QList<QRect> previous;
        for (int i = 0; i < controlReads; ++i) {
            const QList<QRect> controls = controlsOnBus(program);
            if (!controls.isEmpty() && controls == previous)
                break;
            previous = controls;
            QThread::msleep(500);
        }
        m_controls = previous;
        std::printf("monkey: program run %d, %lld controls on the accessibility bus\n", m_starts,
                    qlonglong(m_controls.size()));
        std::fflush(stdout);
    }

    QList<QRect> controlsOnBus(Program& program) {
        const QRect window = geometryOf(m_window, m_env);
        const QStringList lines =
            desktopsession::run(
                "/usr/bin/python3",
                {QStringLiteral(HUEVANE_MONKEY_DIR "/controls.py"), QString::number(program.pid())},
                m_env)
                .split('\n', Qt::SkipEmptyParts);
        QList<QRect> controls;
        for (const QString& line : lines) {
            const QStringList fields = line.split('\t');
            const QRect control(fields.value(1).toInt(), fields.value(2).toInt(),
                                fields.value(3).toInt(), fields.value(4).toInt());
            if (fields.size() == 5 && window.contains(control.center()))
                controls << control.translated(-window.topLeft());
        }
        std::sort(controls.begin(), controls.end(), [](const QRect& a, const QRect& b) {
            return std::tuple(a.y(), a.x(), a.height(), a.width()) <
                   std::tuple(b.y(), b.x(), b.height(), b.width());
        });
        return controls;
    }

    MonkeyTarget currentTarget(Program& program) {
        MonkeyTarget target;
        target.screen = QRect(0, 0, 1280, 1024);
        const QStringList windows =
            desktopsession::run(
                "xdotool",
                {"search", "--all", "--onlyvisible", "--pid", QString::number(program.pid()), ""},
                m_env)
                .split('\n', Qt::SkipEmptyParts);
        for (const QString& window : windows) {
            const QRect bounds = geometryOf(window, m_env);
            if (window.trimmed() == m_window) {
                target.mainWindow = bounds;
                for (const QRect& control : m_controls)
                    target.controls << control.translated(bounds.topLeft());
            } else if (bounds.width() > 1 && bounds.height() > 1) {
                target.topDialog = bounds;
                target.topDialogId = window.trimmed();
                target.fileDialog = asksForFile(window);
            }
        }
        return target;
    }

    bool asksForFile(const QString& window) {
        static const QRegularExpression fileTitle(
            QStringLiteral("save|open|export|import|file|сохран|откр|экспорт|импорт|файл"),
            QRegularExpression::CaseInsensitiveOption);
        return fileTitle.match(desktopsession::run("xdotool", {"getwindowname", window}, m_env))
            .hasMatch();
    }

    void remember(const QString& kind, const QString& description) {
        ++m_count;
        ++m_kinds[kind];
        m_last.push_back(QStringLiteral("%1: %2").arg(m_count).arg(description));
        if (m_last.size() > keptActions)
            m_last.pop_front();
    }

    // Closes as a user does: dialogs answered with Escape, then the title
    // bar's close button. The program must exit and leave sound files.
    // A dialog still open (a modal one holds the close back, an error box
    // may answer it) is answered with Escape and the close tried again.
    int closeAsUser(Program& program) {
        remember("close", "answer open dialogs with Escape, then close the window");
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < 5; ++i) {
                const MonkeyTarget target = currentTarget(program);
                if (target.topDialogId.isEmpty())
                    break;
                desktopsession::run("xdotool", {"windowactivate", target.topDialogId}, m_env);
                desktopsession::run("xdotool", {"key", "Escape"}, m_env);
                QThread::msleep(300);
            }
            desktopsession::run("wmctrl", {"-i", "-c", m_window}, m_env);
            if (program.process().waitForFinished(closeTimeoutMs / 3))
                return afterExit(program, {});
            if (currentTarget(program).topDialogId.isEmpty())
                break;
        }
        return finding(program, "the close was not answered");
    }

    // After the program ended: by a signal is a crash; otherwise the files it
    // stored must read back sound.
    int afterExit(Program& program, const QString& how) {
        if (program.process().exitStatus() == QProcess::CrashExit)
            return finding(program, "crash: " + how);
        if (int result = sanitizerReport(program))
            return result;
        const QStringList faults = storedFileFaults(m_folder.path());
        if (!faults.isEmpty())
            return finding(program, "spoiled files after the close:\n  " + faults.join("\n  "));
        return 0;
    }

    int sanitizerReport(Program& program) {
        QFile errors(m_folder.path() + "/stderr.log");
        if (!errors.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray text = errors.readAll();
        if (text.contains("AddressSanitizer") || text.contains("runtime error:"))
            return finding(program,
                           "a sanitizer report:\n" + QString::fromLocal8Bit(text.right(4000)));
        return 0;
    }

    int finding(Program& program, const QString& what) {
        QDir().mkpath(m_findings);
        const QString stem = QStringLiteral("%1/seed-%2").arg(m_findings).arg(m_seed);
        desktopsession::run("import", {"-window", "root", stem + ".png"}, m_env);
        QFile report(stem + ".txt");
        if (report.open(QIODevice::WriteOnly)) {
            QString text = QStringLiteral("seed %1\nfinding: %2\nafter %3 actions\nlast actions:\n")
                               .arg(m_seed)
                               .arg(what)
                               .arg(m_count);
            for (const QString& action : m_last)
                text += "  " + action + "\n";
            report.write(text.toUtf8());
        }
        keepProgramState(program, stem);
        std::printf("monkey: FINDING with seed %u: %s\n  report %s.txt, screenshot %s.png, the "
                    "program's files and standard error in %s-files\n",
                    m_seed, qPrintable(what), qPrintable(stem), qPrintable(stem), qPrintable(stem));
        for (const QString& action : m_last)
            std::printf("  %s\n", qPrintable(action));
        if (program.process().state() != QProcess::NotRunning)
            program.process().kill();
        return 1;
    }

    // What the program had stored and written to standard error, and, while
    // it still runs and gdb is there, where each of its threads stands.
    void keepProgramState(Program& program, const QString& stem) {
        const QString kept = stem + "-files";
        QDir().mkpath(kept);
        for (const char* name :
             {"huevane.ini", "huevane_history.ini", "huevane_palette.ini", "stderr.log"})
            QFile::copy(m_folder.filePath(name), kept + "/" + QLatin1String(name));
        if (program.process().state() == QProcess::NotRunning ||
            QStandardPaths::findExecutable("gdb").isEmpty())
            return;
        QFile stacks(kept + "/threads.txt");
        if (stacks.open(QIODevice::WriteOnly))
            stacks.write(desktopsession::run("gdb",
                                             {"-p", QString::number(program.pid()), "-batch", "-ex",
                                              "thread apply all bt 30"},
                                             m_env)
                             .toLocal8Bit());
    }

    int fail(const QString& why) {
        std::printf("monkey: cannot run: %s\n", qPrintable(why));
        return 2;
    }

    quint32 m_seed;
    QString m_programFile;
    QString m_findings;
    QTemporaryDir m_folder;
    MonkeyActions m_actions;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<PingWatch> m_ping;
    QProcessEnvironment m_env;
    QString m_window;
    PrivateSessionBus m_bus;
    QList<QRect> m_controls;
    std::deque<QString> m_last;
    QMap<QString, int> m_kinds;
    int m_count = 0;
    int m_starts = 0;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    bool ok = false;
    const int minutes = qEnvironmentVariableIntValue("MONKEY_MINUTES", &ok);
    quint32 seed = qEnvironmentVariable("MONKEY_SEED").toUInt(&ok);
    if (!ok)
        seed = QRandomGenerator::system()->generate();
    const int runMinutes = qEnvironmentVariableIsSet("MONKEY_MINUTES") ? minutes : 10;
    std::printf("monkey: seed %u, %d minutes (replay with MONKEY_SEED=%u)\n", seed, runMinutes,
                seed);
    std::fflush(stdout);
    const QString program = qEnvironmentVariable("MONKEY_PROGRAM", HUEVANE_PROGRAM);
    const QString findings = qEnvironmentVariable("MONKEY_FINDINGS", "monkey-findings");
    return Monkey(seed, program, findings).run(runMinutes);
}
