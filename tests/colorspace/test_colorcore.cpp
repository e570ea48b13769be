// The color core against fixed numbers of an independent implementation:
// color.js 0.5.2 (npm colorjs.io), printed by tools/reference-colors/gamut.mjs.
#include "colorspace/Cielab.h"
#include "colorspace/HexCode.h"
#include "colorspace/Oklab.h"

#include <QTest>

using namespace huevane;

namespace {
// Precondition: the code must be one the hex reader accepts, since the optional is dereferenced
// without a check; every caller here passes six hex digits.
Rgb8 rgb(const QString& code) {
    return *rgbFromHex(code);
}
} // namespace

// Each `_data` slot fills a table of named rows, and QtTest runs the slot of the same name without
// the suffix once per row, reading columns with QFETCH.
class TestColorCore : public QObject {
    Q_OBJECT

private slots:
    // CSS Color 4 gamut mapping, color.js's "css" method, as bytes; within one per channel.
    void gamutMappingAgreesWithColorJs_data() {
        // Lightness, chroma and hue form an OKLCh color; the expected result is six hex digits.
        QTest::addColumn<double>("lightness");
        QTest::addColumn<double>("chroma");
        QTest::addColumn<double>("hue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.7 0.3 30") << 0.7 << 0.3 << 30.0 << "FF5843";
        QTest::newRow("0.5 0.4 145") << 0.5 << 0.4 << 145.0 << "007C00";
        QTest::newRow("0.9 0.25 250") << 0.9 << 0.25 << 250.0 << "BAE3FF";
        QTest::newRow("0.3 0.3 300") << 0.3 << 0.3 << 300.0 << "400078";
        QTest::newRow("0.95 0.1 100") << 0.95 << 0.1 << 100.0 << "FEF1A1";
        QTest::newRow("0.62 0.26 29") << 0.62 << 0.26 << 29.0 << "FD0000";
        QTest::newRow("0.45 0.32 264") << 0.45 << 0.32 << 264.0 << "0100FF";
        QTest::newRow("0.8 0.2 200") << 0.8 << 0.2 << 200.0 << "00DAE5";
        QTest::newRow("0.1 0.2 20") << 0.1 << 0.2 << 20.0 << "110000";
        QTest::newRow("0.99 0.05 60") << 0.99 << 0.05 << 60.0 << "FFF7E6";
        // With chroma 0 the color is a gray that already lies inside sRGB, so mapping must leave
        // it as it is.
        QTest::newRow("gray inside") << 0.6 << 0.0 << 0.0 << "808080";
        QTest::newRow("0.55 0.15 120") << 0.55 << 0.15 << 120.0 << "677D00";
        // Lightness at or above 1 gives white and lightness 0 gives black, whatever the chroma and
        // hue.
        QTest::newRow("lightness 1 is white") << 1.0 << 0.3 << 30.0 << "FFFFFF";
        QTest::newRow("lightness above 1") << 1.2 << 0.3 << 30.0 << "FFFFFF";
        QTest::newRow("lightness 0 is black") << 0.0 << 0.3 << 30.0 << "000000";
    }
    void gamutMappingAgreesWithColorJs() {
        QFETCH(double, lightness);
        QFETCH(double, chroma);
        QFETCH(double, hue);
        QFETCH(QString, expected);
        const LinearRgb mapped = gamutMapToSrgb({lightness, chroma, hue});
        // The mapped linear color must lie in the gamut before it is rounded to bytes, not only
        // after the bytes clamp it.
        QVERIFY(inSrgbGamut(mapped));
        const Rgb8 got = toRgb8(mapped);
        const Rgb8 want = rgb(expected);
        // A channel may differ from the reference by at most one step, for example 0xFE against
        // 0xFF; on failure the message shows both codes.
        QVERIFY2(std::abs(got.red - want.red) <= 1 && std::abs(got.green - want.green) <= 1 &&
                     std::abs(got.blue - want.blue) <= 1,
                 qPrintable(hexCode(got) + " != " + expected));
    }

    // A color inside sRGB comes back as it is.
    void gamutMappingKeepsColorsInside() {
        // Near-black 010203 and near-white FEFDFC check that the smallest channel steps survive
        // conversion to OKLCh and back unchanged.
        for (const char* code : {"3366FF", "FFD940", "E54C00", "010203", "FEFDFC"})
            QCOMPARE(hexCode(gamutMapToRgb8(toOklch(rgb(code)))), QString(code));
    }

    void cielabAgreesWithColorJs_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("l");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        // Each reference L*, a* and b* must be matched within 0.01.
        QTest::newRow("3366FF") << "3366FF" << 48.7917 << 37.4765 << -80.5210;
        QTest::newRow("FFD940") << "FFD940" << 87.6100 << -1.6569 << 75.1750;
        QTest::newRow("E54C00") << "E54C00" << 53.8459 << 56.9714 << 64.5383;
        // The gray has a* and b* of zero, so no tint creeps in through the white point.
        QTest::newRow("808080") << "808080" << 53.5850 << 0.0 << 0.0;
        QTest::newRow("000000") << "000000" << 0.0 << 0.0 << 0.0;
        QTest::newRow("FFFFFF") << "FFFFFF" << 100.0 << 0.0 << 0.0;
    }
    void cielabAgreesWithColorJs() {
        QFETCH(QString, code);
        QFETCH(double, l);
        QFETCH(double, a);
        QFETCH(double, b);
        // The bytes pass through linear light before CIELAB, so the sRGB curve is part of what is
        // checked.
        const Lab lab = labD65FromLinear(toLinear(rgb(code)));
        QVERIFY2(std::abs(lab.lightness - l) < 0.01, qPrintable(QString::number(lab.lightness)));
        QVERIFY2(std::abs(lab.a - a) < 0.01, qPrintable(QString::number(lab.a)));
        QVERIFY2(std::abs(lab.b - b) < 0.01, qPrintable(QString::number(lab.b)));
        // The inverse conversion, rounded to bytes, must give back exactly the starting color.
        QCOMPARE(toRgb8(linearFromLabD65(lab)), rgb(code));
    }

    // Each axis counts in the distance: L*, a* and b* apart by 10, 3 and 4.
    void cielabDistanceSumsEveryAxis() {
        const Lab first{50, 10, -5};
        const Lab second{40, 13, -1};
        // The differences are 10, 3 and 4, so 100 + 9 + 16 = 125; no square root is taken, and the
        // result is the same in either order.
        QCOMPARE(labSquaredDistance(first, second), 125.0);
        QCOMPARE(labSquaredDistance(second, first), 125.0);
        QCOMPARE(labSquaredDistance(first, first), 0.0);
    }

    // Colors outside the gamut keep the sign of their channels through the curve,
    // so a round trip through linear light does not fold them back inside.
    void transferCurveKeepsTheSign() {
        // The values cover negatives, tiny magnitudes of ±0.001 near the zero end of the curve,
        // and 1.2 above the range; the round trip must hold within 1e-12.
        for (double v : {-0.5, -0.03, -0.001, 0.001, 0.03, 0.5, 1.2}) {
            QCOMPARE(std::signbit(srgbToLinear(v)), std::signbit(v));
            QVERIFY(std::abs(linearToSrgb(srgbToLinear(v)) - v) < 1e-12);
        }
    }

    // One rule for codes everywhere: six hex digits, with or without one "#".
    void hexCodes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("bare") << "3366ff"
                              << "3366FF";
        QTest::newRow("hash") << "#3366FF"
                              << "3366FF";
        QTest::newRow("two hashes") << "##3366FF"
                                    << "";
        // A leading blank is rejected here; this reader does not trim whitespace.
        QTest::newRow("blank") << " 3366FF"
                               << "";
        QTest::newRow("short") << "#36F"
                               << "";
        QTest::newRow("long") << "3366FF0"
                              << "";
        QTest::newRow("not hex") << "3366FG"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void hexCodes() {
        QFETCH(QString, text);
        QFETCH(QString, code);
        const std::optional<Rgb8> color = rgbFromHex(text);
        // An empty expected code means the text must be rejected.
        QCOMPARE(color.has_value(), !code.isEmpty());
        if (color) {
            QCOMPARE(hexCode(*color), code);
            // The CSS form is "#" followed by the same digits in lowercase, as in "#3366ff".
            QCOMPARE(cssHex(*color), u'#' + code.toLower());
        }
    }
};

// The test runs without a GUI application; the moc include is needed because Q_OBJECT is declared
// in this source file.
QTEST_GUILESS_MAIN(TestColorCore)
#include "test_colorcore.moc"
