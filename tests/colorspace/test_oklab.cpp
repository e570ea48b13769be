/*
 * Checks the conversions between sRGB bytes and OKLab or OKLCh. Published values for white and the
 * primaries are matched within 1e-4, and a set of colors must round trip to the same bytes.
 * `fitToSrgb` must keep lightness and hue and lower chroma just to the gamut edge, or leave colors
 * already inside unchanged. Lightness 1 and above gives white, and lightness 0 gives black. Two
 * local helpers read hex codes and measure hue differences around the circle.
 */
#include "colorspace/HexCode.h"
#include "colorspace/Oklab.h"

#include <QTest>
#include <cmath>

using namespace huevane;

namespace {
// Precondition: only valid six-digit codes are passed, since the optional is dereferenced
// directly.
Rgb8 rgb(const QString& code) {
    return *rgbFromHex(code);
}

// Shortest arc between two hues, in degrees; for 350 and 10 the result is 20, not 340.
double hueDistance(double first, double second) {
    const double d = std::fmod(std::abs(first - second), 360.0);
    return std::min(d, 360.0 - d);
}
} // namespace

class TestOklab : public QObject {
    Q_OBJECT
private slots:
    // Published OKLab values of the sRGB primaries and white.
    void referenceValues_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("lightness");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("chroma");
        QTest::addColumn<double>("hue");
        // A hue of -1 means the hue is not compared; white has zero chroma, so its hue carries no
        // information.
        QTest::newRow("white") << "FFFFFF" << 1.0 << 0.0 << 0.0 << 0.0 << -1.0;
        QTest::newRow("red") << "FF0000" << 0.627955 << 0.224863 << 0.125846 << 0.257683 << 29.2339;
        QTest::newRow("green") << "00FF00" << 0.866440 << -0.233888 << 0.179498 << 0.294827
                               << 142.4953;
        QTest::newRow("blue") << "0000FF" << 0.452014 << -0.032457 << -0.311528 << 0.313214
                              << 264.0520;
    }
    void referenceValues() {
        QFETCH(QString, code);
        QFETCH(double, lightness);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, chroma);
        QFETCH(double, hue);
        const Oklab lab = linearToOklab(toLinear(rgb(code)));
        QVERIFY(qAbs(lab.lightness - lightness) < 1e-4);
        QVERIFY(qAbs(lab.a - a) < 1e-4);
        QVERIFY(qAbs(lab.b - b) < 1e-4);
        const Oklch lch = toOklch(rgb(code));
        QVERIFY(qAbs(lch.chroma - chroma) < 1e-4);
        // The published hue must be matched within 0.01 degrees, measured around the circle.
        if (hue >= 0)
            QVERIFY(hueDistance(lch.hue, hue) < 0.01);
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("code");
        // The codes span black, white, gray, the primaries and secondaries, and near-black 010203,
        // where small channel values are easily lost.
        for (const char* code :
             {"000000", "FFFFFF", "808080", "FF0000", "00FF00", "0000FF", "FFFF00", "00FFFF",
              "FF00FF", "3366FF", "B33300", "FFBE82", "E54C00", "FFD940", "010203"})
            QTest::newRow(code) << code;
    }
    void roundTrip() {
        QFETCH(QString, code);
        QCOMPARE(hexCode(oklchToRgb8(toOklch(rgb(code)))), code);
    }

    void fitToSrgbKeepsLightnessAndHue_data() {
        QTest::addColumn<double>("lightness");
        QTest::addColumn<double>("chroma");
        QTest::addColumn<double>("hue");
        // Each row lies outside sRGB; the test asserts this first, so a row that fell inside could
        // not pass unnoticed.
        QTest::newRow("vivid green") << 0.7 << 0.4 << 140.0;
        QTest::newRow("dark blue") << 0.2 << 0.3 << 264.0;
        QTest::newRow("light red") << 0.9 << 0.25 << 29.0;
    }
    void fitToSrgbKeepsLightnessAndHue() {
        QFETCH(double, lightness);
        QFETCH(double, chroma);
        QFETCH(double, hue);
        QVERIFY(!inSrgbGamut(oklabToLinear(oklchToOklab({lightness, chroma, hue}))));
        const Oklch fitted = fitToSrgb({lightness, chroma, hue});
        // Lightness and hue must come back unchanged, and only chroma is lowered.
        QCOMPARE(fitted.lightness, lightness);
        QCOMPARE(fitted.hue, hue);
        QVERIFY(fitted.chroma > 0 && fitted.chroma < chroma);
        QVERIFY(inSrgbGamut(oklabToLinear(oklchToOklab(fitted))));
        // The largest chroma that fits: a little more leaves the gamut.
        QVERIFY(!inSrgbGamut(oklabToLinear(oklchToOklab({lightness, fitted.chroma + 1e-3, hue}))));
    }

    // A color already inside sRGB keeps its chroma and lightness.
    void fitToSrgbLeavesInsideColors() {
        const Oklch inside{0.6, 0.1, 40.0};
        const Oklch fitted = fitToSrgb(inside);
        QCOMPARE(fitted.chroma, inside.chroma);
        QCOMPARE(fitted.lightness, inside.lightness);
    }

    void lightnessEndsAreBlackAndWhite() {
        // Lightness 1, or 1.3 above the range, gives pure white even with chroma 0.2; lightness 0
        // gives pure black.
        QCOMPARE(oklchToRgb8({1.0, 0.2, 30.0}), (Rgb8{255, 255, 255}));
        QCOMPARE(oklchToRgb8({1.3, 0.2, 30.0}), (Rgb8{255, 255, 255}));
        QCOMPARE(oklchToRgb8({0.0, 0.2, 30.0}), (Rgb8{0, 0, 0}));
    }
};

QTEST_GUILESS_MAIN(TestOklab)
#include "test_oklab.moc"
