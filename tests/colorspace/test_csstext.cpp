#include "colorspace/CssText.h"

#include <QTest>

using namespace huevane;

Q_DECLARE_METATYPE(huevane::Rgb8)

namespace {
huevane::Rgb8 rgbOf(quint32 code) {
    return {static_cast<std::uint8_t>(code >> 16), static_cast<std::uint8_t>(code >> 8),
            static_cast<std::uint8_t>(code)};
}
} // namespace

// Expected texts: hex and rgb are the bytes; hsl by hand from the CSS Color 4
// definition; oklch of red, lime, blue, white, black and gray as published for
// those colors, the other two worked out separately (a short Python script with
// the published Oklab matrices, which reproduces the published values of red,
// lime and blue).
class TestCssText : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<Rgb8>("rgb");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("rgbText");
        QTest::addColumn<QString>("hsl");
        QTest::addColumn<QString>("oklch");
        QTest::newRow("3366ff") << rgbOf(0x3366FF) << "#3366ff"
                                << "rgb(51 102 255)"
                                << "hsl(225 100% 60%)"
                                << "oklch(0.5726 0.2338 265.28)";
        QTest::newRow("red") << rgbOf(0xFF0000) << "#ff0000"
                             << "rgb(255 0 0)"
                             << "hsl(0 100% 50%)"
                             << "oklch(0.628 0.2577 29.23)";
        QTest::newRow("lime") << rgbOf(0x00FF00) << "#00ff00"
                              << "rgb(0 255 0)"
                              << "hsl(120 100% 50%)"
                              << "oklch(0.8664 0.2948 142.5)";
        QTest::newRow("blue") << rgbOf(0x0000FF) << "#0000ff"
                              << "rgb(0 0 255)"
                              << "hsl(240 100% 50%)"
                              << "oklch(0.452 0.3132 264.05)";
        QTest::newRow("white") << rgbOf(0xFFFFFF) << "#ffffff"
                               << "rgb(255 255 255)"
                               << "hsl(0 0% 100%)"
                               << "oklch(1 0 0)";
        QTest::newRow("black") << rgbOf(0x000000) << "#000000"
                               << "rgb(0 0 0)"
                               << "hsl(0 0% 0%)"
                               << "oklch(0 0 0)";
        // 128/255 = 50.196%.
        QTest::newRow("gray") << rgbOf(0x808080) << "#808080"
                              << "rgb(128 128 128)"
                              << "hsl(0 0% 50.2%)"
                              << "oklch(0.5999 0 0)";
        // Red highest: hue 60 * (0.2 - 0.4) / 0.8 = -15, so 345; l = 0.6; s = 0.8 / 0.8.
        QTest::newRow("hue near 360") << rgbOf(0xFF3366) << "#ff3366"
                                      << "rgb(255 51 102)"
                                      << "hsl(345 100% 60%)"
                                      << "oklch(0.6565 0.2349 13.34)";
    }
    void texts() {
        QFETCH(Rgb8, rgb);
        QFETCH(QString, hex);
        QFETCH(QString, rgbText);
        QFETCH(QString, hsl);
        QFETCH(QString, oklch);
        QCOMPARE(cssHexText(rgb), hex);
        QCOMPARE(cssRgbText(rgb), rgbText);
        QCOMPARE(cssHslText(rgb), hsl);
        QCOMPARE(cssOklchText(rgb), oklch);
    }
};

QTEST_GUILESS_MAIN(TestCssText)
#include "test_csstext.moc"
