// The main window on a desktop keeps what the user gave it: its place, its
// size and its maximized state through an eyedropper pick, which hides the
// window and shows it again, and through a maximize that comes right after
// the window manager's first frame; and the contrast strip keeps its place at
// the window's foot while the support banner shows.
// HUEVANE_DESKTOP names the desktop: openbox or icewm.
#include "DesktopFiles.h"
#include "DesktopSession.h"

#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <xcb/xcb.h>

using namespace desktopsession;

namespace {

// The wheel's "Table header" pair shows its sample in the table header's color.
constexpr uint32_t tableHeaderColor = 0xe54c00;
// The preview's page background, which fills the preview to its foot; the
// strip shows it only in its first sample, left of previewFromX.
constexpr uint32_t pageBackgroundColor = 0xffd940;
constexpr int previewFromX = 100;
// A point of the menu bar's "EyeDropper" item, in the window's client area.
constexpr int eyedropperItemX = 80;
constexpr int eyedropperItemY = 10;
// The support banner shows a minute after the start, for 15 seconds.
constexpr int bannerWaitMs = 75000;
constexpr int bannerHeight = 13;

// Another program's window low on the screen, and a point of its text.
constexpr auto otherWindowGeometry = "240x90+1000+850";
constexpr QPoint otherWindowText{1100, 865};

// The ways a pick ends: a click on another program's window, Enter or Esc.
const QStringList pickEnds = {"click", "Return", "Escape"};

// The window's client area as the X server has it, one pixel a value.
struct WindowImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    // The lowest row that holds the color right of fromX, or -1.
    int lowestRowWith(uint32_t color, int fromX = 0) const {
        for (int y = height - 1; y >= 0; --y)
            for (int x = fromX; x < width; ++x)
                if ((pixels[size_t(y) * size_t(width) + size_t(x)] & 0xffffff) == color)
                    return y;
        return -1;
    }
    // The first column of a row that holds the color, or -1.
    int firstColumnWith(int y, uint32_t color) const {
        for (int x = 0; x < width && y >= 0; ++x)
            if ((pixels[size_t(y) * size_t(width) + size_t(x)] & 0xffffff) == color)
                return x;
        return -1;
    }
};

WindowImage grabWindow(const Desktop& desktop, const QString& window) {
    WindowImage image;
    xcb_connection_t* x =
        xcb_connect(desktop.environment().value("DISPLAY").toLocal8Bit().constData(), nullptr);
    const xcb_window_t id = window.toUInt();
    if (auto* geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, id), nullptr)) {
        if (auto* reply = xcb_get_image_reply(x,
                                              xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, id, 0, 0,
                                                            geometry->width, geometry->height, ~0u),
                                              nullptr)) {
            const auto* data = reinterpret_cast<const uint32_t*>(xcb_get_image_data(reply));
            const size_t count = size_t(xcb_get_image_data_length(reply)) / 4;
            if (count == size_t(geometry->width) * geometry->height) {
                image.width = geometry->width;
                image.height = geometry->height;
                image.pixels.assign(data, data + count);
            }
            std::free(reply);
        }
        std::free(geometry);
    }
    xcb_disconnect(x);
    return image;
}

} // namespace

class DesktopWindowPlace : public QObject {
    Q_OBJECT

    QString kind = qEnvironmentVariable("HUEVANE_DESKTOP", "openbox");
    std::unique_ptr<Desktop> desktop;
    // Another program's window, for the click that ends a pick: a click on
    // the bare desktop takes the focus with some window managers (openbox),
    // not with others (icewm).
    QProcess otherProgram;

    QString tool(const QString& program, const QStringList& arguments) const {
        return run(program, arguments, desktop->environment());
    }

    bool maximized(const QString& window) const {
        const QString state = tool("xprop", {"-id", window, "_NET_WM_STATE"});
        return state.contains("_NET_WM_STATE_MAXIMIZED_VERT") &&
               state.contains("_NET_WM_STATE_MAXIMIZED_HORZ");
    }

    bool viewable(const QString& window) const {
        return tool("xwininfo", {"-id", window}).contains("IsViewable");
    }

    // Waits until the condition holds, at most the time given.
    static bool waitFor(const std::function<bool()>& condition, int milliseconds) {
        for (int waited = 0; waited < milliseconds; waited += 50) {
            if (condition())
                return true;
            QThread::msleep(50);
        }
        return condition();
    }

    // Maximizes the window as its title bar's button does and waits until
    // the new frame has reached the program.
    bool maximize(const QString& window) {
        tool("wmctrl", {"-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"});
        const bool done = waitFor([&] { return maximized(window); }, 5000);
        QThread::msleep(1500);
        return done;
    }

    // Picks a color with the eyedropper of the menu bar, ended as given: the
    // main window hides while the magnifier shows, and shows again after.
    bool pick(const QString& window, const QString& end) {
        tool("xdotool", {"mousemove", "--window", window, QString::number(eyedropperItemX),
                         QString::number(eyedropperItemY), "click", "1"});
        if (!waitFor([&] { return !viewable(window); }, 5000))
            return false;
        QThread::msleep(500); // the magnifier takes the focus
        if (end == "click")
            tool("xdotool", {"mousemove", QString::number(otherWindowText.x()),
                             QString::number(otherWindowText.y()), "click", "1"});
        else
            tool("xdotool", {"key", end});
        const bool back = waitFor([&] { return viewable(window); }, 5000);
        QThread::msleep(1500); // the frame comes back and reaches the program
        return back;
    }

    // Closes the window by its title bar's close button.
    bool close(Program& program, const QString& window) {
        tool("wmctrl", {"-i", "-c", window});
        return program.waitForExit();
    }

private slots:
    void initTestCase() {
        desktop = std::make_unique<Desktop>(kind);
        const QString failure = desktop->start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(!desktop->wayland(), "the window's state is watched through the X server");
        otherProgram.setProcessEnvironment(desktop->environment());
        otherProgram.start("xmessage", {"-geometry", otherWindowGeometry, "another program"});
        QVERIFY(otherProgram.waitForStarted());
        QVERIFY(waitFor(
            [&] {
                return !tool("xdotool", {"search", "--onlyvisible", "--class", "xmessage"})
                            .isEmpty();
            },
            30000));
    }
    void cleanupTestCase() {
        otherProgram.kill();
        otherProgram.waitForFinished();
        desktop.reset();
    }

    // A maximized window comes back maximized after each way a pick ends,
    // with the bounds it had, and those are stored.
    void maximizedWindowStaysMaximizedThroughPicks() {
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        Program program(*desktop, folder);
        const QString window = program.waitForWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(program.waitForPages(window));
        QVERIFY(maximize(window));
        const QRect maximizedBounds = desktop->outerBounds(window);
        QVERIFY(maximizedBounds.width() > 728);
        for (const QString& end : pickEnds) {
            QVERIFY2(pick(window, end), qPrintable(end));
            QVERIFY2(maximized(window), qPrintable(end));
            QCOMPARE(desktop->outerBounds(window), maximizedBounds);
        }
        QVERIFY(close(program, window));
        QCOMPARE(storedBounds(folder + "/huevane.ini"), maximizedBounds);
    }

    // A window the user moved and resized comes back there after a pick, and
    // stores those bounds.
    void movedAndResizedWindowStaysThroughPicks() {
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        Program program(*desktop, folder);
        const QString window = program.waitForWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(program.waitForPages(window));
        tool("wmctrl", {"-i", "-r", window, "-e", "0,150,90,660,600"});
        QVERIFY(waitFor([&] { return desktop->outerBounds(window).width() != 728; }, 5000));
        QThread::msleep(1500); // the new frame reaches the program
        const QRect moved = desktop->outerBounds(window);
        QVERIFY(moved != QRect(284, 111, 728, 742));
        for (const QString& end : pickEnds) {
            QVERIFY2(pick(window, end), qPrintable(end));
            QCOMPARE(desktop->outerBounds(window), moved);
        }
        QVERIFY(close(program, window));
        QCOMPARE(storedBounds(folder + "/huevane.ini"), moved);
    }

    // A maximize at once after the window maps, while the window manager's
    // first frame comes: the window stays maximized.
    void maximizeAsTheFirstFrameComesHolds() {
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        Program program(*desktop, folder);
        const QString window = program.waitForWindow();
        QVERIFY(!window.isEmpty());
        tool("wmctrl", {"-i", "-r", window, "-b", "add,maximized_vert,maximized_horz"});
        QVERIFY(program.waitForPages(window));
        QVERIFY(maximized(window));
        QVERIFY(desktop->outerBounds(window).width() > 728);
        const QRect maximizedBounds = desktop->outerBounds(window);
        QVERIFY(close(program, window));
        QCOMPARE(storedBounds(folder + "/huevane.ini"), maximizedBounds);
    }

    // The banner's strip takes its height from the pages: the contrast strip
    // stays where it was, and a click on a failing pair opens its fix menu.
    void stripKeepsItsPlaceWhileTheBannerShows() {
        // The banner comes after a minute: one window manager's run shows it.
        if (kind != QLatin1String("openbox"))
            QSKIP("the banner's place is tested under openbox");
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        Program program(*desktop, folder);
        const QString window = program.waitForWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(program.waitForPages(window));
        const WindowImage before = grabWindow(*desktop, window);
        // The strip is the lowest line with the table header's color.
        const int stripRow = before.lowestRowWith(tableHeaderColor);
        QVERIFY(stripRow > before.height - 30);
        const int previewFoot = before.lowestRowWith(pageBackgroundColor, previewFromX);
        QVERIFY(previewFoot > 0 && previewFoot < stripRow);
        // The banner takes a band as high as itself from the foot of the pages.
        WindowImage shown;
        QVERIFY2(waitFor(
                     [&] {
                         shown = grabWindow(*desktop, window);
                         return shown.lowestRowWith(pageBackgroundColor, previewFromX) <
                                previewFoot;
                     },
                     bannerWaitMs),
                 "the banner did not show");
        QCOMPARE(shown.lowestRowWith(pageBackgroundColor, previewFromX),
                 previewFoot - bannerHeight);
        QCOMPARE(shown.lowestRowWith(tableHeaderColor), stripRow);
        // A click where the failing pair's sample was opens its menu.
        const int x = shown.firstColumnWith(stripRow, tableHeaderColor);
        QVERIFY(x >= 0);
        const QStringList windowsBefore =
            tool("xdotool", {"search", "--onlyvisible", "--class", "huevane"})
                .split('\n', Qt::SkipEmptyParts);
        tool("xdotool", {"mousemove", "--window", window, QString::number(x + 2),
                         QString::number(stripRow), "click", "1"});
        QVERIFY2(waitFor(
                     [&] {
                         return tool("xdotool", {"search", "--onlyvisible", "--class", "huevane"})
                                    .split('\n', Qt::SkipEmptyParts)
                                    .size() > windowsBefore.size();
                     },
                     3000),
                 "no menu opened");
        tool("xdotool", {"key", "Escape"});
        QVERIFY(close(program, window));
    }
};

QTEST_MAIN(DesktopWindowPlace)
#include "desktop_windowplace.moc"
