/*
 * Checks that `rgbaFromCssText` reads CSS color texts into an 8-bit color with an alpha. It
 * accepts hex codes of three, four, six or eight digits, rgb() and rgba(), hsl() and hsla(), and
 * oklch(), with percentages, a "none" component, commas or spaces, and a slash before the alpha.
 * "transparent" is also accepted. Names, other digit counts, malformed arguments and other
 * functions give no color. Each row states the expected six-digit code and alpha, and the alpha is
 * compared only when a color is read.
 */
#include "colorspace/CssColorText.h"
#include "colorspace/HexCode.h"

#include <QTest>

using namespace huevane;

class TestCssColorText : public QObject {
    Q_OBJECT

private slots:
    void reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex"); // empty: no color
        // Alpha runs from 0 to 1; a hex alpha byte is divided by 255.
        QTest::addColumn<double>("alpha");
        QTest::newRow("#rrggbb") << "#3366FF"
                                 << "3366FF" << 1.0;
        QTest::newRow("#rgb") << " #fa0 "
                              << "FFAA00" << 1.0;
        // The alpha digit 8 is doubled to 0x88 = 136, giving 136/255, just as "fa0" expands to
        // FFAA00.
        QTest::newRow("#rgba") << "#fa08"
                               << "FFAA00" << 136 / 255.0;
        QTest::newRow("#rrggbbaa") << "#00000080"
                                   << "000000" << 128 / 255.0;
        QTest::newRow("rgba commas") << "rgba(0,0,0,0.10)"
                                     << "000000" << 0.1;
        QTest::newRow("rgb spaces slash") << "rgb(255 128 0 / 50%)"
                                          << "FF8000" << 0.5;
        // The function name is matched without regard to case; 100% becomes 255 and 50% becomes
        // 128 (0x80).
        QTest::newRow("rgb percent") << "RGB(100%, 0%, 50%)"
                                     << "FF0080" << 1.0;
        // Channel values outside the range are clamped: 300 becomes 255 and -5 becomes 0.
        QTest::newRow("rgb clamped") << "rgb(300 -5 0)"
                                     << "FF0000" << 1.0;
        // Lightness 25% with full saturation at hue 120 gives 0x80 green.
        QTest::newRow("hsl") << "hsl(120deg 100% 25%)"
                             << "008000" << 1.0;
        QTest::newRow("hsla") << "hsla(240, 100%, 50%, 0.3)"
                              << "0000FF" << 0.3;
        // culori: oklch(0.628 0.2577 29.23) is #ff0000 within rounding.
        QTest::newRow("oklch") << "oklch(0.628 0.2577 29.23)"
                               << "FF0000" << 1.0;
        // A lightness of 62.8% means 0.628, and chroma percent is scaled so that 100% is 0.4;
        // 64.4% is therefore 0.2576, the same color as the row above.
        QTest::newRow("oklch percent") << "oklch(62.8% 64.4% 29.23)"
                                       << "FF0000" << 1.0;
        // Tailwind's own theme writes grays with a missing hue.
        QTest::newRow("oklch none hue") << "oklch(100% 0 none)"
                                        << "FFFFFF" << 1.0;
        // A channel of "none" counts as 0, so this reads as pure green.
        QTest::newRow("rgb none") << "rgb(none 255 0)"
                                  << "00FF00" << 1.0;
        // "transparent" is black with alpha 0.
        QTest::newRow("transparent") << "transparent"
                                     << "000000" << 0.0;
        QTest::newRow("name") << "red"
                              << "" << 0.0;
        QTest::newRow("five digits") << "#12345"
                                     << "" << 0.0;
        // A fourth value counts as alpha only after a slash when spaces separate the values.
        QTest::newRow("three arguments and a bare fourth") << "rgb(1 2 3 4)"
                                                           << "" << 0.0;
        QTest::newRow("missing argument") << "rgb(1,2)"
                                          << "" << 0.0;
        QTest::newRow("empty argument") << "rgb(1,,2)"
                                        << "" << 0.0;
        QTest::newRow("not closed") << "rgb(1 2 3"
                                    << "" << 0.0;
        // lab() is not among the functions read, so it gives no color.
        QTest::newRow("other function") << "lab(50 0 0)"
                                        << "" << 0.0;
    }
    void reads() {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QFETCH(double, alpha);
        const std::optional<RgbAlpha> color = rgbaFromCssText(text);
        // QCOMPARE on doubles uses a fuzzy comparison, so a parsed 0.10 matches 0.1.
        QCOMPARE(color ? hexCode(color->rgb) : QString(), hex);
        if (color)
            QCOMPARE(color->alpha, alpha);
    }
};

QTEST_GUILESS_MAIN(TestCssColorText)
#include "test_csscolortext.moc"
