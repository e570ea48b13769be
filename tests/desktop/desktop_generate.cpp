// Space on the real program: typed into the color wheel page it goes to the
// page, typed where no page or text box has the focus it puts a proposal of
// new colors on the preview. HUEVANE_DESKTOP names the X desktop.
#include "DesktopFiles.h"
#include "DesktopSession.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>

using namespace desktopsession;

namespace {

// The [DefColors] section of a settings file: the light set of the preview.
QByteArray previewColors(const QByteArray& settings) {
    const qsizetype start = settings.indexOf("[DefColors]");
    const qsizetype end = settings.indexOf('[', start + 1);
    return start < 0 ? QByteArray() : settings.mid(start, end - start);
}

} // namespace

class DesktopGenerate : public QObject {
    Q_OBJECT

    QString kind = qEnvironmentVariable("HUEVANE_DESKTOP", "openbox");
    std::unique_ptr<Desktop> desktop;

    // Starts the program on a first start, runs what is asked of the window
    // once its pages show, and closes it by the title bar.
    void startAndClose(const QString& folder,
                       const std::function<void(const QString&)>& meanwhile) {
        Program program(*desktop, folder);
        const QString window = program.waitForWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(program.waitForPages(window));
        meanwhile(window);
        run("wmctrl", {"-i", "-c", window}, desktop->environment());
        QVERIFY(program.waitForExit());
    }

private slots:
    void initTestCase() {
        desktop = std::make_unique<Desktop>(kind);
        const QString failure = desktop->start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        if (desktop->wayland())
            QSKIP("Wayland: nothing outside the compositor can type into its windows");
    }
    void cleanupTestCase() { desktop.reset(); }

    // In the code box Space is a character of the code: the code typed after
    // it is never a complete one, and the preview keeps its colors.
    void spaceInTheCodeBoxGoesToThePage() {
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        const QProcessEnvironment env = desktop->environment();
        startAndClose(folder, [&](const QString& window) {
            focusCodeBox(*desktop, window);
            run("xdotool", {"key", "space"}, env);
            run("xdotool", {"type", "--delay", "50", "D4E5F6"}, env);
            QThread::msleep(1500); // three sync ticks
        });
        QCOMPARE(readAll(folder + "/huevane_history.ini"), historyAfterStart);
        QCOMPARE(readAll(folder + "/huevane.ini"), firstRunSettings);
    }

    // A click on the palette area's title gives the window the focus; Space
    // then proposes new colors for the preview, which the close stores.
    void spaceOutsideThePagesGenerates() {
        QTemporaryDir dir;
        const QString folder = programFolder(dir);
        const QProcessEnvironment env = desktop->environment();
        startAndClose(folder, [&](const QString& window) {
            // The "Palette" title under the upper band of the first start.
            run("xdotool", {"mousemove", "--window", window, "26", "431", "click", "1"}, env);
            QThread::msleep(300);
            run("xdotool", {"key", "space"}, env);
            QThread::msleep(1000);
        });
        const QByteArray settings = readAll(folder + "/huevane.ini");
        const QByteArray proposed = previewColors(settings);
        QVERIFY(proposed.startsWith("[DefColors]\r\nBODY0="));
        QVERIFY(proposed != previewColors(firstRunSettings));
        // Only the colors changed.
        QCOMPARE(QByteArray(settings).replace(proposed, previewColors(firstRunSettings)),
                 firstRunSettings);
        QCOMPARE(readAll(folder + "/huevane_history.ini"), historyAfterStart);
    }
};

QTEST_GUILESS_MAIN(DesktopGenerate)
#include "desktop_generate.moc"
