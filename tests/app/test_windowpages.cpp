/*
 * Tests the main window's two embedded pages, the color wheel and the preview, through the page
 * bridge functions and the form's timer slots. Each test gets a new form, built by init in a fresh
 * temporary folder with pages that load at once and then started up, and destroyed unclosed by
 * cleanup. An ErrorRecorder collects error reports so most tests can require that none came.
 * Several tests call Timer1Timer, the sync tick, by hand instead of waiting for it, so the
 * wheel-to-preview sync runs at known points.
 */
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WebTestMain.h"
#include "WindowParts.h"
#include "app/Unit1.h"
#include "pages/PageBridge.h"
#include "pages/PreviewScheme.h"
#include "pages/WebEngineBrowser.h"
#include "support/ErrorReport.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

using namespace huevane;
using namespace huevane::test;

namespace {

// Runs a script in the page and returns its result as a string, so checks can compare it with
// QString literals.
QString text(Browser& browser, const QString& script) {
    return browser.evaluate(script).toString();
}

// The preview form's CLR field, where the sync tick puts the color it takes from the wheel.
QString pickColor(TForm1& form) {
    return text(previewPage(form), "document.forms[0].elements['CLR'].value");
}

} // namespace

class TestWindowPages : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    // A short name for the recorder's list; it is empty while nothing has been reported.
    QStringList& reports = errors.reports;
    // The form's files go here, and the folder is removed with the test object.
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;

private slots:
    void init() {
        errors.install();
        // The folder is passed with a trailing "/", so the form can add file names to it directly.
        form = std::make_unique<TForm1>(dir.path() + "/", pagesAtOnce());
        finishStartUp(*form);
    }

    void cleanup() {
        // The windows of these tests are never closed, so they write no files.
        form.reset();
    }

    void startUpWritesBothPages() {
        // Both pages start on 3366FF: the wheel's stored value and its hex label agree.
        QCOMPARE(GetWheelColor(wheelPage(*form)), QString("3366FF"));
        QCOMPARE(text(wheelPage(*form), "document.getElementById('0HEX').textContent"),
                 QString("#3366FF"));
        PreviewScheme shown;
        GetColorsFromWeb2(previewPage(*form), shown);
        QCOMPARE(shown, PreviewScheme::defaults());
        QCOMPARE(text(previewPage(*form), "getComputedStyle(document.body).backgroundColor"),
                 QString("rgb(255, 217, 64)"));
        QVERIFY(reports.isEmpty());
    }

    void setWheelColorRedrawsBeforeItReturns() {
        SetWheelColor(wheelPage(*form), "C89664");
        QCOMPARE(GetWheelColor(wheelPage(*form)), QString("C89664"));
        // The label is read right after SetWheelColor returns, with no wait. The expected label
        // (#C99664) differs in the red digits from the stored code (C89664), so the check is on
        // the label the page draws, not on the value it was given.
        QCOMPARE(text(wheelPage(*form), "document.getElementById('0HEX').textContent"),
                 QString("#C99664"));
    }

    // What "Copy as" copied, pasted with Ctrl+V into the wheel's code box,
    // goes in whole, and the sync tick lists it as the user's color.
    void pastedCodeGoesIntoTheCodeBoxWhole() {
        // The window must be shown and exposed before a key click can reach the view.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QWidget* wheel = wheelPage(*form).control();
        wheel->activateWindow();
        // The key click goes to the view's focus proxy, so the wheel widget must hold focus in an
        // active window.
        wheel->setFocus();
        QVERIFY(wheelPage(*form)
                    .evaluate("var box = document.forms.codes.hex; box.focus(); box.select(); "
                              "document.activeElement === box")
                    .toBool());
        // The clipboard text has a leading "#" and lower case; the wheel is expected to keep it as
        // 457B9D.
        QGuiApplication::clipboard()->setText("#457b9d");
        QTest::keyClick(wheel->focusProxy(), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(GetWheelColor(wheelPage(*form)), QString("457B9D"));
        // QTRY waits for the sync tick, which is what adds the pasted color to the history's first
        // entry.
        QTRY_COMPARE(historyCodes(*form).value(0), QString("457B9D"));
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join(" | ")));
    }

    void invalidWheelCodeShowsThePageAlert() {
        QStringList alerts;
        // A reference dynamic_cast throws std::bad_cast if the wheel is not a WebEngineBrowser, so
        // only that page type passes this point.
        auto& wheel = dynamic_cast<WebEngineBrowser&>(wheelPage(*form));
        // With the handler set, the alert is collected into the list and does not open as a modal
        // box.
        wheel.setAlertHandler([&](const QString& message) { alerts << message; });
        SetWheelColor(wheelPage(*form), "12345G");
        // "12345G" has six characters, so the page gives the hex-digit alert and not the length
        // alert.
        QCOMPARE(alerts, QStringList{"You may only enter values between A-F and 0-9!"});
        // After the refused code, the label still shows the start color.
        QCOMPARE(text(wheelPage(*form), "document.getElementById('0HEX').textContent"),
                 QString("#3366FF"));
    }

    // The user types a wrong code and presses "Set HEX" while the sync tick
    // runs: the page's alert opens, ticks come and go while it is open, and
    // the user's Return closes it; afterwards the program works as before.
    void wrongHexAlertCanBeAnsweredWhileTheSyncRuns_data() {
        // Each row pairs a typed code with the alert it should raise: two characters fail the
        // length check, and six non-hex characters fail the digit check.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("alert");
        QTest::newRow("too short") << "zz"
                                   << "You must enter a 6 character HEX value!";
        QTest::newRow("no hex digits") << "zzzzzz"
                                       << "You may only enter values between A-F and 0-9!";
    }
    void wrongHexAlertCanBeAnsweredWhileTheSyncRuns() {
        QFETCH(QString, typed);
        QFETCH(QString, alert);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // A hang ends the test run with a message instead of the CI's time-out.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout,
                         [] { qFatal("the program hung while a page alert was open"); });
        // After 60 s the fatal message ends the run if the alert was never answered.
        watchdog.start(60000);

        QString shown;
        int ticksWithAlertOpen = 0;
        // Starts as true, so the check below fails when the answer handler never reaches its close
        // attempt.
        bool closedWithAlertOpen = true;
        // The form is the context object, so this connection ends when the form is destroyed in
        // cleanup.
        QObject::connect(&timer(*form, "Timer1"), &QTimer::timeout, form.get(), [&] {
            if (QApplication::activeModalWidget())
                ++ticksWithAlertOpen;
        });
        // Once the alert shows, the user reads it while the sync tick comes
        // three times, then presses Return. When the alert opened inside a
        // tick's own page call, that tick waits for the page and no further
        // tick comes until the answer: the user answers after the time of
        // three ticks then.
        QTimer answer;
        // Polls for the alert every 100 ms; the poll runs inside whatever event loop is active,
        // including the alert's own.
        answer.setInterval(100);
        QElapsedTimer alertOpenFor;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            if (!alertOpenFor.isValid())
                alertOpenFor.start();
            // The user's reading time is capped at three tick intervals plus 500 ms; with a 1000
            // ms interval that is 3500 ms. This cap covers the case where ticks stop while the
            // alert is open.
            const int threeTicksMs = 3 * timer(*form, "Timer1").interval() + 500;
            if (ticksWithAlertOpen < 3 && alertOpenFor.elapsed() < threeTicksMs)
                return;
            answer.stop();
            // The message box's text label is read so the test can compare the alert's message
            // with the expected one.
            if (auto* label = box->findChild<QLabel*>("qt_msgbox_label"))
                shown = label->text();
            // A close from the title bar waits for the alert's answer.
            closedWithAlertOpen = form->close();
            QTest::keyClick(box, Qt::Key_Return);
        });
        answer.start();
        auto* view = part<QWebEngineView>(*form, "EmbeddedWB1");
        // runJavaScript does not wait for the script, so the alert opens while the test waits in
        // QTRY_COMPARE below.
        view->page()->runJavaScript(
            QString("document.forms['codes'].elements['hex'].value = '%1';"
                    "Array.from(document.forms['codes'].elements)"
                    "     .find(function (e) { return e.value === 'Set HEX'; }).click();")
                .arg(typed));
        QTRY_COMPARE_WITH_TIMEOUT(shown, alert, 20000);
        QVERIFY(!closedWithAlertOpen);
        QVERIFY(form->isVisible());
        // The alert must be gone before the normal sync is checked.
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // After the alert, the program must work as before: a new wheel color reaches the preview
        // and the history's first entry.
        SetWheelColor(wheelPage(*form), "ABCDEF");
        QTRY_COMPARE(pickColor(*form), QString("ABCDEF"));
        QCOMPARE(historyGrid(*form).cellText(1, 0), QString("ABCDEF"));
        QVERIFY(reports.isEmpty());
        watchdog.stop();
    }

    void syncTickCarriesTheColorToThePreview() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        SetWheelColor(wheelPage(*form), "ABCDEF");
        // The 1000 ms limit allows only a short wait: a running sync tick must carry the color
        // within it.
        QTRY_COMPARE_WITH_TIMEOUT(pickColor(*form), QString("ABCDEF"), 1000);
    }

    // The form is never shown in this test, so the tick must skip its work and still keep the
    // timer running.
    void ticksDoNothingWhileHidden() {
        SetWheelColor(wheelPage(*form), "ABCDEF");
        const QString before = pickColor(*form);
        form->Timer1Timer();
        QCOMPARE(pickColor(*form), before);
        QVERIFY(timer(*form, "Timer1").isActive());
    }

    void syncSurvivesAHashInTheCodeBox() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // A first tick before the change, so the second one sees the box change from a full code
        // to "#".
        form->Timer1Timer();
        wheelPage(*form).evaluate("document.forms['codes'].elements['hex'].value = '#'");
        form->Timer1Timer();
        QVERIFY(timer(*form, "Timer1").isActive());
        QCOMPARE(pickColor(*form), QString("3366FF"));
        // A code being typed stays in the box; a complete one travels, with or
        // without its "#".
        for (const char* typed : {"A", "A1", "A1B", "A1B2", "A1B2C"}) {
            wheelPage(*form).evaluate(
                QString("document.forms['codes'].elements['hex'].value = '%1'").arg(typed));
            form->Timer1Timer();
        }
        QCOMPARE(pickColor(*form), QString("3366FF"));
        QCOMPARE(historyGrid(*form).cellText(1, 0), QString("3366FF"));
        QCOMPARE(historyGrid(*form).rowCount(), 1);
        // A full code with its "#" goes through, and the "#" does not appear in the preview.
        wheelPage(*form).evaluate("document.forms['codes'].elements['hex'].value = '#A1B2C3'");
        form->Timer1Timer();
        QCOMPARE(pickColor(*form), QString("A1B2C3"));
        QCOMPARE(historyGrid(*form).cellText(1, 0), QString("A1B2C3"));
        QVERIFY(reports.isEmpty());
    }

    void clickOnPreviewBackgroundTakesThePickColor() {
        SetPreviewPickColor(previewPage(*form), "3366FF");
        // A click on the body gives the background role (BODY0) the pick color; every other role
        // keeps its default.
        previewPage(*form).evaluate("document.body.click()");
        QTRY_COMPARE(text(previewPage(*form), "document.forms[0].elements['BODY0'].value"),
                     QString("3366FF"));
        PreviewScheme shown;
        GetColorsFromWeb2(previewPage(*form), shown);
        PreviewScheme expected = PreviewScheme::defaults();
        expected.codes[0] = "3366FF";
        QCOMPARE(shown, expected);
    }

    void setColorsRecolorsThePageAtOnce() {
        // Starts from the form's current scheme, so only codes 0 and 2 differ from it.
        PreviewScheme scheme = form->previewScheme();
        scheme.codes[0] = "102030";
        scheme.codes[2] = "405060";
        SetColorsToWeb2(previewPage(*form), scheme);
        // 102030 gives rgb(16, 32, 48) and 405060 gives rgb(64, 80, 96), read back at once with no
        // wait.
        QCOMPARE(text(previewPage(*form), "getComputedStyle(document.body).backgroundColor"),
                 QString("rgb(16, 32, 48)"));
        QCOMPARE(text(previewPage(*form),
                      "getComputedStyle(document.getElementById('TABLEHEADER0')).backgroundColor"),
                 QString("rgb(64, 80, 96)"));
    }

    void timer4PutsTheSchemeBack() {
        // The page lost the window's colors (as after a rewrite, while the sync
        // tick rests: a tick would take the change for a click); the tick of
        // Timer4 puts them back.
        QTimer& syncTick = timer(*form, "Timer1");
        // The sync timer is restarted only if it was running, so the test leaves it as it found
        // it.
        const bool ticking = syncTick.isActive();
        syncTick.stop();
        previewPage(*form).evaluate("document.forms[0].elements['BODY0'].value = '0A0B0C'");
        form->Timer4Timer();
        if (ticking)
            syncTick.start();
        // Timer4 stops itself after one run.
        QVERIFY(!timer(*form, "Timer4").isActive());
        PreviewScheme shown;
        GetColorsFromWeb2(previewPage(*form), shown);
        QCOMPARE(shown, PreviewScheme::defaults());
    }

    void refreshKeepsTheColorWheel() {
        // Timer2 also stops itself, and the wheel keeps the start color after the refresh.
        form->Timer2Timer();
        QVERIFY(!timer(*form, "Timer2").isActive());
        QCOMPARE(GetWheelColor(wheelPage(*form)), QString("3366FF"));
    }

    void contextMenuRules() {
        // For the wheel view, only a click on the page itself gets a menu; images, controls,
        // selections and links get none. These checks run while the window is still hidden.
        QVERIFY(form->EmbeddedWB1ShowContextMenu(ContextMenuKind::PageItself));
        for (ContextMenuKind kind : {ContextMenuKind::Image, ContextMenuKind::Control,
                                     ContextMenuKind::TextSelection, ContextMenuKind::Anchor})
            QVERIFY(!form->EmbeddedWB1ShowContextMenu(kind));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        for (ContextMenuKind kind :
             {ContextMenuKind::PageItself, ContextMenuKind::Control, ContextMenuKind::Anchor}) {
            // For the preview view, a menu is accepted for every kind tried, and it opens
            // PopupMenu2; the menu is hidden again before the next kind.
            QVERIFY(form->EmbeddedWB2ShowContextMenu(kind));
            QTRY_VERIFY(part<QMenu>(*form, "PopupMenu2")->isVisible());
            part<QMenu>(*form, "PopupMenu2")->hide();
        }
    }
};

// Uses the project's main for web tests, not QTEST_MAIN.
HUEVANE_WEB_TEST_MAIN(TestWindowPages)
#include "test_windowpages.moc"
