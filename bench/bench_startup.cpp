// Start-up and footprint of the real program next to a bare Qt window with one
// QWebEngineView, both launched turn about (A B A B ...) on a private Xvfb
// server and watched from outside:
//   - launch to the main window mapped (MapNotify on the root window), which
//     comes before the program starts its web engine;
//   - launch to both pages shown: the wheel at 3366FF and the preview's page
//     background FFD940 on screen (the bare window: its 3366FF page);
//   - PSS summed over the process tree (smaps_rollup) five seconds in;
//   - CPU time of the tree over two idle stretches (task schedstat): from 5 s,
//     with the sync tick running, and from 50 s, which also holds the first
//     showing of the support banner at 60 s with its slide. A third program,
//     a plain window that runs only the timers the program keeps while idle
//     (the eyedropper's watch, the sync tick, the banner), is measured over the
//     same stretches: the floor those timers set on this machine.
// Options: --runs N (default 5), --idle-seconds S (length of each stretch,
// default 30; 0 skips them), --app-env NAME=VALUE (extra environment, program
// only), --baseline PATH (another build of the program, an older main for
// example, launched turn about with the others and compared in the same run).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

// The environment of this process: Xvfb gets it unchanged, and childEnvironment filters it for
// each launched program.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds with fractions, taken from the steady clock so that a change of the wall clock
// during a run cannot change a figure.
double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What a failure has to end: the X server and the launch under way.
pid_t serverPid = 0;
// Set right after each spawn and reset to 0 once endTree has finished, so fail only ends a launch
// that is still running; serverPid is set as soon as Xvfb has been spawned.
pid_t launchedPid = 0;

// Declared ahead because fail needs it.
void endTree(pid_t root);

// std::exit runs no destructors of local objects, so the XServer in main is never destroyed on
// this path; for that reason the launch tree and the server are ended here by hand.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "bench_startup: %s\n", what.c_str());
    if (launchedPid)
        endTree(launchedPid);
    if (serverPid)
        ::kill(serverPid, SIGTERM);
    std::exit(1);
}

// Children write their chatter to /dev/null, not into the figures.
struct QuietSpawn {
    // Descriptors 1 and 2 of the child are opened on /dev/null at each posix_spawn that is given
    // these actions; standard input stays inherited.
    QuietSpawn() {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    // The action list has to outlive every posix_spawn call that uses it, so it lives as long as
    // this object.
    ~QuietSpawn() { posix_spawn_file_actions_destroy(&actions); }
    posix_spawn_file_actions_t actions;
};

struct Options {
    int runs = 5;
    int idleSeconds = 30;
    std::vector<std::string> programEnv;
    std::string baseline;
};

// Every option takes a value, so an option in last place fails. atoi gives 0 for text that is not
// a number, so "--runs x" becomes 1 through max, and "--idle-seconds -3" becomes 0, which skips
// the idle stretches. Each --app-env adds one entry, while a later --baseline replaces an earlier
// one.
Options parseOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            fail("option without value: " + arg);
        const std::string value = argv[++i];
        if (arg == "--runs")
            options.runs = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--idle-seconds")
            options.idleSeconds = std::max(0, std::atoi(value.c_str()));
        else if (arg == "--app-env")
            options.programEnv.push_back(value);
        else if (arg == "--baseline")
            options.baseline = value;
        else
            fail("unknown option: " + arg);
    }
    return options;
}

// --- The process tree ------------------------------------------------------

std::vector<pid_t> processTree(pid_t root) {
    // Maps each parent pid to the pids whose stat names it as their parent.
    std::map<pid_t, std::vector<pid_t>> children;
    // A process that exits between the listing and the read fails to open and is skipped.
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const pid_t pid = entry.toInt(&isPid);
        if (!isPid)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The parent follows the command name, which is in parentheses.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children[fields[1].toInt()].push_back(pid);
    }
    // A breadth-first walk over the tree as it grows. Indexing is used because push_back
    // invalidates iterators. The root is always in the list, even after it has exited, and a
    // process whose parent died and was given to init is no longer found.
    std::vector<pid_t> tree{root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (pid_t child : children[tree[i]])
            tree.push_back(child);
    return tree;
}

// Sums the "Pss:" line of each process, given in kB, and converts it to MiB; the Pss_Anon,
// Pss_File and Pss_Shmem lines fail the match because of the underscore. Example: "Pss:    20480
// kB" gives 20480 KiB, which is 20 MiB. A process whose file cannot be opened adds nothing.
double pssMiB(const std::vector<pid_t>& tree) {
    qint64 kib = 0;
    for (pid_t pid : tree) {
        QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("Pss:"))
                kib += line.mid(4).trimmed().split(' ').first().toLongLong();
    }
    return static_cast<double>(kib) / 1024.0;
}

// Run time of every thread of the tree, in nanoseconds.
std::map<pid_t, qint64> threadRunTimes(const std::vector<pid_t>& tree) {
    // Keyed by thread id, not by process. The first field of schedstat is the time spent on the
    // CPU, in nanoseconds.
    std::map<pid_t, qint64> times;
    for (pid_t pid : tree) {
        const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
        for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile file(tasks + "/" + tid + "/schedstat");
            if (file.open(QIODevice::ReadOnly))
                times[tid.toInt()] = file.readAll().split(' ').first().toLongLong();
        }
    }
    return times;
}

// Adds up, for each thread, its later time minus its earlier time. A thread that is new since the
// first snapshot counts whole, and a thread that ended before the second snapshot adds nothing.
// The result is converted from nanoseconds to milliseconds.
double cpuMsBetween(const std::map<pid_t, qint64>& before, const std::map<pid_t, qint64>& after) {
    qint64 ns = 0;
    for (const auto& [tid, time] : after) {
        const auto earlier = before.find(tid);
        ns += time - (earlier == before.end() ? 0 : earlier->second);
    }
    return static_cast<double>(ns) / 1e6;
}

// The tree is read before anything is killed, because the children of a killed root pass to init
// and could no longer be found. kill(-root) reaches the process group that launch creates, whose
// id is the root's pid; the kills that follow, one per pid, reach helpers that have left the
// group. Only the root is this process's child, so only the root is reaped. Each pid is then
// polled for up to 500 × 10 ms = 5 s.
void endTree(pid_t root) {
    const std::vector<pid_t> tree = processTree(root);
    ::kill(-root, SIGKILL);
    for (pid_t pid : tree)
        ::kill(pid, SIGKILL);
    ::waitpid(root, nullptr, 0);
    // Helper processes are reaped by init; wait until they are gone.
    for (pid_t pid : tree)
        for (int i = 0; i < 500 && ::kill(pid, 0) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// --- The X server ----------------------------------------------------------

class XServer {
public:
    // With -displayfd, Xvfb picks a free display number and writes it, followed by a newline, to
    // the inherited write end of the pipe. The parent closes its own copy of that end so that read
    // returns end-of-file if Xvfb dies first. That leaves the number empty, and fail is called.
    // Example: "99\n" gives the display ":99".
    XServer() {
        int fds[2];
        if (::pipe(fds) != 0)
            fail("pipe");
        const std::string displayFd = std::to_string(fds[1]);
        const char* args[] = {"Xvfb",      "-displayfd", displayFd.c_str(),
                              "-screen",   "0",          "1280x1024x24",
                              "-nolisten", "tcp",        nullptr};
        QuietSpawn quiet;
        // posix_spawnp looks for Xvfb along PATH.
        if (::posix_spawnp(&pid, "Xvfb", &quiet.actions, nullptr, const_cast<char**>(args),
                           environ) != 0)
            fail("cannot start Xvfb");
        // Set before the wait for the display number, so a failure from here on also ends the
        // server.
        serverPid = pid;
        ::close(fds[1]);
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (number.empty())
            fail("Xvfb did not start");
        display = ":" + number;
        connection = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection))
            fail("cannot connect to " + display);
        // The root window of the first screen.
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // Substructure notify on the root window reports a MapNotify for each child of the root,
        // that is, for each top-level window.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    // Runs only on a normal return from main; fail ends the server itself.
    ~XServer() {
        xcb_disconnect(connection);
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }

    // Qt maps small helper windows of its own; the main window is larger.
    bool isLarge(xcb_window_t window) {
        // A null reply, as for a window that no longer exists, counts as not large.
        auto* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        const bool large = geometry && geometry->width >= 100 && geometry->height >= 100;
        std::free(geometry);
        return large;
    }

    // Drops the events of earlier launches.
    void forgetEvents() {
        // GetInputFocus is a round trip. When its reply has come, every event the server sent
        // before it sits in xcb's queue, so the loop that follows drains those events too.
        // Otherwise a MapNotify from the last launch could be taken for the new window.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
    }

    // The next top-level window mapped before the deadline.
    std::optional<xcb_window_t> waitForMap(Clock::time_point deadline) {
        // Events that do not match are dropped. Between passes over the queue, the socket is
        // watched for 5 ms, so the loop neither spins nor oversleeps the deadline by more than
        // that.
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                std::optional<xcb_window_t> mapped;
                // The top bit only marks events sent with SendEvent; masking it off keeps those
                // events as well.
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    // Override-redirect windows, such as menus and tooltips, are skipped, and
                    // map->event == root keeps only windows reported as children of the root.
                    if (!map->override_redirect && map->event == root && isLarge(map->window))
                        mapped = map->window;
                }
                std::free(event);
                if (mapped)
                    return mapped;
            }
            pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
            ::poll(&fd, 1, 5);
        }
        return std::nullopt;
    }

    enum class Look { shown, notYet, windowGone };

    // Whether every one of the colors (0xRRGGBB) shows in the window.
    Look showsColors(xcb_window_t window, const std::vector<uint32_t>& colors) {
        // Grabs the whole window as a Z pixmap. On this 24-bit screen each pixel takes 4 bytes, so
        // the top byte is masked off before a pixel is compared. A single pixel of a color is
        // enough for it to count as shown, and the work grows with pixels × colors.
        auto* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        // Geometry fails once the window has been destroyed, which launch answers by waiting for
        // the next mapped window.
        if (!geometry)
            return Look::windowGone;
        auto* image =
            xcb_get_image_reply(connection,
                                xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                              geometry->width, geometry->height, ~0u),
                                nullptr);
        std::free(geometry);
        // GetImage fails while the window is not viewable.
        if (!image)
            return Look::notYet; // not viewable yet
        const int count = xcb_get_image_data_length(image) / 4;
        const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
        std::vector<bool> seen(colors.size(), false);
        for (int i = 0; i < count; ++i)
            for (size_t c = 0; c < colors.size(); ++c)
                if ((pixels[i] & 0xffffff) == colors[c])
                    seen[c] = true;
        std::free(image);
        return std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }) ? Look::shown
                                                                               : Look::notYet;
    }

    // The display name, such as ":99", which childEnvironment puts into DISPLAY.
    std::string display;

private:
    pid_t pid = 0;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
};

// --- One launch ------------------------------------------------------------

struct Subject {
    const char* name;
    QString program;       // copied into a fresh folder when languages are given
    bool ownProgramFolder; // the real program gets a temporary program folder
    // All of these colors must show in the window before a launch counts as ready.
    std::vector<uint32_t> readyColors;
    // Appended after the fixed entries of childEnvironment.
    std::vector<std::string> extraEnv;
};

// idleCpuMs and bannerCpuMs stay at -1 for a launch whose idle stretches were not measured.
struct Figures {
    double mappedMs = 0;
    double readyMs = 0;
    double pss = 0;
    size_t processes = 0;
    double idleCpuMs = -1;
    double bannerCpuMs = -1;
};

// Drops the inherited DISPLAY, QT_QPA_PLATFORM and WAYLAND_DISPLAY so that each child reaches only
// the private server, and only through xcb. rfind(prefix, 0) == 0 tests whether the entry starts
// with the prefix, and goto skip leaves both loops without keeping the entry. The web engine's
// sandbox is turned off only when running as root.
std::vector<std::string> childEnvironment(const std::string& display,
                                          const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        for (const char* dropped : {"DISPLAY=", "QT_QPA_PLATFORM=", "WAYLAND_DISPLAY="})
            if (entry.rfind(dropped, 0) == 0)
                goto skip;
        env.push_back(entry);
    skip:;
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("QT_QPA_PLATFORM=xcb");
    if (::getuid() == 0)
        env.push_back("QTWEBENGINE_DISABLE_SANDBOX=1");
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// Copies the binary into the empty temporary folder, gives it the original's permissions so it
// stays executable, and puts every *.lng file of LANGUAGES_FOLDER beside it; a failed copy of a
// language file is ignored. The folder belongs to launch and is removed only after endTree.
QString programInFreshFolder(const QTemporaryDir& folder, const QString& program) {
    const QString copy = folder.filePath(QFileInfo(program).fileName());
    if (!QFile::copy(program, copy))
        fail("cannot copy " + program.toStdString());
    QFile::setPermissions(copy, QFile::permissions(program));
    for (const QFileInfo& language : QDir(LANGUAGES_FOLDER).entryInfoList({"*.lng"}, QDir::Files))
        QFile::copy(language.filePath(), folder.filePath(language.fileName()));
    return copy;
}

// The clock starts after the environment has been built and the stale events have been drained,
// just before the spawn. POSIX_SPAWN_SETPGROUP with group 0 gives the child a group of its own,
// with its pid as the id, which endTree then kills.
Figures launch(XServer& x, const Subject& subject, const Options& options, bool measureIdle) {
    QTemporaryDir folder;
    const QString program =
        subject.ownProgramFolder ? programInFreshFolder(folder, subject.program) : subject.program;
    const QByteArray programPath = program.toLocal8Bit();
    const std::vector<std::string> env = childEnvironment(x.display, subject.extraEnv);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(programPath.constData()), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    Figures figures;
    pid_t pid = 0;
    QuietSpawn quiet;
    x.forgetEvents();
    const Clock::time_point start = Clock::now();
    if (::posix_spawn(&pid, programPath.constData(), &quiet.actions, &attributes, argv,
                      envp.data()) != 0)
        fail("cannot start " + program.toStdString());
    posix_spawnattr_destroy(&attributes);
    launchedPid = pid;

    // A single 30 s deadline covers both the map and the colors.
    const auto deadline = start + std::chrono::seconds(30);
    auto window = x.waitForMap(deadline);
    if (!window)
        fail(std::string(subject.name) + ": no window was mapped");
    figures.mappedMs = msSince(start);
    // Polls the window every 5 ms. When the window is gone, the next large top-level window is
    // watched instead, under the same deadline.
    for (;;) {
        const XServer::Look look = x.showsColors(*window, subject.readyColors);
        if (look == XServer::Look::shown)
            break;
        // Qt makes a new native window when a web view first needs OpenGL.
        if (look == XServer::Look::windowGone)
            window = x.waitForMap(deadline);
        if (!window || Clock::now() > deadline)
            fail(std::string(subject.name) + ": the pages never showed their colors");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    figures.readyMs = msSince(start);

    // PSS is read 5 s after the launch; if the pages took longer than that, the read happens at
    // once.
    std::this_thread::sleep_until(start + std::chrono::seconds(5));
    const std::vector<pid_t> tree = processTree(pid);
    figures.pss = pssMiB(tree);
    figures.processes = tree.size();

    if (measureIdle) {
        // The tree is read again at each end of the stretch, so a process started during the
        // stretch counts in full, having no earlier snapshot.
        const auto idleStretch = [&](int fromSecond) {
            std::this_thread::sleep_until(start + std::chrono::seconds(fromSecond));
            const auto before = threadRunTimes(processTree(pid));
            std::this_thread::sleep_for(std::chrono::seconds(options.idleSeconds));
            return cpuMsBetween(before, threadRunTimes(processTree(pid)));
        };
        figures.idleCpuMs = idleStretch(5);
        // The second stretch starts at 50 s, or at the end of the first stretch if that is later.
        // With 30 s stretches it covers 50 to 80 s. With 60 s stretches it starts at 65 s, and the
        // 60 s showing falls into the first stretch instead.
        figures.bannerCpuMs = idleStretch(std::max(50, 5 + options.idleSeconds));
    }
    endTree(pid);
    launchedPid = 0;
    return figures;
}

// Works on a sorted copy; with an even count it averages the two middle values, so {4, 1, 3, 2}
// gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Field is a pointer to a double member of Figures, and f.*field reads that member from each
// launch.
template <typename Field> double medianOf(const std::vector<Figures>& launches, Field field) {
    std::vector<double> values;
    for (const Figures& f : launches)
        values.push_back(f.*field);
    return median(values);
}

// Returns a pair, so that main can unpack both medians with structured bindings.
template <typename Field>
std::pair<double, double> medians(const std::vector<Figures>& a, const std::vector<Figures>& b,
                                  Field field) {
    return {medianOf(a, field), medianOf(b, field)};
}

} // namespace

// The program and its baseline are ready only when both colors show; the bare view and the timers
// window need only 3366FF. The X server is started before any subject and is shared by every
// launch.
int main(int argc, char* argv[]) {
    const Options options = parseOptions(argc, argv);
    XServer x;

    const Subject program{
        "huevane", HUEVANE_PROGRAM, true, {0x3366ff, 0xffd940}, options.programEnv};
    const Subject bare{"bare view", BARE_VIEW_PROGRAM, false, {0x3366ff}, {}};
    const Subject timers{"timers alone", IDLE_TIMERS_PROGRAM, false, {0x3366ff}, {}};
    const Subject baseline{"baseline",
                           QString::fromStdString(options.baseline),
                           true,
                           {0x3366ff, 0xffd940},
                           options.programEnv};
    const bool measureIdle = options.idleSeconds > 0;
    const bool compared = !options.baseline.empty();

    // A warm-up launch of each fills the page cache; it is not counted.
    launch(x, program, options, false);
    launch(x, bare, options, false);
    if (compared)
        launch(x, baseline, options, false);
    // One vector per subject. Within a run the order is always the program, the bare view, the
    // baseline if given, then the timers window.
    std::vector<Figures> a, b, c, timersAlone;
    for (int run = 0; run < options.runs; ++run) {
        a.push_back(launch(x, program, options, measureIdle));
        b.push_back(launch(x, bare, options, measureIdle));
        if (compared)
            c.push_back(launch(x, baseline, options, measureIdle));
        // The timers window is launched only when the idle stretches are measured, since only its
        // idle figures are printed; it has no warm-up launch.
        if (measureIdle)
            timersAlone.push_back(launch(x, timers, options, true));
        std::fprintf(
            stderr,
            "run %d (mapped/shown, PSS, idle CPU, idle CPU with banner): huevane %.0f/%.0f ms "
            "%.0f MiB %.0f ms %.0f ms; bare %.0f/%.0f ms %.0f MiB %.0f ms %.0f ms",
            run + 1, a.back().mappedMs, a.back().readyMs, a.back().pss, a.back().idleCpuMs,
            a.back().bannerCpuMs, b.back().mappedMs, b.back().readyMs, b.back().pss,
            b.back().idleCpuMs, b.back().bannerCpuMs);
        if (measureIdle)
            std::fprintf(stderr, "; timers alone %.0f ms %.0f ms", timersAlone.back().idleCpuMs,
                         timersAlone.back().bannerCpuMs);
        if (compared)
            std::fprintf(stderr, "; baseline %.0f/%.0f ms %.0f MiB %.0f ms %.0f ms",
                         c.back().mappedMs, c.back().readyMs, c.back().pss, c.back().idleCpuMs,
                         c.back().bannerCpuMs);
        std::fprintf(stderr, "\n");
    }

    auto [mappedA, mappedB] = medians(a, b, &Figures::mappedMs);
    auto [readyA, readyB] = medians(a, b, &Figures::readyMs);
    auto [pssA, pssB] = medians(a, b, &Figures::pss);
    std::printf("medians of %d launches each, turn about, after one warm-up launch each\n",
                options.runs);
    // The window maps before the web engine starts; the pages follow.
    std::printf("launch to window mapped: huevane %.0f ms, bare view %.0f ms, ratio %.2f "
                "(target <= 0.5)\n",
                mappedA, mappedB, mappedA / mappedB);
    std::printf("launch to both pages shown (wheel 3366FF, preview FFD940): huevane %.0f ms, bare "
                "view %.0f ms (one page), ratio %.2f\n",
                readyA, readyB, readyA / readyB);
    // The process counts come from the last run, not from a median.
    std::printf("PSS of the process tree at 5 s: huevane %.0f MiB (%zu processes), bare view "
                "%.0f MiB (%zu processes), ratio %.2f (target <= 200 MiB)\n",
                pssA, a.back().processes, pssB, b.back().processes, pssA / pssB);
    if (measureIdle) {
        auto [idleA, idleB] = medians(a, b, &Figures::idleCpuMs);
        auto [bannerA, bannerB] = medians(a, b, &Figures::bannerCpuMs);
        const double idleFloor = medianOf(timersAlone, &Figures::idleCpuMs);
        const double bannerFloor = medianOf(timersAlone, &Figures::bannerCpuMs);
        std::printf("CPU time of the tree over %d idle seconds (from 5 s): huevane %.0f ms, bare "
                    "view %.0f ms, ratio %.2f; the idle timers alone %.0f ms (target <= 100 ms)\n",
                    options.idleSeconds, idleA, idleB, idleA / idleB, idleFloor);
        std::printf("CPU time of the tree over %d idle seconds holding the banner's first "
                    "showing (from 50 s): huevane %.0f ms, bare view %.0f ms, ratio %.2f; the idle "
                    "timers alone %.0f ms (target <= 100 ms)\n",
                    options.idleSeconds, bannerA, bannerB, bannerA / bannerB, bannerFloor);
    }
    if (compared) {
        const double mappedC = medianOf(c, &Figures::mappedMs);
        const double readyC = medianOf(c, &Figures::readyMs);
        const double pssC = medianOf(c, &Figures::pss);
        std::printf("baseline %s: launch to window mapped %.0f ms (huevane/baseline %.2f), to both "
                    "pages shown %.0f ms (huevane/baseline %.2f, bare view/baseline %.2f), PSS "
                    "%.0f MiB (huevane/baseline %.2f)\n",
                    options.baseline.c_str(), mappedC, mappedA / mappedC, readyC, readyA / readyC,
                    readyB / readyC, pssC, pssA / pssC);
        if (measureIdle)
            std::printf("baseline idle CPU: %.0f ms from 5 s, %.0f ms with the banner\n",
                        medianOf(c, &Figures::idleCpuMs), medianOf(c, &Figures::bannerCpuMs));
    }
    return 0;
}
