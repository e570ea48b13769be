/*
 * Checks the CAM16 and HCT conversions against a table of reference values, one row per color.
 * Every row carries its table index, and `referenceTable_data` feeds the same rows to four slots:
 * correlates, HCT, and round trips through each model back to the same bytes. The remaining slots
 * check the HCT solver itself. A chroma beyond sRGB must land on the gamut surface at the
 * requested hue and tone, tones and chromas out of range give black, white or gray, and hues
 * outside 0..360 wrap around. Hues are compared as the shorter way round the circle.
 */
#include "colorspace/Cam16.h"
#include "colorspace/Hct.h"
#include "colorspace/HexCode.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

using namespace huevane;

namespace {

// CAM16 correlates and HCT of colors as the Material color utilities 0.4.0 give them
// (tools/reference-colors/material.mjs hct): J, C, h, Q, M, s, then HCT hue, chroma, tone.
struct Reference {
    const char* color;
    // Indexes 0 to 5 are the CAM16 correlates and 6 to 8 the HCT values; in these rows, HCT hue
    // and chroma repeat CAM16 h and C.
    std::array<double, 9> values;
};

// The rows cover black, white, grays, near-black and near-white, the primaries and secondaries,
// and a spread of mixed colors; black is all zeros.
constexpr Reference references[] = {
    {"000000", {0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000}},
    {"FFFFFF", {100.0000, 2.8690, 209.4920, 155.5212, 2.2651, 12.0683, 209.4920, 2.8690, 100.0000}},
    {"808080", {43.4725, 1.8960, 209.4938, 102.5409, 1.4969, 12.0822, 209.4938, 1.8960, 53.5850}},
    {"777777", {39.8961, 1.8156, 209.4940, 98.2325, 1.4334, 12.0796, 209.4940, 1.8156, 50.0344}},
    {"010101", {1.1674, 0.2519, 209.4958, 16.8032, 0.1989, 10.8791, 209.4958, 0.2519, 0.2742}},
    {"0A0502", {3.1361, 6.3604, 62.6428, 27.5413, 5.0214, 42.6994, 62.6428, 6.3604, 1.6029}},
    {"FEFEFE", {99.5186, 2.8623, 209.4920, 155.1464, 2.2597, 12.0685, 209.4920, 2.8623, 99.6549}},
    {"FFFDF8", {99.0717, 2.6434, 134.4269, 154.7976, 2.0869, 11.6111, 134.4269, 2.6434, 99.3342}},
    {"FF0000",
     {46.4452, 113.3579, 27.4082, 105.9888, 89.4941, 91.8898, 27.4082, 113.3579, 53.2329}},
    {"00FF00",
     {79.3316, 108.4101, 142.1399, 138.5200, 85.5879, 78.6049, 142.1399, 108.4101, 87.7370}},
    {"0000FF", {25.4656, 87.2307, 282.7882, 78.4814, 68.8671, 93.6748, 282.7882, 87.2307, 32.3026}},
    {"FFFF00",
     {94.7456, 75.5095, 111.0511, 151.3802, 59.6134, 62.7534, 111.0511, 75.5095, 97.1382}},
    {"00FFFF",
     {85.2344, 58.9544, 196.5449, 143.5811, 46.5435, 56.9352, 196.5449, 58.9544, 91.1165}},
    {"FF00FF",
     {55.2562, 107.4002, 334.6352, 115.6060, 84.7906, 85.6414, 334.6352, 107.4002, 60.3199}},
    {"6750A4", {31.3998, 47.8565, 298.9810, 87.1471, 37.7819, 65.8439, 298.9810, 47.8565, 40.0832}},
    {"3366FF", {39.3051, 74.2666, 274.9475, 97.5021, 58.6322, 77.5463, 274.9475, 74.2666, 48.7931}},
    {"E54C00", {46.0889, 81.3404, 37.5714, 105.5815, 64.2169, 77.9885, 37.5714, 81.3404, 53.8429}},
    {"FFD940", {83.0992, 56.0063, 95.7238, 141.7712, 44.2160, 55.8464, 95.7238, 56.0063, 87.6092}},
    {"B33300", {33.2895, 73.1035, 35.3592, 89.7312, 57.7139, 80.1989, 35.3592, 73.1035, 41.1387}},
    {"FFBE82", {76.5270, 32.8959, 62.3731, 136.0495, 25.9707, 43.6911, 62.3731, 32.8959, 81.6741}},
    {"0B6E4F", {30.0691, 39.8345, 167.2321, 85.2805, 31.4487, 60.7262, 167.2321, 39.8345, 40.8764}},
    {"1A1A2E", {8.8079, 17.3870, 285.9358, 46.1557, 13.7268, 54.5345, 285.9358, 17.3870, 10.2261}},
    {"F4E1D2", {87.5297, 8.1822, 64.5580, 145.5015, 6.4597, 21.0704, 64.5580, 8.1822, 90.6596}},
    {"7D5A50", {32.4028, 17.1956, 34.7337, 88.5280, 13.5757, 39.1598, 34.7337, 17.1956, 41.6131}},
    {"C71585", {37.8045, 84.9729, 352.3845, 95.6228, 67.0847, 83.7589, 352.3845, 84.9729, 44.7616}},
    {"9ACD32",
     {67.4646, 68.3151, 127.8110, 127.7402, 53.9336, 64.9779, 127.8110, 68.3151, 76.5352}},
    {"DCDC00",
     {79.0555, 68.9692, 111.0492, 138.2788, 54.4500, 62.7511, 111.0492, 68.9692, 85.2011}},
    {"4682B4",
     {41.9117, 40.3034, 247.8115, 100.6832, 31.8188, 56.2164, 247.8115, 40.3034, 52.4675}},
};

// Hue tolerance in degrees, shared by the CAM16 and HCT hue checks.
constexpr double hueTolerance = 0.1;

// Gives the shorter arc between two hues: for 359.9 and 0.1, d is 359.8, so the result is
// min(359.8, 0.2) = 0.2; fmod folds differences beyond a full turn, so 725 against 5 gives 0.
double hueDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

// Precondition: the code must be readable, since the optional is dereferenced unchecked; only
// table codes and row codes are passed.
Rgb8 colorOf(const QString& code) {
    return *rgbFromHex(code);
}

} // namespace

class TestHct : public QObject {
    Q_OBJECT
private slots:
    // Each row is named by its color code and also carries its index into `references`, so the
    // test slots can read the nine expected values.
    void referenceTable_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(references)); ++i)
            QTest::newRow(references[i].color) << QString::fromLatin1(references[i].color) << i;
    }

    // The reference keeps its own, slightly rounded, sRGB matrix and white; the core's
    // differ in the fifth digit, which moves the correlates by a few hundredths at most
    // and the hue of the grays, whose hue the white alone decides, by a twentieth degree.
    void cam16_data() { referenceTable_data(); }
    // Non-hue correlates must match within 0.05; the hue is matched around the circle within
    // `hueTolerance`.
    void cam16() {
        QFETCH(QString, code);
        QFETCH(int, index);
        const auto& want = references[index].values;
        const Cam16 got = cam16FromLinear(toLinear(colorOf(code)));
        const std::array<double, 6> values = {got.lightness,  got.chroma,       got.hue,
                                              got.brightness, got.colorfulness, got.saturation};
        const std::array<const char*, 6> names = {"J", "C", "h", "Q", "M", "s"};
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The hue of black is no number to compare.
            if (i == 2 && want[1] == 0)
                continue;
            // Only index 2 is a hue, so only it uses the circular distance.
            const bool hue = i == 2;
            const double difference =
                hue ? hueDistance(values[i], want[i]) : std::abs(values[i] - want[i]);
            QVERIFY2(difference < (hue ? hueTolerance : 0.05),
                     qPrintable(QStringLiteral("%1 %2, want %3")
                                    .arg(names[i])
                                    .arg(values[i], 0, 'f', 4)
                                    .arg(want[i], 0, 'f', 4)));
        }
    }

    void hct_data() { referenceTable_data(); }
    void hct() {
        QFETCH(QString, code);
        QFETCH(int, index);
        const auto& want = references[index].values;
        const Hct got = toHct(colorOf(code));
        // The hue is checked only when the reference chroma is above zero, which skips black.
        if (want[7] > 0)
            QVERIFY2(hueDistance(got.hue, want[6]) < hueTolerance,
                     qPrintable(QString::number(got.hue)));
        // Chroma is held to 0.05, while tone is held more tightly at 0.01.
        QVERIFY2(std::abs(got.chroma - want[7]) < 0.05, qPrintable(QString::number(got.chroma)));
        QVERIFY2(std::abs(got.tone - want[8]) < 0.01, qPrintable(QString::number(got.tone)));
    }

    // Each correlate set leads back to the color it came from.
    void cam16RoundTrip_data() { referenceTable_data(); }
    // `xyzFromCam16` takes only J, C and h; together with linear conversion and rounding, they
    // must give back the exact starting code.
    void cam16RoundTrip() {
        QFETCH(QString, code);
        const Rgb8 color = colorOf(code);
        const Cam16 cam = cam16FromLinear(toLinear(color));
        QCOMPARE(
            hexCode(toRgb8(linearFromXyzD65(xyzFromCam16(cam.lightness, cam.chroma, cam.hue)))),
            code);
    }

    // A color's own hue, chroma and tone are in sRGB, so the solver gives the color back.
    void hctRoundTrip_data() { referenceTable_data(); }
    // The solver must return the same bytes from a color's own hue, chroma and tone, including
    // grays and the ends of the tone range.
    void hctRoundTrip() {
        QFETCH(QString, code);
        QCOMPARE(hexCode(hctToRgb8(toHct(colorOf(code)))), code);
    }

    // A chroma beyond sRGB gives the most chromatic color of that hue and tone: one on
    // the surface of the sRGB cube, with the hue and tone asked for and more chroma than
    // any slightly smaller request gives.
    void unreachableChroma_data() {
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("tone");
        QTest::newRow("red at 50") << 27.0 << 50.0;
        QTest::newRow("yellow at 90") << 110.0 << 90.0;
        QTest::newRow("green at 30") << 142.0 << 30.0;
        QTest::newRow("blue at 20") << 282.0 << 20.0;
        QTest::newRow("blue at 80") << 282.0 << 80.0;
        QTest::newRow("magenta at 97") << 330.0 << 97.0;
        QTest::newRow("cyan at 3") << 200.0 << 3.0;
        QTest::newRow("hue 0 at 60") << 0.0 << 60.0;
        // A hue of 359.9 checks that the solver and the distance measure both handle the wrap at
        // 360.
        QTest::newRow("hue near 360 at 45") << 359.9 << 45.0;
    }
    void unreachableChroma() {
        QFETCH(double, hue);
        QFETCH(double, tone);
        // A chroma of 200 is far above every chroma in the reference table, where the most is
        // about 113, so no sRGB color can reach it.
        const LinearRgb most = linearFromHct({hue, 200.0, tone});
        QVERIFY(inSrgbGamut(most));
        const double lowest = std::min({most.red, most.green, most.blue});
        const double highest = std::max({most.red, most.green, most.blue});
        // On the surface of the gamut means at least one channel is at 0 or at 1, within 1e-6.
        QVERIFY2(lowest < 1e-6 || highest > 1.0 - 1e-6, "not on the surface of the gamut");
        const Hct got = hctFromLinear(most);
        QVERIFY2(hueDistance(got.hue, hue) < 0.1, qPrintable(QString::number(got.hue)));
        QVERIFY2(std::abs(got.tone - tone) < 1e-3, qPrintable(QString::number(got.tone)));
        // Slightly less chroma than the most is still reached exactly.
        const Hct below = hctFromLinear(linearFromHct({hue, got.chroma - 1.0, tone}));
        QVERIFY2(std::abs(below.chroma - (got.chroma - 1.0)) < 1e-3,
                 qPrintable(QString::number(below.chroma)));
    }

    void endsAndGrays_data() {
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("chroma");
        QTest::addColumn<double>("tone");
        QTest::addColumn<QString>("code");
        // Tones at or below 0 give black and tones at or above 100 give white, whatever the
        // chroma.
        QTest::newRow("tone 0") << 120.0 << 50.0 << 0.0 << "000000";
        QTest::newRow("tone below 0") << 120.0 << 50.0 << -5.0 << "000000";
        QTest::newRow("tone 100") << 300.0 << 80.0 << 100.0 << "FFFFFF";
        QTest::newRow("tone above 100") << 300.0 << 80.0 << 140.0 << "FFFFFF";
        // Zero or negative chroma gives the gray of that tone; 777777 is the table's gray whose
        // tone is about 50.
        QTest::newRow("chroma 0 at tone 50") << 250.0 << 0.0 << 50.0 << "777777";
        QTest::newRow("negative chroma") << 250.0 << -3.0 << 50.0 << "777777";
    }
    void endsAndGrays() {
        QFETCH(double, hue);
        QFETCH(double, chroma);
        QFETCH(double, tone);
        QFETCH(QString, code);
        QCOMPARE(hexCode(hctToRgb8({hue, chroma, tone})), code);
    }

    // Hues out of 0..360 turn round to their place in the circle.
    void hueWrapsAround() {
        // Adding 360 to -60 gives 300, and subtracting 360 from 420 gives 60, so each pair must
        // give the same bytes.
        QCOMPARE(hexCode(hctToRgb8({-60.0, 40.0, 50.0})), hexCode(hctToRgb8({300.0, 40.0, 50.0})));
        QCOMPARE(hexCode(hctToRgb8({420.0, 40.0, 50.0})), hexCode(hctToRgb8({60.0, 40.0, 50.0})));
    }
};

QTEST_GUILESS_MAIN(TestHct)
#include "test_hct.moc"
