/*
 * Checks the main window's contrast strip from the outside. It covers the five cells' spoken names
 * and descriptions, the strip's place at the window's foot beside the banner and pages, and
 * keyboard access to each cell's fix menu. It also covers the vision-mode label and page filter,
 * and how suggestions and settings survive a close and reopen. Before each test, init removes the
 * settings file from the temporary folder and opens a new window, so every test sees a first
 * start. Tests drive the window through its actions and through Timer1Timer, the sync tick after
 * which the strip shows the preview page's colors.
 */
#include "FakePages.h"
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "pages/PageBridge.h"
#include "support/ErrorReport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;
using namespace huevane::test;

namespace {

// What a screen reader reads of the strip's five cells.
QStringList spokenCells(TForm1& form) {
    QStringList spoken;
    // Cells are named ContrastCell1 to ContrastCell5 and read in that order, so index 2 of the
    // result is ContrastCell3, the links cell.
    for (int i = 1; i <= 5; ++i)
        spoken
            << part<QLabel>(form, qPrintable(QString("ContrastCell%1").arg(i)))->accessibleName();
    return spoken;
}

QLabel& linksCell(TForm1& form) {
    // Cell 3 carries the links pair, matching the third entry of defaultSpoken.
    return *part<QLabel>(form, "ContrastCell3");
}

// Expected first-start names in cell order: role, contrast ratio, and the level passed or failed.
const QStringList defaultSpoken = {
    "Header 15.25:1 passes AAA", "Table header 3.91:1 fails AA", "Links 3.81:1 fails AA",
    "Caption 6.19:1 passes AA",  "Body text 21.00:1 passes AAA",
};

// A rectangle of a widget in the coordinates of the window.
QRect inWindow(QWidget& widget, TForm1& form) {
    // mapTo gives the widget's top-left in the form's coordinates while the size stays the same,
    // so widgets with different parents can be checked for overlap.
    return QRect(widget.mapTo(&form, QPoint(0, 0)), widget.size());
}

} // namespace

class TestWindowAccessibility : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    // Aliases the recorder's list so that cleanup can require it to be empty.
    QStringList& reports = errors.reports;
    QTemporaryDir dir;
    QString folder;
    // Each call to open replaces this pointer, which destroys any earlier window; cleanup resets
    // it after closing.
    std::unique_ptr<TForm1> form;

    void open() {
        // The window waits until it is exposed before finishStartUp runs; tests that close and
        // reopen call this to read the stored settings back in.
        form = std::make_unique<TForm1>(folder, fakePages());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        finishStartUp(*form);
    }

private slots:
    void init() {
        errors.install();
        QVERIFY(dir.isValid());
        folder = dir.path() + "/";
        // The temporary folder lives as long as the test object, so files from earlier tests stay;
        // only the settings file is removed, which gives a first start.
        QFile::remove(settingsFileIn(folder));
        open();
    }

    void cleanup() {
        if (form)
            QVERIFY(form->close());
        form.reset();
        // Any error report recorded during the test fails it here, after the window is gone.
        QVERIFY(reports.isEmpty());
    }

    void firstStartShowsOneLineUnderThePages() {
        QCOMPARE(spokenCells(*form), defaultSpoken);
        auto* strip = part(*form, "ContrastStrip");
        QVERIFY(strip->isVisible());
        QVERIFY(action(*form, "ContrastStrip1").isChecked());
        // The strip must stay a single line, shorter than two lines of its own font.
        QVERIFY(strip->height() < 2 * strip->fontMetrics().height());
        QCOMPARE(linksCell(*form).accessibleDescription(), QString("APCA Lc 50"));
        // Neither page nor the banner is covered, with the banner shown too.
        part(*form, "Panel5")->show();
        // The banner is shown explicitly so the overlap check also covers it.
        QTRY_VERIFY(part(*form, "Panel5")->isVisible());
        const QRect stripRect = inWindow(*strip, *form);
        for (const char* name : {"EmbeddedWB1", "EmbeddedWB2", "Panel5"})
            QVERIFY2(!stripRect.intersects(inWindow(*part(*form, name), *form)), name);
    }

    // The banner's strip takes its height from the pages: the contrast strip
    // keeps its place at the foot of the window, and nothing covers it. In a
    // window at its least height the banner's strip gives up its rows instead.
    void stripKeepsItsPlaceWhenTheBannerShows_data() {
        // "least" selects a window shrunk to its minimum size hint.
        QTest::addColumn<bool>("least");
        QTest::newRow("first start") << false;
        QTest::newRow("least size") << true;
    }
    void stripKeepsItsPlaceWhenTheBannerShows() {
        QFETCH(bool, least);
        if (least) {
            form->resize(form->minimumSizeHint());
            // QTRY_COMPARE waits, because the window manager may apply the resize later.
            QTRY_COMPARE(form->size(), form->minimumSizeHint());
        }
        const QSize windowBefore = form->size();
        QWidget& strip = *part(*form, "ContrastStrip");
        QWidget& banner = *part(*form, "Panel5");
        QWidget& pages = *part(*form, "Splitter1");
        const QRect stripBefore = inWindow(strip, *form);
        const int pagesBefore = pages.height();
        banner.show();
        QTRY_VERIFY(banner.isVisible());
        // The banner's height is taken from the pages. For example, a 300-pixel pages area with a
        // 40-pixel banner shrinks to 260.
        QTRY_COMPARE(pages.height() + banner.height(), pagesBefore);
        // At least size the banner gets zero height; at first start it gets rows.
        QCOMPARE(banner.height() == 0, least);
        QCOMPARE(inWindow(strip, *form), stripBefore);
        QCOMPARE(form->size(), windowBefore);
        QVERIFY(!inWindow(banner, *form).intersects(stripBefore));
        QVERIFY(!inWindow(pages, *form).intersects(inWindow(banner, *form)));
        banner.hide();
        // Hiding the banner gives its height back to the pages.
        QTRY_COMPARE(pages.height(), pagesBefore);
        QCOMPARE(inWindow(strip, *form), stripBefore);
    }

    // Tab reaches each cell; Enter or the menu key opens the cell's fix menu,
    // which offers the fixes for a failing pair only.
    void cellsOpenTheirMenuFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("fixes");
        // Key and modifiers are stored as int and cast back at the key click; cell is the 1-based
        // cell number.
        QTest::newRow("Return, failing links") << int(Qt::Key_Return) << 0 << 3 << true;
        QTest::newRow("Enter, failing links") << int(Qt::Key_Enter) << 0 << 3 << true;
        // Cell 2 is the table header, which fails AA at 3.91:1, so it offers fixes.
        QTest::newRow("menu key, failing header") << int(Qt::Key_Menu) << 0 << 2 << true;
        QTest::newRow("Shift+F10, failing links")
            << int(Qt::Key_F10) << int(Qt::ShiftModifier) << 3 << true;
        // Body text passes AAA, so both fix items must be disabled.
        QTest::newRow("Return, passing body text") << int(Qt::Key_Return) << 0 << 5 << false;
    }
    void cellsOpenTheirMenuFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, cell);
        QFETCH(bool, fixes);
        // One sync tick first, so the cells hold the page's current pairs before a menu is asked
        // for.
        form->Timer1Timer();
        form->activateWindow();
        // Key events only reach focus inside an active window.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* target = part<QLabel>(*form, qPrintable(QString("ContrastCell%1").arg(cell)));
        QWidget* before = target->previousInFocusChain();
        before->setFocus(Qt::OtherFocusReason);
        // Tabbing from the widget just before the cell proves the cell is in the tab order.
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), target);
        auto* menu = part<QMenu>(*form, "PopupMenu4");
        QVERIFY(!menu->isVisible());
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(action(*form, "Suggestcolor1").isEnabled(), fixes);
        QCOMPARE(action(*form, "Applysuggestion1").isEnabled(), fixes);
        // The menu opens at the cell, not where the mouse pointer happens to be.
        QVERIFY(menu->geometry().top() >= target->mapToGlobal(QPoint(0, 0)).y());
        menu->hide();
        // Other keys leave the menu closed.
        QTest::keyClick(target, Qt::Key_A);
        // A letter key must not open the menu.
        QVERIFY(!menu->isVisible());
    }

    // The pages show a simulated mode: its name starts the strip, in the
    // interface's language; normal vision names nothing.
    void simulatedModeIsNamedOnTheStrip_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::newRow("protanopia") << "Visionprotanopia1"
                                    << "Protanopia";
        QTest::newRow("achromatopsia") << "Visionachromatopsia1"
                                       << "Achromatopsia";
        QTest::newRow("normal") << "Visionnormal1"
                                << "";
    }
    void simulatedModeIsNamedOnTheStrip() {
        QFETCH(QString, item);
        QFETCH(QString, name);
        auto* label = part<QLabel>(*form, "ContrastSimulation");
        QVERIFY(!label->isVisible());
        action(*form, "Visiondeuteranopia1").trigger();
        // Deuteranopia shows the label first, so every row begins from a shown label and checks
        // whether its item keeps it or hides it.
        QVERIFY(label->isVisible());
        action(*form, qPrintable(item)).trigger();
        QCOMPARE(label->isVisible(), !name.isEmpty());
        if (!name.isEmpty()) {
            QVERIFY2(label->text().contains(name), qPrintable(label->text()));
            QCOMPARE(label->accessibleName(), name);
            // It starts the strip, left of every pair.
            QVERIFY(inWindow(*label, *form).right() < inWindow(linksCell(*form), *form).left());
            // The label must also lie left of cell 1, the first pair.
            QVERIFY(inWindow(*label, *form).right() <
                    inWindow(*part(*form, "ContrastCell1"), *form).left());
        }
        // A stored mode is named again at the next start.
        QVERIFY(form->close());
        // Closing stores the chosen mode and open reads it back.
        open();
        QCOMPARE(part<QLabel>(*form, "ContrastSimulation")->isVisible(), !name.isEmpty());
    }

    // A click on a role of the preview colors it a moment later, from the
    // page's own handler: the next sync ticks read it.
    void clickedRoleChangesItsPairsFigure() {
        FakeBrowser& preview = fakePreview(*form);
        form->Timer1Timer();
        QCOMPARE(linksCell(*form).accessibleName(), QString("Links 3.81:1 fails AA"));
        QVERIFY(linksCell(*form).text().contains("3.81:1 fail"));

        // The click changes only the CLR control; the tick after it must not yet change the links
        // figure.
        preview.type("CLR", "000000"); // the click reaches the control
        form->Timer1Timer();           // before the page's handler ran
        for (FakeBrowser::Input& input : preview.inputs)
            if (input.name == "LINKTEXT0")
                input.value = "000000"; // the handler, unseen by the program
        form->Timer1Timer();
        QCOMPARE(linksCell(*form).accessibleName(), QString("Links 12.93:1 passes AAA"));
        QVERIFY(linksCell(*form).text().contains("12.93:1 AAA"));
        // Cell 4, the caption, keeps its first-start figure.
        QCOMPARE(spokenCells(*form)[3], defaultSpoken[3]);
    }

    void paletteSentToThePreviewShowsAtTheNextTick() {
        PreviewScheme scheme = PreviewScheme::defaults();
        scheme.codes[2] = "1A1A1A"; // TABLEHEADER0: white header text on near black
        // Writing the scheme into the page changes nothing on the strip until the next tick reads
        // it.
        SetColorsToWeb2(fakePreview(*form), scheme);
        form->Timer1Timer();
        QCOMPARE(spokenCells(*form)[1], QString("Table header 17.40:1 passes AAA"));
    }

    void menuHidesTheStripAndTheChoiceIsKept() {
        QAction& toggle = action(*form, "ContrastStrip1");
        toggle.trigger();
        QVERIFY(!part(*form, "ContrastStrip")->isVisible());
        QVERIFY(form->close());
        // The close writes the Accessibility section last, with CRLF line ends.
        QVERIFY(readAll(settingsFileIn(folder))
                    .endsWith("[Accessibility]\r\nContrastStrip=0\r\n"
                              "VisionMode=normal\r\n"));
        open();
        QVERIFY(!action(*form, "ContrastStrip1").isChecked());
        QVERIFY(!part(*form, "ContrastStrip")->isVisible());
        action(*form, "ContrastStrip1").trigger();
        QVERIFY(part(*form, "ContrastStrip")->isVisible());
    }

    void visionModeGoesToBothPagesAndIsKept() {
        action(*form, "Visiondeuteranopia1").trigger();
        for (FakeBrowser* page : {&fakeWheel(*form), &fakePreview(*form)}) {
            QVERIFY(page->decoration.contains("url(#huevane-deuteranopia)"));
            // Both the wheel and the preview receive the filter exactly once.
            QCOMPARE(page->decorationsApplied, 1);
        }
        // A rewrite of the preview (a language switch) gets it again.
        RewriteTemplateToWeb(fakePreview(*form), form->previewLines());
        QCOMPARE(fakePreview(*form).decorationsApplied, 2);
        const PreviewScheme before = form->previewScheme();
        QVERIFY(form->close());
        QVERIFY(readAll(settingsFileIn(folder)).endsWith("VisionMode=deuteranopia\r\n"));
        // Closing leaves the preview scheme as it was before.
        QCOMPARE(form->previewScheme(), before);

        open();
        QVERIFY(action(*form, "Visiondeuteranopia1").isChecked());
        for (FakeBrowser* page : {&fakeWheel(*form), &fakePreview(*form)})
            QVERIFY(page->decoration.contains("url(#huevane-deuteranopia)"));
        // Normal vision takes the filter away.
        action(*form, "Visionnormal1").trigger();
        // With normal vision no url( filter remains on the preview.
        QVERIFY(!fakePreview(*form).decoration.contains("url("));
    }

    void suggestionBecomesTheCurrentColor() {
        form->Timer1Timer();
        // Calls the strip's slot as a cell would; the index is 0-based, so 2 is the links pair and
        // 4 (below) is body text.
        QMetaObject::invokeMethod(part<QObject>(*form, "ContrastStrip"), "pairMenuRequested",
                                  Q_ARG(int, 2), Q_ARG(QPoint, QPoint(0, 0)));
        QVERIFY(action(*form, "Suggestcolor1").isEnabled());
        action(*form, "Suggestcolor1").trigger();
        part<QMenu>(*form, "PopupMenu4")->hide();
        const QString code = fakeWheel(*form).value("hex");
        QVERIFY(code != wheelStartColor);
        // The suggestion becomes the wheel's color, heads the history, and is recorded as one
        // wheel click.
        QCOMPARE(historyCodes(*form).value(0), code);
        QCOMPARE(fakeWheel(*form).clicked.size(), 1);
        // The role keeps its color until it is clicked.
        QCOMPARE(fakePreview(*form).value("LINKTEXT0"), QString("B33300"));
    }

    void suggestionGoesToTheRoleAsAPaletteDoes() {
        form->Timer1Timer();
        QMetaObject::invokeMethod(part<QObject>(*form, "ContrastStrip"), "pairMenuRequested",
                                  Q_ARG(int, 2), Q_ARG(QPoint, QPoint(0, 0)));
        action(*form, "Applysuggestion1").trigger();
        part<QMenu>(*form, "PopupMenu4")->hide();
        const QString code = fakePreview(*form).value("LINKTEXT0");
        QVERIFY(code != "B33300");
        // codes[6] is the LINKTEXT0 role.
        QCOMPARE(form->previewScheme().codes[6], code);
        // The last script the page ran is Setcolorsfromform();, as with a palette.
        QCOMPARE(fakePreview(*form).scripts.last(), QString("Setcolorsfromform();"));
        // The figure starts at 4.5, the AA threshold for body text, and the pair now passes AA.
        QVERIFY(spokenCells(*form)[2].startsWith("Links 4.5"));
        QVERIFY(spokenCells(*form)[2].endsWith("passes AA"));
        // A passing pair offers no fix.
        QMetaObject::invokeMethod(part<QObject>(*form, "ContrastStrip"), "pairMenuRequested",
                                  Q_ARG(int, 4), Q_ARG(QPoint, QPoint(0, 0)));
        QVERIFY(!action(*form, "Applysuggestion1").isEnabled());
        part<QMenu>(*form, "PopupMenu4")->hide();
    }

    void languageGivesTheStripItsWords() {
        // After reopening, the copied file gives the language menu exactly one item.
        QVERIFY(QFile::copy(QStringLiteral(HUEVANE_FIXTURES "/../../languages/Russian.lng"),
                            folder + "Russian.lng"));
        QVERIFY(form->close());
        open();
        QList<QAction*> items = part<QMenu>(*form, "language1")->actions();
        QCOMPARE(items.size(), 1);
        items.first()->trigger();
        // Start-up is finished again after the switch, and a tick then gives the cells their
        // translated words.
        finishStartUp(*form);
        form->Timer1Timer();
        QCOMPARE(spokenCells(*form)[2], QString("Ссылки 3.81:1 не проходит AA"));
        QVERIFY(linksCell(*form).text().contains("3.81:1 мало"));
        QCOMPARE(action(*form, "Visionprotanopia1").text(), QString("Протанопия"));
        action(*form, "Visionprotanopia1").trigger();
        QCOMPARE(part<QLabel>(*form, "ContrastSimulation")->accessibleName(),
                 QString("Протанопия"));
    }
};

QTEST_MAIN(TestWindowAccessibility)
#include "test_windowaccessibility.moc"
