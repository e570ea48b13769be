// Undo on the desktop with the real pages: a click on a role of the preview
// page colors it, Ctrl+Z gives the page and the contrast strip their color
// back, and the files written at close keep it.
// HUEVANE_DESKTOP names the desktop: openbox or icewm.
#include "DesktopFiles.h"
#include "DesktopSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <optional>

using namespace desktopsession;

namespace {

constexpr uint32_t pageBackground = 0xffd940; // the template's BODY0
constexpr uint32_t wheelColor = 0x3366ff;     // the wheel's first color, which a click gives
constexpr size_t morePixelsThanAStripSample = 4000;

// Where the window shows the page background first, from the top: the margin
// of the preview page's body, which a click gives the pick color.
std::optional<QPoint> firstPixelOf(const Desktop& desktop, const QString& window, uint32_t color) {
    xcb_connection_t* x =
        xcb_connect(desktop.environment().value("DISPLAY").toLocal8Bit().constData(), nullptr);
    std::optional<QPoint> found;
    auto* geometry = xcb_get_geometry_reply(x, xcb_get_geometry(x, window.toUInt()), nullptr);
    if (geometry) {
        auto* image =
            xcb_get_image_reply(x,
                                xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window.toUInt(), 0, 0,
                                              geometry->width, geometry->height, ~0u),
                                nullptr);
        if (image) {
            const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image));
            const int count = xcb_get_image_data_length(image) / 4;
            for (int i = 0; i < count && !found; ++i)
                if ((pixels[i] & 0xffffff) == color)
                    found = QPoint(i % geometry->width, i / geometry->width);
            std::free(image);
        }
        std::free(geometry);
    }
    xcb_disconnect(x);
    return found;
}

} // namespace

class DesktopUndo : public QObject {
    Q_OBJECT

    QString kind = qEnvironmentVariable("HUEVANE_DESKTOP", "openbox");
    std::unique_ptr<Desktop> desktop;

private slots:
    void initTestCase() {
        desktop = std::make_unique<Desktop>(kind);
        const QString failure = desktop->start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
    void cleanupTestCase() { desktop.reset(); }

    void roleClickIsUndoneByCtrlZ() {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(HUEVANE_PROGRAM, dir.filePath("huevane")));
        Program program(*desktop, dir.path());
        const QString window = program.waitForWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(program.waitForPages(window));
        const QProcessEnvironment env = desktop->environment();
        run("xdotool", {"windowactivate", "--sync", window}, env);
        // The page background and the strip's sample of it, as they start.
        const size_t backgroundPixels = program.pixelsOf(window, pageBackground);

        // The page background takes the wheel's color; the strip follows at
        // the next sync ticks, and the template's background is gone.
        const std::optional<QPoint> margin = firstPixelOf(*desktop, window, pageBackground);
        QVERIFY(margin);
        run("xdotool",
            {"mousemove", "--window", window, QString::number(margin->x() + 2),
             QString::number(margin->y() + 2), "click", "1"},
            env);
        QVERIFY2(
            program.waitForRepaint(window, wheelColor, morePixelsThanAStripSample, pageBackground),
            "the click did not color the page background and the strip");

        // Ctrl+Z: the page background and the strip's sample are back, pixel
        // for pixel, and stay so over the sync ticks that follow.
        run("xdotool", {"key", "--window", window, "ctrl+z"}, env);
        size_t shown = 0;
        for (int i = 0; i < 200 && shown != backgroundPixels; ++i) {
            QThread::msleep(50);
            shown = program.pixelsOf(window, pageBackground);
        }
        QCOMPARE(shown, backgroundPixels);
        QThread::msleep(1500);
        QCOMPARE(program.pixelsOf(window, pageBackground), backgroundPixels);

        run("wmctrl", {"-i", "-c", window}, env);
        QVERIFY(program.waitForExit());
        // Read from the page's inputs at close: the role has its color back.
        QVERIFY(readAll(dir.filePath("huevane.ini")).contains("\r\nBODY0=FFD940\r\n"));
    }
};

QTEST_GUILESS_MAIN(DesktopUndo)
#include "desktop_undo.moc"
