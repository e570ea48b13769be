/*
 * Tests for the main window TForm1: its first-start bounds, how its splitters and panels size and
 * place their controls, the names and design values of its controls, menus and timers, its key
 * handling and the error guard. Each test builds its own window on an empty QTemporaryDir, passing
 * the folder path with a trailing "/" and fakePages(). Tests that look at geometry or focus show
 * the window and wait until it is exposed before they measure anything. The ErrorRecorder collects
 * every error report's text in reports, so an empty list at the end means the test ran without any
 * report.
 */
#include "FakePages.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "app/WindowPlacement.h"
#include "color/GammaPanel.h"
#include "pages/PageBridge.h"
#include "support/Error.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <stdexcept>
#include <tuple>

using namespace huevane;
using namespace huevane::test;

class TestMainWindow : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    // A reference into the recorder, so tests compare the collected report texts directly.
    QStringList& reports = errors.reports;

private slots:
    // QTest runs init before every test function, so the recorder is installed again for each one.
    void init() { errors.install(); }

    void opensAtDesignBounds() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", fakePages());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The first start on a screen with room for both pages whole.
        QCOMPARE(form.outerBounds(), QRect(284, 111, 728, 742));
        QCOMPARE(form.windowTitle(), QString("Huevane program v 0.11"));
        // The three panel sizes match the Panel1, Panel6 and Panel4 values that the settings tests
        // expect to be written on a first start.
        QCOMPARE(form.panel1Height(), 396);
        QCOMPARE(form.panel6Width(), 116);
        QCOMPARE(form.panel4Width(), 356);
        QCOMPARE(part<GammaPanel>(form, "JvGammaPanel1")->size(), QSize(65, 250));
        QVERIFY(!part<QWidget>(form, "Panel5")->isVisible());
        QVERIFY(reports.isEmpty());
    }

    // The setters are checked against the real widgets as well as the accessors, so each setter
    // must move the splitter and not just store a number.
    void splittersChangeThePanels() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", fakePages());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.setPanel1Height(420);
        form.setPanel6Width(140);
        form.setPanel4Width(380);
        QCOMPARE(part<QWidget>(form, "Panel1")->height(), 420);
        QCOMPARE(part<QWidget>(form, "Panel6")->width(), 140);
        QCOMPARE(part<QWidget>(form, "Panel4")->width(), 380);
        // Making the window taller grows the lower band, not the upper one.
        QRect taller = form.outerBounds();
        // The outer height is set to 700 while Panel1 was set to 420 above. Panel1 keeps its 420,
        // so the change of height lands on the other band.
        taller.setHeight(700);
        form.setOuterBounds(taller);
        QCOMPARE(form.panel1Height(), 420);
        QCOMPARE(form.outerBounds().height(), 700);
    }

    // Where the title-strip buttons, the two labels, the gamma panel and the
    // history grid sit inside their panels, at the design size and after the
    // window and its splitters changed; -1 leaves a size as designed. A
    // splitter asked for less than its panel's least size stops there.
    void controlsKeepTheirPlacesInTheirPanels_data() {
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("upperBand");
        QTest::addColumn<int>("leftColumn");
        QTest::addColumn<int>("paletteArea");
        QTest::addColumn<QRect>("historyGrid");
        QTest::addColumn<QRect>("eyedropperButton");
        QTest::addColumn<QRect>("colorDialogButton");
        QTest::newRow("design size") << -1 << -1 << -1 << -1 << QRect(0, 272, 116, 124)
                                     << QRect(306, 2, 24, 22) << QRect(331, 2, 24, 22);
        // Worked numbers: the grid sits 272 below the top of Panel6, so its height is the band
        // minus 272 (400 − 272 = 128, and 396 − 272 = 124 at design size). Its width follows the
        // column (120). The buttons keep the same distance from the right edge of Panel7, which
        // follows Panel4: 356 − 50 = 306 and 380 − 50 = 330.
        QTest::newRow("taller, wider column, wider palette")
            << 700 << 400 << 120 << 380 << QRect(0, 272, 120, 128) << QRect(330, 2, 24, 22)
            << QRect(355, 2, 24, 22);
        QTest::newRow("all three at their least")
            << 640 << 392 << 116 << 356 << QRect(0, 272, 116, 120) << QRect(306, 2, 24, 22)
            << QRect(331, 2, 24, 22);
        // The values asked for (150, 20 and 250) are all below the least sizes (392, 116 and 356),
        // so this row expects the same rectangles as the row above.
        QTest::newRow("all three asked below their least")
            << 640 << 150 << 20 << 250 << QRect(0, 272, 116, 120) << QRect(306, 2, 24, 22)
            << QRect(331, 2, 24, 22);
    }
    void controlsKeepTheirPlacesInTheirPanels() {
        QFETCH(int, windowHeight);
        QFETCH(int, upperBand);
        QFETCH(int, leftColumn);
        QFETCH(int, paletteArea);
        QFETCH(QRect, historyGrid);
        QFETCH(QRect, eyedropperButton);
        QFETCH(QRect, colorDialogButton);
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", fakePages());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A value of zero or less in a column leaves that size as the window opened with it. The
        // height goes first, so a band asked for below can use the new room.
        if (windowHeight > 0) {
            QRect bounds = form.outerBounds();
            bounds.setHeight(windowHeight);
            form.setOuterBounds(bounds);
        }
        if (upperBand > 0)
            form.setPanel1Height(upperBand);
        if (leftColumn > 0)
            form.setPanel6Width(leftColumn);
        if (paletteArea > 0)
            form.setPanel4Width(paletteArea);
        // The sizes asked for, or the panels' least sizes.
        QCOMPARE(form.panel1Height(), std::max(upperBand > 0 ? upperBand : 396, 392));
        QCOMPARE(form.panel6Width(), std::max(leftColumn > 0 ? leftColumn : 116, 116));
        QCOMPARE(form.panel4Width(), std::max(paletteArea > 0 ? paletteArea : 356, 356));

        // Each control's rectangle in the panel that holds it.
        const auto placeIn = [&form](const char* control, const char* panel) {
            auto* widget = part<QWidget>(form, control);
            return QRect(widget->mapTo(part<QWidget>(form, panel), QPoint(0, 0)), widget->size());
        };
        // QTRY_COMPARE retries while events are processed, so a layout still pending after the
        // splitter moves has time to settle. The later plain comparisons rely on that having
        // happened.
        QTRY_COMPARE(placeIn("StringAlignGrid1", "Panel6"), historyGrid);
        QTRY_COMPARE(placeIn("SpeedButton1", "Panel7"), eyedropperButton);
        QCOMPARE(placeIn("SpeedButton2", "Panel7"), colorDialogButton);
        QCOMPARE(placeIn("JvGammaPanel1", "Panel6"), QRect(0, 0, 65, 250));
        // Each label sits at a fixed offset in its panel, at its size hint, so a label's size
        // always follows its text.
        for (const auto& [label, panel, at] : {std::tuple{"RxLabel1", "Panel7", QPoint(7, 6)},
                                               std::tuple{"RxLabel2", "Panel6", QPoint(8, 256)}}) {
            auto* widget = part<QLabel>(form, label);
            QCOMPARE(placeIn(label, panel), QRect(at, widget->sizeHint()));
        }
        // Panel7 is 25 high in every row, whatever the band and palette sizes are.
        QCOMPARE(part<QWidget>(form, "Panel7")->height(), 25);
        QVERIFY(reports.isEmpty());
    }

    // A caption put in before the window first shows (as the language file's
    // is) is what the label is sized to; later captions keep that size.
    void labelsFitTheCaptionTheyHaveWhenFirstShown() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", fakePages());
        auto* palette = part<QLabel>(form, "RxLabel1");
        auto* history = part<QLabel>(form, "RxLabel2");
        // Both captions are set before show(), which is the case the test's comment describes.
        palette->setText("Palettes of the scheme");
        history->setText("Colors picked before");
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(palette->geometry(), QRect(QPoint(7, 6), palette->sizeHint()));
        QCOMPARE(history->geometry(), QRect(QPoint(8, 256), history->sizeHint()));
        const QSize shown = palette->size();
        // After the window has shown, a shorter caption must leave the label at the size it had
        // when shown.
        palette->setText("P");
        QCoreApplication::processEvents(); // a layout would act on the new caption here
        QCOMPARE(palette->size(), shown);
    }

    void controlsMenusAndTimersHaveTheirNames() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", fakePages());
        // QVERIFY2 prints the missing name on failure. The menus are looked up as QWidget, which
        // QMenu is.
        for (const char* name :
             {"Panel1",    "Splitter1",    "Panel2",        "Panel5",           "Panel6",
              "Splitter3", "EmbeddedWB1",  "JvGammaPanel1", "RxLabel2",         "StringAlignGrid1",
              "Panel4",    "Splitter2",    "Panel3",        "EmbeddedWB2",      "Panel7",
              "RxLabel1",  "SpeedButton1", "SpeedButton2",  "StringAlignGrid2", "JvBehaviorLabel1",
              "MainMenu1", "PopupMenu1",   "PopupMenu2"})
            QVERIFY2(form.findChild<QWidget*>(name), name);
        // N3 and language1 must exist as actions here, and they are read as menus further down
        // under the same names.
        for (const char* name :
             {"N3", "Save1", "N1", "ColorDialog2", "language1", "Getpalette1", "Savehtml1"})
            QVERIFY2(form.findChild<QAction*>(name), name);

        QCOMPARE(form.findChild<QLabel*>("RxLabel2")->text(), QString("History"));
        QCOMPARE(form.findChild<QLabel*>("RxLabel1")->text(), QString("Palette"));
        QCOMPARE(action(form, "Save1").text(), QString("Save html"));
        QCOMPARE(action(form, "N1").text(), QString("EyeDropper"));
        QCOMPARE(action(form, "ColorDialog2").text(), QString("Color Dialog"));
        QCOMPARE(part<QMenu>(form, "N3")->title(), QString("File"));
        QCOMPARE(part<QMenu>(form, "language1")->title(), QString("Language"));
        // The preview popup holds exactly these two entries, in this order.
        const QList<QAction*> preview = part<QMenu>(form, "PopupMenu2")->actions();
        QCOMPARE(preview.size(), 2);
        QCOMPARE(preview[0]->text(), QString("Send to palette"));
        QCOMPARE(preview[1]->text(), QString("Save html"));

        struct TimerDesign {
            const char* name;
            int interval;
            bool running;
        };
        // All four timers are checked right after construction, before any show(), so each one
        // starts running from the constructor.
        for (const TimerDesign& t : {TimerDesign{"Timer1", 500, true},
                                     {"Timer2", 500, true},
                                     {"Timer3", 60000, true},
                                     {"Timer4", 700, true}}) {
            auto* timer = form.findChild<QTimer*>(t.name);
            QVERIFY2(timer, t.name);
            QCOMPARE(timer->interval(), t.interval);
            QCOMPARE(timer->isActive(), t.running);
        }
    }

    void oneShotTimersStopThemselves() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", fakePages());
        // The timer slots are called directly. After one call each, Timer2 and Timer4 have stopped
        // themselves, and the wheel page reads back the code checked below.
        form.Timer2Timer();
        form.Timer4Timer();
        QVERIFY(!timer(form, "Timer2").isActive());
        QVERIFY(!timer(form, "Timer4").isActive());
        QCOMPARE(GetWheelColor(wheelPage(form)), QString("3366FF"));
    }

    // The caption is the code of the typed character: "a" 97, "A" 65, "7" 55. The Cyrillic letters
    // give 255 and 192, not their Unicode code points (1103 and 1040).
    void keyPressShowsTheCharacterCode_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a") << "a"
                           << "97";
        QTest::newRow("A") << "A"
                           << "65";
        QTest::newRow("digit") << "7"
                               << "55";
        QTest::newRow("cyrillic ya") << QString::fromUtf8("я") << "255";
        QTest::newRow("cyrillic A") << QString::fromUtf8("А") << "192";
    }
    void keyPressShowsTheCharacterCode() {
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", fakePages());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        form.setFocus();
        // The key event goes to the form itself, so focus must be on the form and not on one of
        // its children.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&form));
        // The key code is 0 and only the text is set, so the window must take the code from the
        // event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QApplication::sendEvent(&form, &press);
        QCOMPARE(form.windowTitle(), caption);
    }

    void keysTypedIntoAControlDoNotReachTheCaption() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", fakePages());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The line edit is created as a child of Panel7. While it has focus, the typed keys must
        // go into it and the title must keep its design text.
        auto* editor = new QLineEdit(part<QWidget>(form, "Panel7"));
        editor->show();
        editor->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor));
        QTest::keyClicks(editor, "ab");
        QCOMPARE(editor->text(), QString("ab"));
        QCOMPARE(form.windowTitle(), QString("Huevane program v 0.11"));
    }

    // guarded wraps the lambda as a slot. Each throw is reported once, and the action can still be
    // triggered afterwards, so the two triggers give two runs and two reports.
    void guardReportsOnceAndGoesOn() {
        QAction action;
        int ran = 0;
        QObject::connect(&action, &QAction::triggered, &action, guarded([&] {
            ++ran;
            throw Error("Something failed");
        }));
        action.trigger();
        action.trigger();
        QCOMPARE(ran, 2);
        QCOMPARE(reports, QStringList({"Something failed", "Something failed"}));
        // errorReportText adds a final period only when the text does not already end with one.
        QCOMPARE(errorReportText("Something failed"), QString("Something failed."));
        QCOMPARE(errorReportText("Ends."), QString("Ends."));
    }

    // Exceptions that are not the program's own are reported too and go no
    // further: a library's with its text, anything else as an unknown error.
    void guardCatchesForeignAndUnknownExceptions() {
        // runGuarded returns false when the callable threw and true when it did not. Each throw
        // adds one report, in order.
        QVERIFY(!runGuarded([] { throw std::out_of_range("index 12 out of range"); }));
        QVERIFY(!runGuarded([] { throw 42; }));
        QVERIFY(runGuarded([] {}));
        QCOMPARE(reports, QStringList({"index 12 out of range", "Unknown error"}));
    }

    // Stored bounds that lie off every screen bring the window back to the
    // top-left of the first screen's free area, with its stored size.
    void windowOffEveryScreenComesBack() {
        QTemporaryDir dir;
        // Only the Form1 bounds are stored; every other value takes its default.
        writeAll(settingsFileIn(dir.path() + "/"),
                 "[Form1]\r\nLeft=30000\r\nTop=-30000\r\nWidth=640\r\nHeight=600\r\n");
        TForm1 form(dir.path() + "/", fakePages());
        const QList<QRect> areas = screenAreas();
        QVERIFY(!areas.isEmpty());
        // The check runs before show(), so the bounds are corrected while the window is built. The
        // stored size 640 x 600 is kept.
        QCOMPARE(form.outerBounds(), QRect(areas.first().topLeft(), QSize(640, 600)));
        QVERIFY(reports.isEmpty());
    }
};

// QTEST_MAIN provides main(), and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
