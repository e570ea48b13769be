#include "WebTestMain.h"
#include "pages/InputScan.h"
#include "pages/PageBridge.h"
#include "pages/SyncTickPages.h"
#include "pages/Templates.h"
#include "pages/WebEngineBrowser.h"

#include <QTest>

using namespace huevane;

namespace {

// Changes the page behind the browser's back, as the effect of input does when
// it reaches the page some time after its event.
void changeUnseen(WebEngineBrowser& browser, const QString& script) {
    bool done = false;
    browser.page()->runJavaScript(script, [&done](const QVariant&) { done = true; });
    QTRY_VERIFY(done);
}

void setHexUnseen(WebEngineBrowser& wheel, const QString& code) {
    changeUnseen(wheel, QString("document.getElementsByName('hex')[0].value = '%1'").arg(code));
}

// The widget that takes the view's keys and mouse.
QWidget* inputWidget(WebEngineBrowser& browser) {
    if (browser.focusProxy())
        return browser.focusProxy();
    const auto children = browser.findChildren<QWidget*>();
    return children.isEmpty() ? &browser : children.first();
}

void writePage(WebEngineBrowser& browser, const QStringList& page) {
    browser.navigate("about:blank");
    WriteTemplateToWeb(browser, page);
}

} // namespace

class TestSyncTickPages : public QObject {
    Q_OBJECT
private slots:
    void wheelAtRestIsReadUntilConfirmedThenKept() {
        WebEngineBrowser wheel;
        wheel.show();
        writePage(wheel, colorWheelTemplate());
        SyncTickPages pages;
        QCOMPARE(pages.wheelColor(wheel), QString("3366FF"));
        QCOMPARE(pages.wheelColor(wheel), QString("3366FF"));
        const quint64 settled = wheel.activityCount();
        QCOMPARE(pages.wheelColor(wheel), QString("3366FF"));
        QCOMPARE(pages.wheelColor(wheel), QString("3366FF"));
        QCOMPARE(wheel.activityCount(), settled); // no call reached the page

        // A change nothing announced is not asked for while all is quiet...
        setHexUnseen(wheel, "00AA00");
        QCOMPARE(pages.wheelColor(wheel), QString("3366FF"));
        // ...and is read as soon as user input reaches the control.
        QTest::keyClick(inputWidget(wheel), Qt::Key_Shift);
        QCOMPARE(pages.wheelColor(wheel), QString("00AA00"));
    }

    void inputWhoseEffectComesLateIsCaughtByTheConfirmingRead() {
        WebEngineBrowser wheel;
        wheel.show();
        writePage(wheel, colorWheelTemplate());
        SyncTickPages pages;
        pages.wheelColor(wheel);
        pages.wheelColor(wheel);
        QTest::mouseClick(inputWidget(wheel), Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(pages.wheelColor(wheel), QString("3366FF"));
        setHexUnseen(wheel, "ABCDEF");
        QCOMPARE(pages.wheelColor(wheel), QString("ABCDEF"));
    }

    void programCallsOnTheWheelAreSeen() {
        WebEngineBrowser wheel;
        writePage(wheel, colorWheelTemplate());
        SyncTickPages pages;
        pages.wheelColor(wheel);
        pages.wheelColor(wheel);
        SetWheelColor(wheel, "123456");
        QCOMPARE(pages.wheelColor(wheel), QString("123456"));
        wheel.refresh(); // the template's own color again
        QCOMPARE(pages.wheelColor(wheel), QString("3366FF"));
    }

    void previewPickColorIsWrittenOnlyWhenThePreviewLacksIt() {
        WebEngineBrowser preview;
        writePage(preview, previewTemplate());
        SyncTickPages pages;
        pages.putPickColor(preview, "3366FF");
        const quint64 written = preview.activityCount();
        pages.putPickColor(preview, "3366FF");
        QCOMPARE(preview.activityCount(), written); // not written again
        QCOMPARE(readFirstInput(preview, "CLR"), QString("3366FF"));

        pages.putPickColor(preview, "AA0000");
        QCOMPARE(readFirstInput(preview, "CLR"), QString("AA0000"));

        // A rewritten preview starts from its template and gets the color again.
        writePage(preview, previewTemplate());
        QCOMPARE(readFirstInput(preview, "CLR"), QString("FFFFFF"));
        pages.putPickColor(preview, "AA0000");
        QCOMPARE(readFirstInput(preview, "CLR"), QString("AA0000"));
    }

    // The tick's two calls on the preview: neither takes the other's call for
    // a change, so at rest they cost no round trip, while a role the page
    // colors a moment after a click is read by the confirming read.
    void previewColorsAreReadOnTheWheelsTerms() {
        WebEngineBrowser preview;
        preview.show();
        writePage(preview, previewTemplate());
        SyncTickPages pages;
        const auto tick = [&] {
            pages.putPickColor(preview, "3366FF");
            return pages.previewColors(preview).codes[6];
        };
        QCOMPARE(tick(), QString("B33300"));
        QCOMPARE(tick(), QString("B33300"));
        const quint64 settled = preview.activityCount();
        QCOMPARE(tick(), QString("B33300"));
        QCOMPARE(tick(), QString("B33300"));
        QCOMPARE(preview.activityCount(), settled);

        QTest::mouseClick(inputWidget(preview), Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(tick(), QString("B33300"));
        changeUnseen(preview, "document.forms[0].elements['LINKTEXT0'].value = '000000'");
        QCOMPARE(tick(), QString("000000"));
        QCOMPARE(readFirstInput(preview, "CLR"), QString("3366FF"));

        // A scheme the program sends is read at the next tick.
        PreviewScheme scheme = PreviewScheme::defaults();
        scheme.codes[6] = "0000AA";
        SetColorsToWeb2(preview, scheme);
        QCOMPARE(tick(), QString("0000AA"));
    }
};

HUEVANE_WEB_TEST_MAIN(TestSyncTickPages)
#include "test_synctickpages.moc"
