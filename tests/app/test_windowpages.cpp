#include "StartedWindow.h"
#include "TestFiles.h"
#include "WebTestMain.h"
#include "app/Unit1.h"
#include "pages/PageBridge.h"
#include "pages/PreviewScheme.h"
#include "pages/WebEngineBrowser.h"
#include "support/ErrorReport.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace huevane;

namespace {

QString text(Browser& browser, const QString& script) {
    return browser.evaluate(script).toString();
}

QString pickColor(TForm1& form) {
    return text(*form.EmbeddedWB2, "document.forms[0].elements['CLR'].value");
}

} // namespace

class TestWindowPages : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    QStringList& reports = errors.reports;
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;

private slots:
    void init() {
        errors.install();
        form = std::make_unique<TForm1>(dir.path() + "/");
        finishStartUp(*form);
    }

    void cleanup() {
        // The windows of these tests are never closed, so they write no files.
        form.reset();
    }

    void startUpWritesBothPages() {
        QCOMPARE(GetWheelColor(*form->EmbeddedWB1), QString("3366FF"));
        QCOMPARE(text(*form->EmbeddedWB1, "document.getElementById('0HEX').textContent"),
                 QString("#3366FF"));
        PreviewScheme shown;
        GetColorsFromWeb2(*form->EmbeddedWB2, shown);
        QCOMPARE(shown, PreviewScheme::defaults());
        QCOMPARE(text(*form->EmbeddedWB2, "getComputedStyle(document.body).backgroundColor"),
                 QString("rgb(255, 217, 64)"));
        QVERIFY(reports.isEmpty());
    }

    void setWheelColorRedrawsBeforeItReturns() {
        SetWheelColor(*form->EmbeddedWB1, "C89664");
        QCOMPARE(GetWheelColor(*form->EmbeddedWB1), QString("C89664"));
        QCOMPARE(text(*form->EmbeddedWB1, "document.getElementById('0HEX').textContent"),
                 QString("#C99664"));
    }

    void invalidWheelCodeShowsThePageAlert() {
        QStringList alerts;
        form->EmbeddedWB1->setAlertHandler([&](const QString& message) { alerts << message; });
        SetWheelColor(*form->EmbeddedWB1, "12345G");
        QCOMPARE(alerts, QStringList{"You may only enter values between A-F and 0-9!"});
        QCOMPARE(text(*form->EmbeddedWB1, "document.getElementById('0HEX').textContent"),
                 QString("#3366FF"));
    }

    void syncTickCarriesTheColorToThePreview() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        SetWheelColor(*form->EmbeddedWB1, "ABCDEF");
        QTRY_COMPARE_WITH_TIMEOUT(pickColor(*form), QString("ABCDEF"), 1000);
    }

    void ticksDoNothingWhileHidden() {
        SetWheelColor(*form->EmbeddedWB1, "ABCDEF");
        const QString before = pickColor(*form);
        form->Timer1Timer();
        QCOMPARE(pickColor(*form), before);
        QVERIFY(form->Timer1->isActive());
    }

    void syncSurvivesAHashInTheCodeBox() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->Timer1Timer();
        form->EmbeddedWB1->evaluate("document.forms['codes'].elements['hex'].value = '#'");
        form->Timer1Timer();
        QVERIFY(form->Timer1->isActive());
        QCOMPARE(pickColor(*form), QString("3366FF"));
        // Partial codes still travel.
        form->EmbeddedWB1->evaluate("document.forms['codes'].elements['hex'].value = '33'");
        form->Timer1Timer();
        QCOMPARE(pickColor(*form), QString("33"));
        QVERIFY(reports.isEmpty());
    }

    void clickOnPreviewBackgroundTakesThePickColor() {
        SetPreviewPickColor(*form->EmbeddedWB2, "3366FF");
        form->EmbeddedWB2->evaluate("document.body.click()");
        QTRY_COMPARE(text(*form->EmbeddedWB2, "document.forms[0].elements['BODY0'].value"),
                     QString("3366FF"));
        GetColorsFromWeb2(*form->EmbeddedWB2, form->previewScheme);
        PreviewScheme expected = PreviewScheme::defaults();
        expected.codes[0] = "3366FF";
        QCOMPARE(form->previewScheme, expected);
    }

    void setColorsRecolorsThePageAtOnce() {
        form->previewScheme.codes[0] = "102030";
        form->previewScheme.codes[2] = "405060";
        SetColorsToWeb2(*form->EmbeddedWB2, form->previewScheme);
        QCOMPARE(text(*form->EmbeddedWB2, "getComputedStyle(document.body).backgroundColor"),
                 QString("rgb(16, 32, 48)"));
        QCOMPARE(text(*form->EmbeddedWB2,
                      "getComputedStyle(document.getElementById('TABLEHEADER0')).backgroundColor"),
                 QString("rgb(64, 80, 96)"));
    }

    void timer4PutsTheSchemeBack() {
        form->previewScheme.codes[0] = "0A0B0C";
        form->Timer4Timer();
        QVERIFY(!form->Timer4->isActive());
        PreviewScheme shown;
        GetColorsFromWeb2(*form->EmbeddedWB2, shown);
        QCOMPARE(shown.codes[0], QString("0A0B0C"));
    }

    void refreshKeepsTheColorWheel() {
        form->Timer2Timer();
        QVERIFY(!form->Timer2->isActive());
        QCOMPARE(GetWheelColor(*form->EmbeddedWB1), QString("3366FF"));
    }

    void contextMenuRules() {
        QVERIFY(form->EmbeddedWB1ShowContextMenu(0));
        for (int kind : {1, 2, 4, 5})
            QVERIFY(!form->EmbeddedWB1ShowContextMenu(kind));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        for (int kind : {0, 2, 5}) {
            QVERIFY(form->EmbeddedWB2ShowContextMenu(kind));
            QTRY_VERIFY(form->PopupMenu2->isVisible());
            form->PopupMenu2->hide();
        }
    }
};

HUEVANE_WEB_TEST_MAIN(TestWindowPages)
#include "test_windowpages.moc"
