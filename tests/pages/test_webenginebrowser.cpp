#include "WebTestMain.h"
#include "pages/InputScan.h"
#include "pages/PageBridge.h"
#include "pages/PreviewScheme.h"
#include "pages/WebEngineBrowser.h"
#include "support/Error.h"

#include <QSignalSpy>
#include <QTest>

using namespace huevane;

namespace {

int elementCount(Browser& browser) {
    return browser.evaluate("document.body ? document.body.getElementsByTagName('*').length : 0")
        .toInt();
}

QString valueOf(Browser& browser, int index) {
    return browser.evaluate(QString("document.getElementsByTagName('input')[%1].value").arg(index))
        .toString();
}

// Inputs for the scan rules: names that differ only in case, two inputs named
// hex, and a button whose page-source value is "set hex".
const QStringList scanPage = {
    "<html><body><form>",
    "<input name=HEX value=upper>",
    "<input name=hex value=first>",
    "<input name=Hex value=mixed>",
    "<input name=hex value=second>",
    "<input name=clr value=lower>",
    "<input name=CLR value=upper>",
    "<input type=button name=go value='set hex' onclick='window.clicks = (window.clicks||0) + 1'>",
    "</form></body></html>",
};

} // namespace

class TestWebEngineBrowser : public QObject {
    Q_OBJECT
private slots:
    void blankIsEmptyAtOnce() {
        WebEngineBrowser browser;
        browser.navigate("about:blank");
        QCOMPARE(elementCount(browser), 0);
        browser.write("<p>one</p>");
        QCOMPARE(elementCount(browser), 1);
        browser.navigate("about:blank");
        QCOMPARE(elementCount(browser), 0);
    }

    // The browser shows only the program's own pages: any other address is
    // refused before it loads, and the written page stays.
    void otherAddressesAreRefused_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("web") << "https://example.org/";
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("blank with more") << "about:blank#x";
    }
    void otherAddressesAreRefused() {
        QFETCH(QString, address);
        WebEngineBrowser browser;
        WriteTemplateToWeb(browser, {"<p>kept</p>"});
        try {
            browser.navigate(address);
            QFAIL("navigate went on");
        } catch (const Error& e) {
            QCOMPARE(e.message(), "Cannot navigate to " + address);
        }
        QCOMPARE(elementCount(browser), 1);
        QCOMPARE(browser.url(), QUrl("about:blank"));
    }

    void writeRunsScriptsWhileParsing() {
        WebEngineBrowser browser;
        WriteTemplateToWeb(
            browser, {"<body>", "<script>document.write('<p id=x>made</p>');</script>", "</body>"});
        QCOMPARE(browser.evaluate("document.getElementById('x').textContent").toString(),
                 QString("made"));
    }

    void refreshKeepsPageAndNextWriteReplacesIt() {
        WebEngineBrowser browser;
        WriteTemplateToWeb(browser, {"<p id=old>old</p>"});
        browser.refresh();
        QVERIFY(browser.evaluate("!!document.getElementById('old')").toBool());
        RewriteTemplateToWeb(browser, {"<p id=new>new</p>"});
        QVERIFY(browser.evaluate("!!document.getElementById('new')").toBool());
        QVERIFY(!browser.evaluate("!!document.getElementById('old')").toBool());
    }

    void javascriptAddressRunsInCurrentPage() {
        WebEngineBrowser browser;
        WriteTemplateToWeb(browser, {"<script>function f() { window.ran = 7; }</script><p id=p>"});
        browser.navigate("javascript:f();");
        QCOMPARE(browser.evaluate("window.ran").toInt(), 7);
        QVERIFY(browser.evaluate("!!document.getElementById('p')").toBool());
    }

    void scanRulesForWheelAndPick() {
        WebEngineBrowser browser;
        WriteTemplateToWeb(browser, scanPage);
        // A script renames the button: the page source still counts.
        browser.evaluate("document.forms[0].go.value = 'Apply'");
        QCOMPARE(GetWheelColor(browser), QString("first"));

        SetWheelColor(browser, "ABCDEF");
        QCOMPARE(valueOf(browser, 0), QString("upper"));
        QCOMPARE(valueOf(browser, 1), QString("ABCDEF"));
        QCOMPARE(valueOf(browser, 2), QString("mixed"));
        QCOMPARE(valueOf(browser, 3), QString("ABCDEF"));
        QCOMPARE(browser.evaluate("window.clicks").toInt(), 1);

        SetPreviewPickColor(browser, "123456");
        QCOMPARE(valueOf(browser, 4), QString("lower"));
        QCOMPARE(valueOf(browser, 5), QString("123456"));
        QCOMPARE(browser.evaluate("window.clicks").toInt(), 2);
    }

    void scanOnPageWithoutInputs() {
        WebEngineBrowser browser;
        browser.navigate("about:blank");
        QCOMPARE(GetWheelColor(browser), QString());
        SetWheelColor(browser, "123456");
        PreviewScheme scheme = PreviewScheme::defaults();
        GetColorsFromWeb2(browser, scheme);
        QCOMPARE(scheme, PreviewScheme::defaults());
    }

    void roleNamesIgnoreCaseAndLastInputWins() {
        WebEngineBrowser browser;
        WriteTemplateToWeb(
            browser, {"<form><input name=body0 value=111111>", "<input name=BODY0 value=222222>",
                      "<input name=LinkText0 value=333333></form>", "<script>var painted = 0;",
                      "function Setcolorsfromform() { painted++; }</script>"});
        PreviewScheme scheme = PreviewScheme::defaults();
        GetColorsFromWeb2(browser, scheme);
        QCOMPARE(scheme.codes[0], QString("222222"));
        QCOMPARE(scheme.codes[6], QString("333333"));
        QCOMPARE(scheme.codes[8], QString("000000")); // no input: unchanged

        scheme.codes[0] = "ABCDEF";
        scheme.codes[6] = "";
        SetColorsToWeb2(browser, scheme);
        QCOMPARE(valueOf(browser, 0), QString("ABCDEF"));
        QCOMPARE(valueOf(browser, 1), QString("ABCDEF"));
        QCOMPARE(valueOf(browser, 2), QString(""));
        QCOMPARE(browser.evaluate("painted").toInt(), 1);
    }

    void valuesWithQuotesAndMarkupPassUnchanged() {
        WebEngineBrowser browser;
        WriteTemplateToWeb(browser, {"<input name=hex value=x>"});
        const QString odd = "a'\"\\</script>\u2028z";
        SetWheelColor(browser, odd);
        QCOMPARE(GetWheelColor(browser), odd);
    }

    void slowScriptTimesOut() {
        WebEngineBrowser browser;
        browser.setTimeout(300);
        browser.navigate("about:blank");
        QVERIFY_THROWS_EXCEPTION(
            Error, browser.evaluate("var t = Date.now(); while (Date.now() - t < 3000) {} 1"));
        // The page answers again once its script is done.
        browser.setTimeout(15000);
        QCOMPARE(browser.evaluate("2").toInt(), 2);
    }

    void alertsReachHandler() {
        WebEngineBrowser browser;
        QStringList alerts;
        browser.setAlertHandler([&](const QString& message) { alerts << message; });
        WriteTemplateToWeb(browser, {"<p>"});
        browser.evaluate("alert('hello'); 1");
        QCOMPARE(alerts, QStringList{"hello"});
    }

    // Text set in Verdana, which the machine lacks, and in the engine's standard
    // font comes out in DejaVu Sans, not in the serif face the engine had by
    // default: the same width as DejaVu Sans, another than DejaVu Serif.
    void missingVerdanaFallsBackToDejaVuSans() {
        WebEngineBrowser browser;
        browser.navigate("about:blank");
        const QString text = "Send palette to preview WWW mmm 0123";
        browser.write(QString("<span id=verdana style='font: bold 13px Verdana'>%1</span><br>"
                              "<span id=standard style='font-size: 13px'>%1</span><br>"
                              "<span id=sans style='font: bold 13px \"DejaVu Sans\"'>%1</span><br>"
                              "<span id=plain style='font-size: 13px; font-family: \"DejaVu "
                              "Sans\"'>%1</span><br>"
                              "<span id=serif style='font: bold 13px \"DejaVu Serif\"'>%1</span>")
                          .arg(text));
        auto width = [&](const char* id) {
            return browser
                .evaluate(
                    QString("document.getElementById('%1').getBoundingClientRect().width").arg(id))
                .toDouble();
        };
        QVERIFY(width("sans") > 0);
        QVERIFY(width("sans") != width("serif"));
        QCOMPARE(width("verdana"), width("sans"));
        QCOMPARE(width("standard"), width("plain"));
    }

    void crashedRendererGetsPageBack() {
        WebEngineBrowser browser;
        WriteTemplateToWeb(browser, {"<p id=kept>kept</p>"});
        int restored = 0;
        browser.setRestoredHook([&] { ++restored; });
        browser.page()->load(QUrl("chrome://crash"));
        QTRY_COMPARE_WITH_TIMEOUT(restored, 1, 20000);
        QVERIFY(browser.evaluate("!!document.getElementById('kept')").toBool());
    }
};

HUEVANE_WEB_TEST_MAIN(TestWebEngineBrowser)
#include "test_webenginebrowser.moc"
