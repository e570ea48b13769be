/*
 * Tests the settings file that sits beside the program, covering its exact bytes, the order of its
 * sections, lenient reading of hand-edited values, round trips and window placement. Some tests
 * open a TForm1 on a temporary folder: opening reads the file, and close() writes it. Others call
 * readSettings, writeSettings and updateSettings on a path directly. The expected files use CRLF
 * line ends and a fixed order of sections and keys, and the files written by hand also use bare
 * LF. Later sections (Accessibility, then DarkScheme or FileDialogs) go after the nineteen values
 * of the older layout.
 */
#include "FakePages.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/ExportDialog.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "app/WindowPlacement.h"
#include "pages/PageBridge.h"
#include "support/ErrorReport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace huevane;
using namespace huevane::test;

// Lets VisionMode be used as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(huevane::VisionMode)

namespace {

// The nineteen values at their first-start defaults, as a build without the
// accessibility section wrote them.
const QByteArray olderBuildFile =
    "[Form1]\r\nLeft=284\r\nTop=111\r\nWidth=636\r\nHeight=585\r\n"
    "[Panel1]\r\nHeight=396\r\n"
    "[Panel6]\r\nWidth=116\r\n"
    "[Panel4]\r\nWidth=356\r\n"
    "[DefColors]\r\nBODY0=FFD940\r\nHEADER0=000000\r\n"
    "TABLEHEADER0=E54C00\r\nTABLELINK0=FFBE82\r\nTABLEBODY0=FFFFFF\r\n"
    "TABLEHEADERTEXT0=FFFFFF\r\nLINKTEXT0=B33300\r\n"
    "TABLEBODYCAPTION0=B33300\r\nTABLEBODYTEXT0=000000\r\n"
    "[SaveDialog1]\r\nFileName=\r\n"
    "[Str]\r\nLangFile=\r\n";
// This section is appended after the older nineteen values, both on a first run and when an older
// file is rewritten.
const QByteArray accessibilityDefaults =
    "[Accessibility]\r\nContrastStrip=1\r\nVisionMode=normal\r\n";
// At the first start on the tests' 1280 x 1024 screen the window takes the
// room that shows both pages whole.
const QByteArray firstRunFile =
    QByteArray(olderBuildFile).replace("Width=636\r\nHeight=585", "Width=728\r\nHeight=742") +
    accessibilityDefaults;

// Which file the path names now: an atomic write puts a new one in its place.
ino_t inodeOf(const QString& path) {
    // The value-initialized stat struct is left as is when stat fails.
    struct stat status {};
    // On failure the function returns 0, so a missing file reads as inode 0.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    QStringList& reports = errors.reports;

    // A shown window on the folder; start-up has run when this returns.
    static std::unique_ptr<TForm1> openWindow(const QString& folder) {
        // Returns nullptr when the window never becomes exposed, so callers must QVERIFY the
        // result before using it.
        auto form = std::make_unique<TForm1>(folder, fakePages());
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            return nullptr;
        return form;
    }

private slots:
    void init() { errors.install(); }

    // Nothing is stored yet, so close() writes every value at its first-run default, byte for byte
    // and in this order.
    void firstRunWritesEveryValueInOrder() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        auto form = openWindow(folder);
        QVERIFY(form);
        QVERIFY(form->close());
        QCOMPARE(readAll(settingsFileIn(folder)), firstRunFile);
        QVERIFY(reports.isEmpty());
    }

    void settingsPathIsBesideTheProgramWithIni() {
        const QString path = settingsFileIn("/some.folder/bin/");
        QVERIFY(path.startsWith("/some.folder/bin/"));
        QVERIFY(path.endsWith(".ini"));
        // "/some.folder/bin/" is 17 characters long, so the rest of the path must be a bare file
        // name with no folder part.
        QVERIFY(!path.mid(17).contains('/'));
    }

    void restartBringsEverythingBack() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        {
            auto form = openWindow(folder);
            QVERIFY(form);
            form->setOuterBounds(QRect(40, 30, 660, 620));
            form->setPanel1Height(420);
            form->setPanel6Width(130);
            form->setPanel4Width(380);
            WindowSettings settings = form->settings();
            settings.exportFileName = "/tmp/scheme.html";
            settings.langFile = "English.lng";
            form->applySettings(settings);
            // The user's color is in the page, which the close reads.
            PreviewScheme scheme = form->previewScheme();
            scheme.codes[0] = "123456";
            // The code is written into the preview page, because close() takes the colors from the
            // page.
            SetColorsToWeb2(previewPage(*form), scheme);
            QVERIFY(form->close());
        }
        auto form = openWindow(folder);
        QVERIFY(form);
        QCOMPARE(form->outerBounds(), QRect(40, 30, 660, 620));
        QCOMPARE(form->panel1Height(), 420);
        QCOMPARE(form->panel6Width(), 130);
        QCOMPARE(form->panel4Width(), 380);
        QCOMPARE(form->settings().exportFileName, QString("/tmp/scheme.html"));
        QCOMPARE(form->currentLangFile(), QString("English.lng"));
        QCOMPARE(form->previewScheme().codes[0], QString("123456"));
        PreviewScheme shown;
        GetColorsFromWeb2(previewPage(*form), shown);
        QCOMPARE(shown.codes[0], QString("123456"));
        QVERIFY(reports.isEmpty());
    }

    void storedValuesAreRead_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QString>("body");
        // A "0x" prefix reads as hexadecimal (0x10 is 16). An unreadable number keeps the default
        // 284. Section and key names match in any letter case, blanks around "=" and quotes around
        // the value are dropped, and BODY0 is taken as written even when it is not a color code.
        QTest::newRow("hexadecimal left")
            << QByteArray("[Form1]\r\nLeft=0x10\r\n") << QRect(16, 111, 636, 585) << "FFD940";
        QTest::newRow("no number")
            << QByteArray("[Form1]\nLeft=abc\n") << QRect(284, 111, 636, 585) << "FFD940";
        QTest::newRow("other letter cases")
            << QByteArray("[form1]\nleft = 20\nTOP=\"25\"\n[defcolors]\nbody0=abcdef\n")
            << QRect(20, 25, 636, 585) << "abcdef";
        QTest::newRow("no color code") << QByteArray("[DefColors]\nBODY0=not a color\n")
                                       << QRect(284, 111, 636, 585) << "not a color";
        // Both heights are stored, and the window still comes back 600 high with Panel1 asked for
        // 560.
        QTest::newRow("panel first, then window height")
            << QByteArray("[Form1]\nHeight=600\n[Panel1]\nHeight=560\n")
            << QRect(284, 111, 636, 600) << "FFD940";
    }
    void storedValuesAreRead() {
        QFETCH(QByteArray, file);
        QFETCH(QRect, bounds);
        QFETCH(QString, body);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        writeAll(settingsFileIn(folder), file);
        auto form = openWindow(folder);
        QVERIFY(form);
        QCOMPARE(form->outerBounds(), bounds);
        QCOMPARE(form->previewScheme().codes[0], body);
    }

    // Lines the program does not know keep their place. Keys missing from a known section are
    // written into it, so Top=111 follows the stored Left=50.
    void unknownLinesSurviveAWrite() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        writeAll(settingsFileIn(folder),
                 "; my notes\r\n[Other]\r\nKey=kept\r\n[Form1]\r\nLeft=50\r\n");
        auto form = openWindow(folder);
        QVERIFY(form);
        QVERIFY(form->close());
        const QByteArray written = readAll(settingsFileIn(folder));
        QVERIFY(written.startsWith(
            "; my notes\r\n[Other]\r\nKey=kept\r\n[Form1]\r\nLeft=50\r\nTop=111\r\n"));
    }

    void maximizedWindowComesBackNormalWithItsBounds() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QRect maximized;
        {
            auto form = openWindow(folder);
            QVERIFY(form);
            form->showMaximized();
            // Both waits are needed because the maximized state and the larger geometry can arrive
            // in separate events.
            QTRY_VERIFY(form->isMaximized());
            QTRY_VERIFY(form->outerBounds().width() > 728);
            maximized = form->outerBounds();
            QVERIFY(form->close());
        }
        auto form = openWindow(folder);
        QVERIFY(form);
        QVERIFY(!form->isMaximized());
        // The bounds stored are the maximized ones, and the window reopens in the normal state
        // with them.
        QCOMPARE(form->outerBounds(), maximized);
    }

    void failedWriteKeepsOldFileAndWindowOpen() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString path = settingsFileIn(folder);
        auto form = openWindow(folder);
        QVERIFY(form);
        // A folder where the settings file goes cannot be replaced by a file.
        QVERIFY(QDir().mkdir(path));
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QCOMPARE(reports, QStringList{QString("Unable to write to %1").arg(path)});
        QVERIFY(QFileInfo(path).isDir());

        // Once the folder is gone, the next close() succeeds and writes the first-run bytes.
        QVERIFY(QDir().rmdir(path));
        QVERIFY(form->close());
        QCOMPARE(readAll(path), firstRunFile);
    }

    // A file of an older build reads as before, the new values take their
    // defaults, and the next write adds their section after the nineteen.
    void olderFileReadsAndGetsTheNewSectionAtTheEnd() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QByteArray older = olderBuildFile;
        // A changed Left and a language file that does not exist both read back as stored.
        older.replace("Left=284", "Left=300").replace("LangFile=", "LangFile=Missing.lng");
        writeAll(settingsFileIn(folder), older);
        auto form = openWindow(folder);
        QVERIFY(form);
        QCOMPARE(form->outerBounds().left(), 300);
        QCOMPARE(form->currentLangFile(), QString("Missing.lng"));
        QVERIFY(form->settings().contrastStrip);
        QCOMPARE(form->settings().visionMode, VisionMode::Normal);
        QVERIFY(form->close());
        // The older bytes are kept exactly as they were, and only the new section is appended.
        QCOMPARE(readAll(settingsFileIn(folder)), older + accessibilityDefaults);
        QVERIFY(reports.isEmpty());
    }

    void accessibilitySectionRoundTrip_data() {
        QTest::addColumn<bool>("strip");
        QTest::addColumn<VisionMode>("mode");
        QTest::addColumn<QByteArray>("section");
        QTest::newRow("hidden, deuteranopia")
            << false << VisionMode::Deuteranopia
            << QByteArray("[Accessibility]\r\nContrastStrip=0\r\nVisionMode=deuteranopia\r\n");
        QTest::newRow("shown, achromatopsia")
            << true << VisionMode::Achromatopsia
            << QByteArray("[Accessibility]\r\nContrastStrip=1\r\nVisionMode=achromatopsia\r\n");
    }
    void accessibilitySectionRoundTrip() {
        QFETCH(bool, strip);
        QFETCH(VisionMode, mode);
        QFETCH(QByteArray, section);
        QTemporaryDir dir;
        const QString path = dir.filePath("huevane.ini");
        // There is no file at the path yet, and the defaults passed in are what gets written.
        WindowSettings settings = readSettings(path, WindowSettings{});
        settings.contrastStrip = strip;
        settings.visionMode = mode;
        writeSettings(path, settings);
        QVERIFY(readAll(path).endsWith("[Str]\r\nLangFile=\r\n" + section));
        // Reading the written file gives back the same settings, strip and mode included.
        QCOMPARE(readSettings(path, WindowSettings{}), settings);
    }

    // Hand-edited values: an unknown mode keeps the current one; any
    // number but 0 shows the strip.
    void accessibilityValuesAreReadWithDefaults_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("strip");
        QTest::addColumn<VisionMode>("mode");
        // The second argument to readSettings is the current state; a key that is absent or
        // unreadable keeps its value from it. In these rows that means mode Protanopia and a shown
        // strip. "0x0" reads as 0 and hides the strip, while "no" is not a number and keeps it
        // shown.
        QTest::newRow("other letter cases")
            << QByteArray("[accessibility]\nvisionmode=tritanomaly\ncontraststrip=0\n") << false
            << VisionMode::Tritanomaly;
        QTest::newRow("unknown mode")
            << QByteArray("[Accessibility]\nVisionMode=sepia\n") << true << VisionMode::Protanopia;
        QTest::newRow("not a number")
            << QByteArray("[Accessibility]\nContrastStrip=no\n") << true << VisionMode::Protanopia;
        QTest::newRow("hexadecimal") << QByteArray("[Accessibility]\nContrastStrip=0x0\n") << false
                                     << VisionMode::Protanopia;
    }
    void accessibilityValuesAreReadWithDefaults() {
        QFETCH(QByteArray, file);
        QFETCH(bool, strip);
        QFETCH(VisionMode, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath("huevane.ini");
        writeAll(path, file);
        WindowSettings current{};
        current.visionMode = VisionMode::Protanopia;
        const WindowSettings read = readSettings(path, current);
        QCOMPARE(read.contrastStrip, strip);
        QCOMPARE(read.visionMode, mode);
    }

    // The dark set is read only when its section gives every role a code;
    // whether it shows, only when there is one.
    void darkSectionIsRead_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("body");   // the dark BODY0; empty: no dark set
        QTest::addColumn<QString>("header"); // the dark HEADER0
        QTest::addColumn<bool>("shown");
        // Role codes are taken as text; "1" to "7" need not be full color codes.
        const QByteArray roles = "BODY0=101010\nHEADER0=EEEEEE\nTABLEHEADER0=1\nTABLELINK0=2\n"
                                 "TABLEBODY0=3\nTABLEHEADERTEXT0=4\nLINKTEXT0=5\n"
                                 "TABLEBODYCAPTION0=6\nTABLEBODYTEXT0=7\n";
        QTest::newRow("shown") << "[DarkScheme]\nShown=1\n" + roles << "101010"
                               << "EEEEEE" << true;
        QTest::newRow("not shown, no key") << "[DarkScheme]\n" + roles << "101010"
                                           << "EEEEEE" << false;
        QTest::newRow("other letter cases")
            << "[darkscheme]\nshown=0x1\n" + roles.toLower() << "101010"
            << "eeeeee" << true;
        // A key with an empty value still counts as present, so the set is read with an empty
        // HEADER0.
        QTest::newRow("empty code kept")
            << "[DarkScheme]\nShown=1\n" + QByteArray(roles).replace("HEADER0=EEEEEE", "HEADER0=")
            << "101010"
            << "" << true;
        // With one role missing, no dark set is read at all, and Shown=1 is then ignored.
        QTest::newRow("a role missing")
            << "[DarkScheme]\nShown=1\n" + QByteArray(roles).replace("LINKTEXT0=5\n", "") << ""
            << "" << false;
        QTest::newRow("shown without a set") << QByteArray("[DarkScheme]\nShown=1\n") << ""
                                             << "" << false;
    }
    void darkSectionIsRead() {
        QFETCH(QByteArray, section);
        QFETCH(QString, body);
        QFETCH(QString, header);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        const QString path = dir.filePath("huevane.ini");
        writeAll(path, olderBuildFile + section);
        const WindowSettings read = readSettings(path, WindowSettings{});
        // An empty body in the row stands for no dark set at all.
        QCOMPARE(read.darkColors.has_value(), !body.isEmpty());
        if (read.darkColors) {
            QCOMPARE(read.darkColors->codes[0], body);
            QCOMPARE(read.darkColors->codes[1], header);
        }
        QCOMPARE(read.darkShown, shown);
        // The main colors stay at their defaults whatever the dark section holds.
        QCOMPARE(read.colors, PreviewScheme::defaults());
    }

    // The section comes after every other one; the ones before keep their bytes.
    void darkSectionIsWrittenLast() {
        QTemporaryDir dir;
        const QString path = dir.filePath("huevane.ini");
        writeAll(path, firstRunFile);
        WindowSettings settings = readSettings(path, WindowSettings{});
        // Writing settings read from the same bytes must reproduce them exactly before the dark
        // set is added.
        writeSettings(path, settings);
        QCOMPARE(readAll(path), firstRunFile);
        settings.darkColors = PreviewScheme::defaults();
        settings.darkColors->codes[0] = "123456";
        settings.darkShown = true;
        writeSettings(path, settings);
        QCOMPARE(readAll(path),
                 firstRunFile + "[DarkScheme]\r\nShown=1\r\nBODY0=123456\r\nHEADER0=000000\r\n"
                                "TABLEHEADER0=E54C00\r\nTABLELINK0=FFBE82\r\nTABLEBODY0=FFFFFF\r\n"
                                "TABLEHEADERTEXT0=FFFFFF\r\nLINKTEXT0=B33300\r\n"
                                "TABLEBODYCAPTION0=B33300\r\nTABLEBODYTEXT0=000000\r\n");
        QCOMPARE(readSettings(path, WindowSettings{}), settings);
    }

    // The dialogs' folder comes in a section after every other one, once there is one.
    void lastFolderIsWrittenLastAndReadBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath("huevane.ini");
        writeAll(path, firstRunFile);
        WindowSettings settings = readSettings(path, WindowSettings{});
        QCOMPARE(settings.lastFolder, QString());
        settings.lastFolder = "/home/ana/Палитры";
        writeSettings(path, settings);
        // The non-ASCII folder is written as UTF-8.
        QCOMPARE(readAll(path),
                 firstRunFile +
                     QString("[FileDialogs]\r\nLastFolder=/home/ana/Палитры\r\n").toUtf8());
        QCOMPARE(readSettings(path, WindowSettings{}), settings);
    }

    // The update leaves a file that holds the same settings untouched.
    void updateWritesOnlyWhatDiffers() {
        QTemporaryDir dir;
        const QString path = dir.filePath("huevane.ini");
        writeAll(path, firstRunFile);
        WindowSettings settings = readSettings(path, WindowSettings{});
        // A write replaces the file by a new one (a new inode).
        const ino_t original = inodeOf(path);
        updateSettings(path, settings);
        QCOMPARE(inodeOf(path), original);
        settings.visionMode = VisionMode::Deuteranopia;
        updateSettings(path, settings);
        QVERIFY(inodeOf(path) != original);
        QCOMPARE(readSettings(path, WindowSettings{}), settings);
    }

    void reachableBounds_data() {
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<QRect>("expected");
        // Two screens side by side, the second to the right of the first, with a least size of 200
        // x 100. Bounds whose title cannot be reached move to the top-left of a screen with their
        // size, trimmed to the screen. "far right" becomes (0, 0) at 541 x 449. "too wide" keeps
        // its y and becomes 1024 wide at x 0. "smaller than the controls" grows to 200 x 100 and
        // is pulled in to end at the corner: 1024 − 200 = 824 and 768 − 100 = 668. "second screen,
        // too big" fills that whole screen.
        const QRect screen(0, 0, 1024, 768);
        QTest::newRow("on screen") << QRect(284, 111, 541, 449) << QRect(284, 111, 541, 449);
        QTest::newRow("partly off to the right")
            << QRect(900, 100, 541, 449) << QRect(900, 100, 541, 449);
        QTest::newRow("far right") << QRect(3000, 100, 541, 449) << QRect(0, 0, 541, 449);
        QTest::newRow("above the screen") << QRect(100, -400, 541, 449) << QRect(0, 0, 541, 449);
        QTest::newRow("title just off the left")
            << QRect(-530, 50, 541, 449) << QRect(0, 0, 541, 449);
        QTest::newRow("absurd") << QRect(100000, 100000, 99999, 99999) << QRect(0, 0, 1024, 768);
        QTest::newRow("too wide, title on screen")
            << QRect(100, 50, 5000, 449) << QRect(0, 50, 1024, 449);
        QTest::newRow("too tall near the bottom")
            << QRect(10, 700, 541, 900) << QRect(10, 0, 541, 768);
        QTest::newRow("smaller than the controls")
            << QRect(900, 700, 10, 10) << QRect(824, 668, 200, 100);
        QTest::newRow("second screen, too big")
            << QRect(1100, 10, 3000, 3000) << QRect(1024, 0, 1280, 1024);
        QTest::newRow("second screen, fits")
            << QRect(1100, 10, 600, 400) << QRect(1100, 10, 600, 400);
    }
    void reachableBounds() {
        QFETCH(QRect, bounds);
        QFETCH(QRect, expected);
        QCOMPARE(huevane::reachableBounds(
                     bounds, {QRect(0, 0, 1024, 768), QRect(1024, 0, 1280, 1024)}, QSize(200, 100)),
                 expected);
    }

    // The first start takes the roomy size where the free area holds it, moved
    // into the area as little as needed; elsewhere the design's bounds.
    void firstStartBounds_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << QRect(284, 111, 728, 742);
        QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << QRect(284, 26, 728, 742);
        QTest::newRow("1366 x 768, panel at the bottom")
            << QRect(0, 0, 1366, 742) << QRect(284, 0, 728, 742);
        QTest::newRow("1366 x 768, panel at the top")
            << QRect(0, 26, 1366, 742) << QRect(284, 26, 728, 742);
        QTest::newRow("too low for the roomy size")
            << QRect(0, 0, 1366, 741) << QRect(284, 111, 636, 585);
        QTest::newRow("too narrow for the roomy size")
            << QRect(0, 0, 727, 1024) << QRect(284, 111, 636, 585);
        QTest::newRow("narrow, left of the design's corner")
            << QRect(0, 0, 800, 900) << QRect(72, 111, 728, 742);
        QTest::newRow("area beside the origin")
            << QRect(1280, 0, 1280, 1024) << QRect(1280, 111, 728, 742);
    }
    void firstStartBounds() {
        QFETCH(QRect, area);
        QFETCH(QRect, expected);
        const QRect placed =
            huevane::firstStartBounds(QRect(284, 111, 636, 585), QSize(728, 742), area);
        QCOMPARE(placed, expected);
        // Containment is checked only when the roomy size was taken, since the design bounds are
        // returned unchanged.
        if (placed.size() == QSize(728, 742))
            QVERIFY(area.contains(placed));
    }

    // A hand-edited file with absurd bounds: the window opens on the screen,
    // no larger than its free area.
    void absurdStoredBoundsOpenOnTheScreen() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        // Both the position and the size are far beyond any screen.
        writeAll(settingsFileIn(folder), "[Form1]\r\nLeft=100000\r\nTop=100000\r\n"
                                         "Width=99999\r\nHeight=99999\r\n");
        TForm1 form(folder, fakePages());
        const QRect area = screenAreas().first();
        // Before show(), the bounds already equal the whole first free area. After show(), the
        // frame must also fit inside it.
        QCOMPARE(form.outerBounds(), area);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(area.contains(form.frameGeometry()));
        QVERIFY(reports.isEmpty());
    }
};

// Provides main() for this test class, and the moc include builds its Q_OBJECT code.
QTEST_MAIN(TestSettings)
#include "test_settings.moc"
