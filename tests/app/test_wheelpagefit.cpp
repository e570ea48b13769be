// The color wheel page in the place the main window gives it: its whole entry
// column shows, and every button's caption fits the button.
#include "WebTestMain.h"
#include "app/DesignSizes.h"
#include "pages/PageFonts.h"
#include "pages/Templates.h"
#include "pages/WrittenPage.h"

#include <QTest>

using namespace huevane;
using huevane::test::WrittenPage;

namespace {

// The controls of the entry column, as [name, left, top, right, bottom].
constexpr auto entryColumnScript =
    "Array.from(document.querySelectorAll('#ColorInput input')).map(function (e) {"
    "  var r = e.getBoundingClientRect();"
    "  return [e.name || e.value, r.left, r.top, r.right, r.bottom]; })";

// The buttons whose caption is wider than the room inside them.
constexpr auto cutCaptionsScript =
    "(function () {"
    "  var context = document.createElement('canvas').getContext('2d');"
    "  return Array.from(document.querySelectorAll('input[type=button]')).filter(function (b) {"
    "    var style = getComputedStyle(b);"
    "    context.font = style.font;"
    "    var room = b.clientWidth - parseFloat(style.paddingLeft) -"
    "               parseFloat(style.paddingRight);"
    "    return context.measureText(b.value).width > room;"
    "  }).map(function (b) { return b.value; }); })()";

} // namespace

class TestWheelPageFit : public QObject {
    Q_OBJECT

private slots:
    void entryColumnShowsWhole_data() {
        QTest::addColumn<QSize>("place");
        QTest::newRow("least place") << design::wheelEntryColumn;
        // The first start: the upper band's height, the width that the left
        // column and the splitter leave (a frame takes a few pixels more).
        QTest::newRow("first start")
            << QSize(design::windowBounds.width() - design::leftColumnWidth - design::splitterWidth,
                     design::upperBandHeight);
    }
    void entryColumnShowsWhole() {
        QFETCH(QSize, place);
        WrittenPage page(colorWheelTemplate());
        QVERIFY(page.exposed);
        page.browser.resize(place);
        QTRY_COMPARE(page.eval("[innerWidth, innerHeight]").toList(),
                     QVariantList({place.width(), place.height()}));
        const QVariantList controls = page.eval(entryColumnScript).toList();
        QCOMPARE(controls.size(), 8); // r, g, b, Set RGB, hex, Set HEX, Lighten, Darken
        for (const QVariant& control : controls) {
            const QVariantList c = control.toList();
            QVERIFY2(c[1].toDouble() >= 0 && c[2].toDouble() >= 0 &&
                         c[3].toDouble() <= place.width() && c[4].toDouble() <= place.height(),
                     qPrintable(c[0].toString()));
        }
    }

    // The places the roomy first start gives the pages hold them whole: the
    // wheel page's four swatch columns and its color bar without a horizontal
    // scroll, the preview page without scrolling either way.
    void pagesShowWholeInTheirPlaces_data() {
        QTest::addColumn<bool>("wheel");
        QTest::addColumn<QSize>("place");
        QTest::newRow("color wheel")
            << true << QSize(design::wheelPageWholeWidth, design::upperBandHeight);
        QTest::newRow("preview") << false
                                 << QSize(design::roomyWindowSize.width() -
                                              design::frameAllowance.width() -
                                              design::paletteAreaWidth - design::splitterWidth,
                                          design::previewPageWholeHeight);
    }
    void pagesShowWholeInTheirPlaces() {
        QFETCH(bool, wheel);
        QFETCH(QSize, place);
        WrittenPage page(wheel ? colorWheelTemplate() : previewTemplate());
        QVERIFY(page.exposed);
        page.browser.resize(place);
        QTRY_COMPARE(page.eval("[innerWidth, innerHeight]").toList(),
                     QVariantList({place.width(), place.height()}));
        const QVariantList scroll = page.eval("[document.documentElement.scrollWidth, "
                                              "document.documentElement.scrollHeight]")
                                        .toList();
        QVERIFY2(scroll.value(0).toInt() <= place.width(), qPrintable(scroll.value(0).toString()));
        if (wheel) {
            const QVariantList rights =
                page.eval("Array.from(document.querySelectorAll('.swatch')).map("
                          "function (e) { return e.getBoundingClientRect().right; })")
                    .toList();
            QCOMPARE(rights.size(), 16);
            for (const QVariant& right : rights)
                QVERIFY(right.toDouble() <= place.width());
        } else {
            QVERIFY2(scroll.value(1).toInt() <= place.height(),
                     qPrintable(scroll.value(1).toString()));
        }
        // A narrower wheel page scrolls: the width is the least that holds it.
        if (wheel) {
            page.browser.resize(place - QSize(20, 0));
            QTRY_VERIFY(page.eval("document.documentElement.scrollWidth > innerWidth").toBool());
        }
    }

    void buttonCaptionsFitTheirButtons() {
        WrittenPage page(colorWheelTemplate());
        QVERIFY(page.exposed);
        QCOMPARE(page.text(QStringLiteral("document.getElementById('%1').tagName")
                               .arg(QLatin1String(fontAliasElementId))),
                 QString("STYLE"));
        // The narrow face comes in once loaded; until then the captions are
        // measured in the fallback face.
        QTRY_COMPARE(page.eval(cutCaptionsScript).toStringList(), QStringList());
        QCOMPARE(page.eval("document.querySelectorAll('input[type=button]').length").toInt(), 4);
    }

    void aliasLeavesTheTextsAndIsWrittenOnce() {
        WrittenPage page(colorWheelTemplate());
        QVERIFY(page.exposed);
        page.browser.refresh();
        QCOMPARE(page.eval(QStringLiteral("document.querySelectorAll('#%1').length")
                               .arg(QLatin1String(fontAliasElementId)))
                     .toInt(),
                 1);
        QCOMPARE(page.text("Array.from(document.querySelectorAll('input[type=button]'))"
                           ".map(b => b.value).join('|')"),
                 QString("Set RGB|Set HEX|Lighten Scheme|Darken Scheme"));
    }
};

HUEVANE_WEB_TEST_MAIN(TestWheelPageFit)
#include "test_wheelpagefit.moc"
