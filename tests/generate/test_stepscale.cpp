#include "colorspace/HexCode.h"
#include "generate/StepScale.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace huevane;

namespace {

constexpr double hueTolerance = 2.0;
// Below this chroma one byte step can turn the hue by more than the tolerance.
constexpr double chromaHoldingHue = 0.06;
// CSS Color 4 mapping ends on a clipped color within 0.02 in OKLab of the in-gamut
// color of the same lightness and hue; rounding to bytes adds a little.
constexpr double mappingReach = 0.023;

double hueDistance(double a, double b) {
    return std::abs(std::remainder(a - b, 360.0));
}

// The distance in OKLab from a color to the line of grays-to-target at the target's
// lightness and hue, where the gamut mapping moves a color.
double distanceFromChromaLine(const Oklch& target, Rgb8 color) {
    const Oklab got = toOklab(color);
    const Oklab aim = oklchToOklab(target);
    const double length = std::hypot(aim.a, aim.b);
    const double along =
        length > 0 ? std::clamp((got.a * aim.a + got.b * aim.b) / length, 0.0, length) : 0.0;
    const double a = length > 0 ? aim.a / length * along : 0.0;
    const double b = length > 0 ? aim.b / length * along : 0.0;
    return std::sqrt(std::pow(got.lightness - aim.lightness, 2) + std::pow(got.a - a, 2) +
                     std::pow(got.b - b, 2));
}

} // namespace

class TestStepScale : public QObject {
    Q_OBJECT
private slots:
    // Colors with the step their OKLCH lightness lies nearest among the usual lightness
    // of the steps (50 0.977, 100 0.950, 200 0.906, 300 0.841, 400 0.754, 500 0.683,
    // 600 0.598, 700 0.515, 800 0.446, 900 0.395, 950 0.278).
    void scale_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("step");
        QTest::newRow("white, L 1") << "FFFFFF" << 50;
        QTest::newRow("black, L 0") << "000000" << 950;
        QTest::newRow("gray, L 0.600") << "808080" << 600;
        QTest::newRow("near black, L 0.145") << "0A0A0A" << 950;
        QTest::newRow("near white, L 0.985") << "FAFAFA" << 50;
        QTest::newRow("red, L 0.628") << "FF0000" << 600;
        QTest::newRow("green, L 0.866") << "00FF00" << 300;
        QTest::newRow("blue, L 0.452") << "0000FF" << 800;
        QTest::newRow("yellow, L 0.968") << "FFFF00" << 50;
        QTest::newRow("cyan, L 0.905") << "00FFFF" << 200;
        QTest::newRow("magenta, L 0.702") << "FF00FF" << 500;
        QTest::newRow("blue, L 0.623") << "3B82F6" << 600;
        QTest::newRow("orange, L 0.624") << "E54C00" << 600;
        QTest::newRow("gold, L 0.893") << "FFD940" << 200;
        QTest::newRow("rust, L 0.512") << "B33300" << 700;
        QTest::newRow("peach, L 0.848") << "FFBE82" << 300;
        QTest::newRow("violet, L 0.496") << "6750A4" << 700;
        QTest::newRow("pine, L 0.478") << "0B6E4F" << 800;
        QTest::newRow("pale, L 0.921") << "F4E1D2" << 200;
        QTest::newRow("dark navy, L 0.228") << "1A1A2E" << 950;
        QTest::newRow("sky, L 0.801") << "63CEEF" << 300;
        QTest::newRow("brown, L 0.502") << "7D5A50" << 700;
    }
    void scale() {
        QFETCH(QString, code);
        QFETCH(int, step);
        const Rgb8 color = *rgbFromHex(code);
        const auto targets = stepTargets(color);
        const auto scale = stepScale(color);
        const Oklch own = toOklch(color);
        const int anchor = anchorStepIndex(color);

        // The color is exact at its step, and that step's target is the color.
        QCOMPARE(scaleSteps[anchor], step);
        QCOMPARE(hexCode(scale[anchor]), code);
        QCOMPARE(targets[anchor].lightness, own.lightness);

        for (int i = 0; i < scaleStepCount; ++i) {
            const QString where =
                QStringLiteral("step %1: %2").arg(scaleSteps[i]).arg(hexCode(scale[i]));
            const Oklch got = toOklch(scale[i]);
            // Lightness falls strictly from step to step, targets and colors alike.
            if (i > 0) {
                QVERIFY2(targets[i].lightness < targets[i - 1].lightness, qPrintable(where));
                QVERIFY2(got.lightness < toOklch(scale[i - 1]).lightness, qPrintable(where));
            }
            if (isGray(color)) {
                QCOMPARE(targets[i].chroma, 0.0);
                QVERIFY2(isGray(scale[i]), qPrintable(where));
                continue;
            }
            QCOMPARE(targets[i].hue, own.hue);
            if (i == anchor)
                continue;
            // Brought into sRGB along chroma only: the color lies close to the line from
            // the gray to the target, at the target's lightness and hue.
            QVERIFY2(distanceFromChromaLine(targets[i], scale[i]) < mappingReach,
                     qPrintable(where));
            // Where sRGB holds the target and the bytes hold a hue, the hue is the color's.
            if (inSrgbGamut(oklabToLinear(oklchToOklab(targets[i]))) &&
                got.chroma >= chromaHoldingHue)
                QVERIFY2(hueDistance(got.hue, own.hue) < hueTolerance,
                         qPrintable(where +
                                    QStringLiteral(" hue %1, want %2").arg(got.hue).arg(own.hue)));
        }
    }

    // Chroma follows the color's own: the usual profile (most at 500 and 600, least at
    // 50), scaled so that the color's step has the color's chroma.
    void chromaProfile() {
        const Rgb8 color{0xB3, 0x33, 0x00};
        const auto targets = stepTargets(color);
        const int anchor = anchorStepIndex(color);
        QCOMPARE(targets[anchor].chroma, toOklch(color).chroma);
        const auto most =
            std::max_element(targets.begin(), targets.end(),
                             [](const Oklch& a, const Oklch& b) { return a.chroma < b.chroma; });
        QCOMPARE(scaleSteps[most - targets.begin()], 500);
        QVERIFY(targets.front().chroma < targets.back().chroma);
        QVERIFY(targets.back().chroma < targets[5].chroma);
    }
};

QTEST_GUILESS_MAIN(TestStepScale)
#include "test_stepscale.moc"
