#include "accessibility/NearestPassing.h"
#include "accessibility/WcagContrast.h"
#include "colorspace/Oklab.h"

#include <QTest>
#include <cmath>

using namespace huevane;

namespace {
Rgb8 rgb(const QString& code) {
    return *rgbFromHex(code);
}

double hueDistance(double first, double second) {
    const double d = std::fmod(std::abs(first - second), 360.0);
    return std::min(d, 360.0 - d);
}

// The sRGB encoding written out again here, so the search below shares no rounding with
// the code under test.
std::uint8_t encodeByte(double linear) {
    const double v = std::clamp(linear, 0.0, 1.0);
    const double e = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::floor(e * 255 + 0.5));
}

bool inside(const LinearRgb& c) {
    const auto ok = [](double v) { return v >= -1e-6 && v <= 1 + 1e-6; };
    return ok(c.red) && ok(c.green) && ok(c.blue);
}

// The smallest OKLCH lightness change from the start that reaches the ratio, found by
// trying every lightness on a fine grid, each with the start's hue and the most of its
// chroma that sRGB shows (stepped down until inside). Negative when none passes.
double bruteForceSmallestChange(Rgb8 text, Rgb8 background, double minimumRatio) {
    const Oklch start = toOklch(text);
    constexpr int lightnessSteps = 10000;
    constexpr double chromaStep = 0.0005;
    double best = -1;
    for (int i = 0; i <= lightnessSteps; ++i) {
        const double lightness = double(i) / lightnessSteps;
        double chroma = start.chroma;
        LinearRgb linear = oklabToLinear(oklchToOklab({lightness, chroma, start.hue}));
        while (!inside(linear) && chroma > 0) {
            chroma = std::max(0.0, chroma - chromaStep);
            linear = oklabToLinear(oklchToOklab({lightness, chroma, start.hue}));
        }
        const Rgb8 candidate{encodeByte(linear.red), encodeByte(linear.green),
                             encodeByte(linear.blue)};
        if (!meetsRatio(contrastRatio(candidate, background), minimumRatio))
            continue;
        const double change = std::abs(toOklch(candidate).lightness - start.lightness);
        if (best < 0 || change < best)
            best = change;
    }
    return best;
}
} // namespace

class TestNearestPassing : public QObject {
    Q_OBJECT
private slots:
    void passingTextIsKept_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::newRow("body text") << "000000"
                                   << "FFFFFF";
        QTest::newRow("caption") << "B33300"
                                 << "FFFFFF";
        QTest::newRow("767676 on white") << "767676"
                                         << "FFFFFF";
    }
    void passingTextIsKept() {
        QFETCH(QString, text);
        QFETCH(QString, background);
        QCOMPARE(nearestPassingText(rgb(text), rgb(background)), rgb(text));
    }

    // Failing pairs: the default scheme's two (3.91:1 and 3.81:1) and a few more.
    void nearestPassing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<bool>("lighter");
        QTest::newRow("table header") << "FFFFFF"
                                      << "E54C00" << false;
        QTest::newRow("links") << "B33300"
                               << "FFBE82" << false;
        QTest::newRow("gray on white") << "777777"
                                       << "FFFFFF" << false;
        QTest::newRow("dark gray on black") << "444444"
                                            << "000000" << true;
        QTest::newRow("blue on navy") << "3366FF"
                                      << "000080" << true;
        QTest::newRow("orange on itself") << "E54C00"
                                          << "E54C00" << false;
        QTest::newRow("teal on dark green") << "2A7F7F"
                                            << "0B3D20" << true;
        // On 757575 (luminance 0.1779) both black (4.55:1) and white (4.60:1) pass, so both
        // ways reach 4.5:1. For a gray the OKLab lightness is the cube root of its luminance:
        // passing needs lightness 0.9918 or more, or 0.0862 or less. C8C8C8 (0.833) is nearer
        // the top, 404040 (0.372) nearer the bottom.
        QTest::newRow("both ways, light gray") << "C8C8C8"
                                               << "757575" << true;
        QTest::newRow("both ways, dark gray") << "404040"
                                              << "757575" << false;
    }
    void nearestPassing() {
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(bool, lighter);
        const Rgb8 original = rgb(text);
        const Rgb8 bg = rgb(background);
        QVERIFY(!meetsRatio(contrastRatio(original, bg), aaRatio));

        const Rgb8 suggestion = nearestPassingText(original, bg);
        const double ratio = contrastRatio(suggestion, bg);
        QVERIFY2(meetsRatio(ratio, aaRatio), qPrintable(hexCode(suggestion)));

        const Oklch before = toOklch(original);
        const Oklch after = toOklch(suggestion);
        QCOMPARE(after.lightness > before.lightness, lighter);
        if (before.chroma > 0.02)
            QVERIFY2(hueDistance(after.hue, before.hue) <= 2.0,
                     qPrintable(QString::number(after.hue)));
        else
            QVERIFY2(suggestion.red == suggestion.green && suggestion.green == suggestion.blue,
                     qPrintable(hexCode(suggestion))); // a gray stays gray

        const double best = bruteForceSmallestChange(original, bg, aaRatio);
        QVERIFY(best >= 0);
        const double change = std::abs(after.lightness - before.lightness);
        QVERIFY2(change <= best + 0.002, qPrintable(QStringLiteral("%1 changes lightness by %2, "
                                                                   "the search found %3")
                                                        .arg(hexCode(suggestion))
                                                        .arg(change)
                                                        .arg(best)));
    }

    // Mid grays: black gives 4.69:1 on 777777 and white 4.95:1 on 707070, so no color reaches
    // 7:1 and the one of the two with the higher ratio is chosen.
    void blackOrWhiteWhenNothingPasses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("expected");
        QTest::newRow("black wins") << "808080"
                                    << "777777"
                                    << "000000";
        QTest::newRow("white wins") << "777777"
                                    << "707070"
                                    << "FFFFFF";
        QTest::newRow("colored text") << "B33300"
                                      << "777777"
                                      << "000000";
    }
    void blackOrWhiteWhenNothingPasses() {
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(QString, expected);
        QCOMPARE(hexCode(nearestPassingText(rgb(text), rgb(background), aaaRatio)), expected);
    }
};

QTEST_GUILESS_MAIN(TestNearestPassing)
#include "test_nearestpassing.moc"
