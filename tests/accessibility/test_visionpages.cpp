#include "WebTestMain.h"
#include "accessibility/VisionSimulation.h"
#include "pages/PageBridge.h"
#include "pages/PreviewScheme.h"
#include "pages/Templates.h"
#include "pages/WrittenPage.h"

#include <QImage>
#include <QTest>

using namespace huevane;
using namespace huevane::test;

Q_DECLARE_METATYPE(huevane::VisionMode)

namespace {

constexpr int channelTolerance = 2;

// The center of an element of the page, in view coordinates.
QPoint centerOf(WrittenPage& page, const QString& id) {
    const QVariantList point =
        page.eval(QString("(function (r) { return [r.left + r.width / 2, r.top + r.height / 2]; })"
                          "(document.getElementById('%1').getBoundingClientRect())")
                      .arg(id))
            .toList();
    return point.size() == 2 ? QPoint(int(point[0].toDouble()), int(point[1].toDouble()))
                             : QPoint(-1, -1);
}

// The view's pixel at a point, as it shows on the screen.
Rgb8 shownAt(WrittenPage& page, const QPoint& point) {
    const QColor color = page.browser.grab().toImage().pixelColor(point);
    return Rgb8{std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue())};
}

bool near(Rgb8 shown, Rgb8 predicted) {
    return std::abs(shown.red - predicted.red) <= channelTolerance &&
           std::abs(shown.green - predicted.green) <= channelTolerance &&
           std::abs(shown.blue - predicted.blue) <= channelTolerance;
}

// The engine filters with 8-bit linear channels: near black one linear step
// spans several encoded steps (linear 1/255 encodes as 13, 2/255 as 22). A
// channel there is near when it lies within one linear step.
bool nearInLinearSteps(Rgb8 shown, Rgb8 predicted) {
    const auto channelNear = [](std::uint8_t a, std::uint8_t b) {
        return std::abs(a - b) <= channelTolerance ||
               std::abs(srgbToLinear(a / 255.0) - srgbToLinear(b / 255.0)) <= 1.0 / 255;
    };
    return channelNear(shown.red, predicted.red) && channelNear(shown.green, predicted.green) &&
           channelNear(shown.blue, predicted.blue);
}

// What the bridge reads of the preview: the pick color and the nine roles.
QStringList bridgeValues(Browser& browser) {
    PreviewScheme scheme;
    GetColorsFromWeb2(browser, scheme);
    return QStringList(scheme.codes.begin(), scheme.codes.end()) << browser.firstInputValue("CLR");
}

} // namespace

class TestVisionPages : public QObject {
    Q_OBJECT

    // Waits until the view shows the page background as the mode predicts it,
    // and the table header's background as near as the engine's linear steps allow.
    static bool showsPrediction(WrittenPage& page, VisionMode mode) {
        const QPoint header = centerOf(page, "TABLEHEADER0");
        const Rgb8 headerPredicted = simulateVision(*rgbFromHex(u"E54C00"), mode);
        const Rgb8 bodyPredicted = simulateVision(*rgbFromHex(u"FFD940"), mode);
        // The top left corner lies in the body's margin: the page background.
        const QPoint corner(2, 2);
        const auto showsBoth = [&] {
            return nearInLinearSteps(shownAt(page, header), headerPredicted) &&
                   near(shownAt(page, corner), bodyPredicted);
        };
        if (QTest::qWaitFor(showsBoth, 10000))
            return true;
        const Rgb8 headerShown = shownAt(page, header);
        const Rgb8 bodyShown = shownAt(page, corner);
        qWarning("header shown %s predicted %s, page shown %s predicted %s",
                 qPrintable(hexCode(headerShown)), qPrintable(hexCode(headerPredicted)),
                 qPrintable(hexCode(bodyShown)), qPrintable(hexCode(bodyPredicted)));
        return false;
    }

private slots:
    void previewShowsTheModeAndKeepsItsValues_data() {
        QTest::addColumn<VisionMode>("mode");
        for (const VisionModeInfo& info : visionModes)
            QTest::newRow(info.key) << info.mode;
    }
    void previewShowsTheModeAndKeepsItsValues() {
        QFETCH(VisionMode, mode);
        WrittenPage page(previewTemplate());
        QVERIFY(page.exposed);
        SetPreviewPickColor(page.browser, "123456");
        const QStringList before = bridgeValues(page.browser);

        const VisionPageFilter filter = visionPageFilter(mode);
        setPageDecoration(page.browser, filter.markup, filter.styleSheet);
        QVERIFY(showsPrediction(page, mode));
        QCOMPARE(bridgeValues(page.browser), before);

        // A refresh writes the page again: the filter comes with it.
        page.browser.refresh();
        QVERIFY(showsPrediction(page, mode));

        // So does the page written again after its renderer ended.
        int restored = 0;
        page.browser.setRestoredHook([&] { ++restored; });
        page.browser.page()->load(QUrl("chrome://crash"));
        QTRY_COMPARE_WITH_TIMEOUT(restored, 1, 20000);
        QVERIFY(showsPrediction(page, mode));
        QVERIFY(page.alerts.isEmpty());
    }

    // A page widened after its filter came is filtered to its right edge: a
    // strong page background shows the mode across the whole view.
    void widenedPageIsFilteredWhole_data() {
        QTest::addColumn<bool>("wheel");
        QTest::newRow("color wheel") << true;
        QTest::newRow("preview") << false;
    }
    void widenedPageIsFilteredWhole() {
        QFETCH(bool, wheel);
        WrittenPage page(wheel ? colorWheelTemplate() : previewTemplate());
        QVERIFY(page.exposed);
        page.eval("document.body.style.backgroundColor = '#FFD940'; true");
        const VisionPageFilter filter = visionPageFilter(VisionMode::Protanopia);
        setPageDecoration(page.browser, filter.markup, filter.styleSheet);
        const Rgb8 predicted = simulateVision(*rgbFromHex(u"FFD940"), VisionMode::Protanopia);
        // The bottom right corner lies below and beside what either page holds.
        QVERIFY(QTest::qWaitFor([&] { return near(shownAt(page, QPoint(630, 550)), predicted); }));
        page.browser.resize(1400, 700);
        const QList<QPoint> farPoints = {QPoint(1396, 2), QPoint(1396, 690), QPoint(900, 690)};
        for (const QPoint& point : farPoints) {
            const auto filtered = [&] {
                return page.browser.width() == 1400 && near(shownAt(page, point), predicted);
            };
            QVERIFY2(QTest::qWaitFor(filtered, 10000),
                     qPrintable(QStringLiteral("%1,%2 shows %3, predicted %4")
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(hexCode(shownAt(page, point)), hexCode(predicted))));
        }
    }

    void wheelKeepsItsCodeAndNormalVisionTakesTheFilterAway() {
        WrittenPage page(colorWheelTemplate());
        QVERIFY(page.exposed);
        const VisionPageFilter filter = visionPageFilter(VisionMode::Tritanopia);
        setPageDecoration(page.browser, filter.markup, filter.styleSheet);
        QCOMPARE(GetWheelColor(page.browser), QString("3366FF"));
        SetWheelColor(page.browser, "C89664");
        QCOMPARE(GetWheelColor(page.browser), QString("C89664"));
        const QString filterOfRoot = "getComputedStyle(document.documentElement).filter";
        QVERIFY(page.text(filterOfRoot).contains("huevane-tritanopia"));

        setPageDecoration(page.browser, QString(), QString());
        QCOMPARE(page.text(filterOfRoot), QString("none"));
        QVERIFY(!page.eval(QString("!!document.getElementById('%1')").arg(decorationElementId))
                     .toBool());
        page.browser.refresh();
        QCOMPARE(page.text(filterOfRoot), QString("none"));
    }
};

HUEVANE_WEB_TEST_MAIN(TestVisionPages)
#include "test_visionpages.moc"
