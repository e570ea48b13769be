/*
 * Compares materialTones with a fixed table of expected tonal palettes for a spread of input
 * colors, allowing a difference of 1 per channel. It then checks each generated tone against its
 * level in HCT and, where the chroma is at least 10, against the palette hue from tonalPaletteOf.
 * Both tests share the same data rows, one per table entry, and each row holds an index into
 * references. Palettes with a hue from 105 up to 125 are exempt from the hue check at level 99
 * only.
 */
#include "colorspace/HexCode.h"
#include "generate/MaterialTones.h"

#include <QTest>
#include <algorithm>
#include <cstdlib>

using namespace huevane;

namespace {

// Tonal palettes as the Material color utilities 0.4.0 give them
// (tools/reference-colors/material.mjs tones), at tones 0, 10, ..., 90, 95, 99, 100.
struct Reference {
    // The input color, written as six hex digits with no leading sign and read with rgbFromHex.
    const char* color;
    // The expected codes, one for each entry of materialToneLevels and in the same order, so
    // tones[i] is compared with the level at index i.
    std::array<const char*, materialToneCount> tones;
};

// Every row starts at 000000 for tone 0 and ends at FFFFFF for tone 100, whatever the input color.
constexpr Reference references[] = {
    {"000000",
     {"000000", "1B1B1B", "303030", "474747", "5E5E5E", "777777", "919191", "ABABAB", "C6C6C6",
      "E2E2E2", "F1F1F1", "FCFCFC", "FFFFFF"}},
    {"FFFFFF",
     {"000000", "1A1C1C", "2F3131", "454747", "5D5F5F", "767777", "909191", "AAABAB", "C6C6C7",
      "E2E2E2", "F0F1F1", "FCFCFC", "FFFFFF"}},
    {"808080",
     {"000000", "1B1C1C", "303031", "464747", "5E5E5E", "777777", "919190", "ABABAB", "C7C6C6",
      "E3E2E2", "F2F0F0", "FDFCFB", "FFFFFF"}},
    {"777777",
     {"000000", "1B1C1C", "303031", "464747", "5E5E5E", "777777", "919090", "ACABAB", "C7C6C6",
      "E3E2E2", "F2F0F0", "FDFCFB", "FFFFFF"}},
    {"010101",
     {"000000", "1C1B1B", "313030", "484646", "5F5E5E", "787776", "929090", "ADAAAA", "C9C6C5",
      "E5E2E1", "F4F0EF", "F6FEFF", "FFFFFF"}},
    {"0A0502",
     {"000000", "221A13", "382F27", "4F453D", "675C54", "81756C", "9B8E85", "B7A99E", "D3C4B9",
      "EFE0D4", "FEEEE2", "FFFBFF", "FFFFFF"}},
    {"FEFEFE",
     {"000000", "1A1C1C", "2F3131", "454747", "5D5F5F", "767777", "909191", "AAABAB", "C6C6C7",
      "E2E2E2", "F0F1F1", "FCFCFC", "FFFFFF"}},
    {"FFFDF8",
     {"000000", "1B1C19", "30312E", "474744", "5E5F5B", "777773", "91918D", "ACABA7", "C8C6C2",
      "E4E2DE", "F2F1EC", "FEFCF7", "FFFFFF"}},
    {"FF0000",
     {"000000", "410000", "690100", "930100", "C00100", "EF0000", "FF5540", "FF8A78", "FFB4A8",
      "FFDAD4", "FFEDEA", "FFFBFF", "FFFFFF"}},
    {"00FF00",
     {"000000", "002200", "013A00", "015300", "026E00", "038B00", "03A800", "03C700", "02E600",
      "77FF61", "CBFFB8", "F7FFEE", "FFFFFF"}},
    {"0000FF",
     {"000000", "00006E", "0001AC", "0000EF", "343DFF", "5A64FF", "7C84FF", "9DA3FF", "BEC2FF",
      "E0E0FF", "F1EFFF", "FFFBFF", "FFFFFF"}},
    {"FFFF00",
     {"000000", "1D1D00", "323200", "494900", "626200", "7B7B00", "969600", "B1B100", "CDCD00",
      "EAEA00", "F9F900", "FFFFD6", "FFFFFF"}},
    {"00FFFF",
     {"000000", "002020", "003737", "004F4F", "006A6A", "008585", "00A1A1", "00BEBE", "00DDDD",
      "00FBFB", "ADFFFE", "F1FFFE", "FFFFFF"}},
    {"FF00FF",
     {"000000", "380038", "5B005B", "810081", "A900A9", "D200D2", "FE00FE", "FF76F6", "FFABF3",
      "FFD7F5", "FFEBF8", "FFFBFF", "FFFFFF"}},
    {"6750A4",
     {"000000", "22005D", "381E72", "4F378A", "6750A4", "8069BF", "9A83DB", "B69DF7", "CFBCFF",
      "E9DDFF", "F6EEFF", "FFFBFF", "FFFFFF"}},
    {"3366FF",
     {"000000", "001551", "002680", "0039B4", "054DE9", "3A6AFF", "6989FF", "90A7FF", "B7C4FF",
      "DCE1FF", "EFEFFF", "FEFBFF", "FFFFFF"}},
    {"E54C00",
     {"000000", "390C00", "5C1900", "822800", "AA3600", "D44600", "FB5B17", "FF8B62", "FFB59C",
      "FFDBCF", "FFEDE8", "FFFBFF", "FFFFFF"}},
    {"FFD940",
     {"000000", "221B00", "3B2F00", "554500", "705D00", "8D7500", "AB8E00", "CAA800", "E8C42A",
      "FFE175", "FFF0C5", "FFFBFF", "FFFFFF"}},
    {"B33300",
     {"000000", "3A0A00", "5E1700", "852400", "AE3100", "D24819", "F56131", "FF8B67", "FFB59F",
      "FFDBD0", "FFEDE8", "FFFBFF", "FFFFFF"}},
    {"FFBE82",
     {"000000", "2D1600", "4B2800", "683C0B", "845321", "A06C37", "BE854E", "DB9F65", "FAB97E",
      "FFDCBF", "FFEEE1", "FFFBFF", "FFFFFF"}},
    {"0B6E4F",
     {"000000", "002115", "003826", "005139", "056C4D", "2F8565", "4CA07D", "67BB97", "83D7B1",
      "9FF4CC", "BDFFDE", "F4FFF7", "FFFFFF"}},
    {"1A1A2E",
     {"000000", "1A1A2E", "2F2E43", "45455B", "5D5C74", "76758D", "908EA8", "AAA9C3", "C6C4DF",
      "E2E0FC", "F2EFFF", "FFFBFF", "FFFFFF"}},
    {"F4E1D2",
     {"000000", "231A11", "392E24", "51453A", "695C50", "837468", "9E8E81", "B9A89A", "D5C3B5",
      "F2DFD0", "FFEEE0", "FFFBFF", "FFFFFF"}},
    {"7D5A50",
     {"000000", "2D150E", "452921", "5F3F36", "79564C", "946E64", "B0887C", "CCA296", "E9BCB0",
      "FFDBD1", "FFEDE8", "FFFBFF", "FFFFFF"}},
    {"C71585",
     {"000000", "3D0025", "63003F", "8B005B", "B60078", "D92A93", "FA49AE", "FF81C0", "FFAFD2",
      "FFD8E7", "FFECF1", "FFFBFF", "FFFFFF"}},
    {"9ACD32",
     {"000000", "131F00", "243600", "364E00", "496800", "5D8300", "719E00", "89BB1E", "A3D73C",
      "BEF456", "D6FF89", "F9FFE6", "FFFFFF"}},
    {"DCDC00",
     {"000000", "1D1D00", "323200", "494900", "626200", "7B7B00", "969600", "B1B100", "CDCD00",
      "EAEA20", "F8F833", "FFFFD6", "FFFFFF"}},
    {"4682B4",
     {"000000", "001D32", "003353", "004A75", "206393", "3F7CAD", "5B96C9", "77B0E5", "96CCFF",
      "CEE5FF", "E8F2FF", "FCFCFF", "FFFFFF"}},
};

// The largest difference of one channel.
int channelDistance(Rgb8 a, Rgb8 b) {
    // Takes the worst channel rather than a sum. For example, 5E5E5E against 5F5D5E gives 1 and
    // passes, while a difference of two in any single channel fails.
    return std::max(
        {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

} // namespace

class TestMaterialTones : public QObject {
    Q_OBJECT
private slots:
    // Grays, near-black, near-white, saturated primaries, yellows (whose tone 99 is
    // softened) and everyday colors; equal to the reference within 1 per channel.
    void tonesMatchTheReference_data() {
        // Each row carries an index rather than the codes themselves, so both tests can read every
        // column of references from one data function.
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(references)); ++i)
            QTest::newRow(references[i].color) << i;
    }
    void tonesMatchTheReference() {
        QFETCH(int, index);
        const Reference& reference = references[index];
        // The palette is generated once per row and then compared level by level.
        const auto tones = materialTones(*rgbFromHex(QString::fromLatin1(reference.color)));
        // On a failure the message names the level and both codes, so the failing tone can be
        // found in the table.
        for (int i = 0; i < materialToneCount; ++i) {
            const Rgb8 want = *rgbFromHex(QString::fromLatin1(reference.tones[i]));
            QVERIFY2(channelDistance(tones[i], want) <= 1,
                     qPrintable(QStringLiteral("tone %1: %2, want %3")
                                    .arg(materialToneLevels[i])
                                    .arg(hexCode(tones[i]), hexCode(want))));
        }
    }

    // Each tone has the tone asked for, and the palette's hue wherever the color has
    // enough chroma for a hue to show; the softened tone 99 of a yellow is a midpoint
    // of two colors and keeps neither hue exactly.
    void tonesKeepToneAndHue_data() { tonesMatchTheReference_data(); }
    void tonesKeepToneAndHue() {
        QFETCH(int, index);
        const Rgb8 color = *rgbFromHex(QString::fromLatin1(references[index].color));
        // The hue every tone is checked against comes from the input color's palette, not from any
        // one generated tone.
        const TonalPalette palette = tonalPaletteOf(color);
        const auto tones = materialTones(color);
        for (int i = 0; i < materialToneCount; ++i) {
            // Each generated color is read back through HCT. Its tone must be within half a unit
            // of its level: a level of 40 accepts 39.6 but not 40.5.
            const Hct got = toHct(tones[i]);
            QVERIFY2(std::abs(got.tone - materialToneLevels[i]) < 0.5,
                     qPrintable(
                         QStringLiteral("tone %1 is %2").arg(materialToneLevels[i]).arg(got.tone)));
            // The exemption covers only level 99, and only palette hues from 105 up to but not
            // including 125; every other level of those palettes still has its hue checked.
            const bool softened =
                materialToneLevels[i] == 99 && palette.hue >= 105 && palette.hue < 125;
            // Below chroma 10 only the tone is checked.
            if (got.chroma >= 10 && !softened) {
                // remainder wraps the difference into the range -180 to 180. A palette hue of 359
                // and a tone hue of 1 are therefore 2 apart, which fails the strict bound of 2.
                const double turn = std::abs(std::remainder(got.hue - palette.hue, 360.0));
                QVERIFY2(turn < 2.0, qPrintable(QStringLiteral("tone %1 hue %2, palette %3")
                                                    .arg(materialToneLevels[i])
                                                    .arg(got.hue)
                                                    .arg(palette.hue)));
            }
        }
    }
};

// Runs without a GUI application object, since nothing in these tests draws.
QTEST_GUILESS_MAIN(TestMaterialTones)
#include "test_materialtones.moc"
