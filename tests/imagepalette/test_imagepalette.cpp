/*
 * Tests the palette taken from pictures and its helpers. Each ranking is checked against reference
 * rankings from the Material color utilities, and the share and point of each color are checked
 * too. It also covers pixels that are not fully opaque, how the asked count is kept in range,
 * refusal of pictures without opaque pixels, the hue spacing of the theme ranking, names taken
 * from file paths, and where a color's point lands. Fixture pictures are found through
 * imageFixture. The reference side gives several acceptable rankings per row, so matches()
 * compares ours with each in turn and one hit is enough.
 */
#include "ImageFixtures.h"
#include "TestFiles.h"
#include "colorspace/HexCode.h"
#include "colorspace/Oklab.h"
#include "imagepalette/ImagePalette.h"
#include "imagepalette/ImageReading.h"
#include "imagepalette/MostPresentPoint.h"
#include "imagepalette/ThemeScore.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

using namespace huevane;

namespace {

// A channel passes when it is at most this many byte steps off: 0x21 against 0x22 passes, but 0x21
// against 0x23 fails.
constexpr int firstColorChannelTolerance = 1;
// The second color onward passes only at or below this OKLab distance. A distance just above it
// fails the whole ranking.
constexpr double otherColorsOklabTolerance = 0.02;

// Whether a ranking equals a reference ranking: the first color within one step per channel,
// the others within an OKLab distance of 0.02.
bool matches(const QStringList& ours, const QStringList& reference) {
    // A different number of colors is never a match, so a ranking that merges two reference colors
    // into one fails even when every color it has agrees.
    if (ours.size() != reference.size())
        return false;
    // Colors are compared position by position, so the same colors in another order do not match.
    for (qsizetype i = 0; i < ours.size(); ++i) {
        const Rgb8 mine = *rgbFromHex(ours[i]);
        const Rgb8 theirs = *rgbFromHex(reference[i]);
        // The top-ranked color is held tighter, per byte channel rather than in OKLab.
        if (i == 0) {
            if (std::abs(mine.red - theirs.red) > firstColorChannelTolerance ||
                std::abs(mine.green - theirs.green) > firstColorChannelTolerance ||
                std::abs(mine.blue - theirs.blue) > firstColorChannelTolerance)
                return false;
        } else if (oklabDistance(toOklab(mine), toOklab(theirs)) > otherColorsOklabTolerance) {
            return false;
        }
    }
    return true;
}

// Builds a cluster from a 0xRRGGBB code and a pixel count, so rankForTheme can be fed without
// reading a picture.
PixelClusters::Cluster cluster(quint32 code, std::int64_t population) {
    return {rgbOf(code), population};
}

} // namespace

// Each _data slot fills the table that the slot of the same name then runs once per row through
// QFETCH.
class TestImagePalette : public QObject {
    Q_OBJECT
private slots:
    // The rankings of the Material color utilities (QuantizerCelebi, then Score with its
    // chroma filter off) on the same pixels, from tools/reference-colors/image.mjs: every
    // distinct ranking of 20 seeded runs, since the utilities' k-means starts at random.
    void matchesReference_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("rankings");
        QTest::newRow("blocks 5") << "blocks" << 5
                                  << QStringList{"2196F3 FF9800 F44336 4CAF50 9E9E9E"};
        // The blocks picture holds five flat colors, so asking for 24 still gives the same five.
        QTest::newRow("blocks 24")
            << "blocks" << 24 << QStringList{"2196F3 FF9800 F44336 4CAF50 9E9E9E"};
        // Only black and white are found, so two colors come back though five are asked for.
        QTest::newRow("neutrals 5") << "neutrals" << 5 << QStringList{"FFFFFF 000000"};
        // One color where five are asked for. The other pixels of this picture carry transparency
        // and are left out, as transparentPixelsAreLeftOut checks too.
        QTest::newRow("transparent 5") << "transparent" << 5 << QStringList{"673AB7"};
        // Each string is one accepted ranking, with codes separated by blanks. Ours needs to match
        // only one of them.
        QTest::newRow("gradient 5")
            << "gradient" << 5
            << QStringList{
                   "0B08F8 F61280 2BEFB1 F7EC49 1FA4C9", "0C08F8 F61280 66F091 28AAC4 F7AD58",
                   "0B08F8 F61280 66F091 F7CD51 2AAAC3", "0B08F8 F61280 66EF91 F7CD50 29AAC3",
                   "0B08F8 F61280 46F0A1 20A4C9 E7CE58", "0B08F8 F61280 66F091 F7CD50 29AAC3",
                   "0B08F8 F61280 2BEFB1 F7EC49 20A4C9", "0B08F8 F61280 66F091 2AA9C3 F7AD58",
                   "0C08F8 F61280 47F0A1 1FA4C9 E8CE58", "0B08F8 F61280 46F0A1 E7CF58 1FA4C9",
                   "0C08F8 F61280 2BEFB1 F7EC49 1FA4C9", "0B08F8 F61280 67F090 29AAC4 F7AD58",
                   "0C08F8 F61380 66F091 F7CD50 29AAC3", "0B08F8 F61280 66F090 2BAAC3 F7AE58",
                   "0B08F8 F61280 47F0A1 1FA4C9 E8CE58"};
        QTest::newRow("noise 5")
            << "noise" << 5
            << QStringList{
                   "30E71E F32EDC 2C54EA E87A24 5ED9ED", "31E820 F32EDC 2C54EA E87A24 5ED9ED",
                   "31E820 F32EDC 2C54EA E97A24 5ED9ED", "33E71F F32EDC 2C54EA E87A24 5ED9ED",
                   "31E820 F32EDC 2C54EA E87A24 5FD8EC", "31E820 F32EDC 2C53EB E87A24 5FD8EC",
                   "31E81F F32EDC 2C54EA E87A24 5ED9EE", "31E820 F32EDC 2C54EA E87A24 5CD8ED",
                   "31E821 F32EDC 2C54EA E87A24 5ED9ED", "2EE71D F32EDC 2C54EA E87A24 5FD8EC",
                   "31E820 F32EDC 2C54EA E87923 5ED9ED", "30E921 F32EDC 2C54EA E87A24 5ED9ED",
                   "31E820 F32EDC 2E53EB E87A24 5ED8EB", "2FE923 F32EDC 2C54EA E87A24 5BD7EC"};
        // At 24 the reference runs give 17 or 18 colors, not 24. Since matches() compares counts
        // first, ours must give exactly as many as the run it matches.
        QTest::newRow("noise 24")
            << "noise" << 24
            << QStringList{"30E71E F32EDC EA2658 E12714 E5198D 9E13F2 381AF2 36EF93 CBE128 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD8DD 3E95DB 3CB0DE DFD3A7",
                           "31E820 F32EDC EA2658 E12714 E5198D 9E13F2 381AF2 36EF93 CDE227 2E6BE3 "
                           "20E9D2 E87A24 EC9A24 E7CD5B 2AD8DD 3E95DB 3CB0DE",
                           "31E820 F32EDC EA2658 E12714 E5198D 9E13F2 381AF2 36EF93 CDE228 2D6BE3 "
                           "20E9D2 E97A24 D19D23 EA9724 2AD8DD 3E95DB 3AB0DD DED2A6",
                           "31E820 F32EDC EA2658 E12714 E5198D 9E13F2 381AF2 36EF93 CDE228 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD8DD 3E95DB 3CB0DE DFD3A7",
                           "33E71F F32EDC EA2758 E12714 E5198D 9F14F3 381AF2 36EF93 CDE228 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD8DD 3F94DA 3CB0DE DFD3A7",
                           "31E820 F32EDC EA2658 E12714 E6198E 9E13F2 381AF2 36EF93 CDE228 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD9DF 3E95DB 3CB0DE DFD3A7",
                           "31E820 F32EDC EA2658 E12714 E5198D 9E13F2 381AF2 38F094 CDE126 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD9DF 3E95DB 3CB0DE DFD3A7",
                           "31E820 F32EDC EA2658 E12714 E3198B 9E13F2 381AF2 36EF93 CDE329 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD9DF 3E95DB 3CB0DE DFD3A7",
                           "31E820 F32EDC EA2658 E12714 E5198D 9E13F2 381AF2 36EF93 CDE228 2D6BE3 "
                           "20E9D2 E87A24 EB9825 D19D23 2AD9DF 3E95DB 3CB0DE DFD3A7",
                           "31E81F F32EDC EA2658 E12714 E5198D 9E14F3 381AF2 36EF93 CDE228 2C6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 3E95DB 2CD7DC 3CB0DE DED2A6",
                           "31E820 F32EDC EA2658 E12714 E5198D 9E13F2 381AF2 36EF93 CDE228 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2BD9DE 3E95DB 3CB0DE DFD3A7",
                           "31E820 F32EDC EA2357 E12715 E4188C 9E13F2 381AF2 36EF93 CDE228 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD8DD 3E95DB 3CB0DE DFD3A7",
                           "31E821 F32EDC E92858 E12714 E5198D 9E13F2 381AF2 36EF93 CDE228 2D6BE3 "
                           "1EE9D3 E87A24 D19D23 EB9825 3E95DB 5ED9ED 3CB0DE DFD3A7",
                           "31E820 F32EDC EA2658 E12714 E5198D 9E13F2 371AF1 36EF93 CDE228 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD8DD 3E95DB 3CB0DE DFD3A7",
                           "2EE71D F32EDC EA2658 E12714 E5198D 9D13F1 381AF2 36EF93 CDE228 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD9DF 3E95DB 3CB0DE DFD3A7",
                           "31E820 F32EDC EA2658 E12714 E5198D 9E13F2 381AF2 35EE93 CDE228 2D6BE3 "
                           "20E9D2 E87923 E6CC59 EB9825 2AD8DD 3E95DB 3CB0DE",
                           "30E921 F32EDC EA2658 E12714 E5198D 9E13F2 391AF3 36EF93 CFE327 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD8DD 3E95DB 3CB0DE DFD3A7",
                           "31E820 F32EDC EA2658 E12714 E5198D 9E13F2 381BF2 35ED92 CDE228 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD8DD 3E95DB 3CB0DE DFD3A7",
                           "31E820 F32EDC E92658 E12714 E5198D 9E13F2 381AF2 36EF93 CDE228 2A6AE2 "
                           "20E9D2 E87A24 E7CD5B EB9725 2ADAE0 3E95DB 3CB0DE",
                           "2FE923 F32EDC EA2658 E12714 E5198D 9E13F2 381AF2 36EF93 CDE228 2D6BE3 "
                           "20E9D2 E87A24 D19D23 EB9825 2AD8DD 3E95DB 3DB0DD"};
        // The fifth color changes between runs, from 796476 to C1ACC2 to 879899, so the per-color
        // tolerance alone cannot cover all runs; each variant is listed.
        QTest::newRow("ladybird 5")
            << "ladybird" << 5
            << QStringList{
                   "9BC446 DF5F0A 8CB1F1 879999 796476", "9BC446 DF5F0A 8CB1F1 879999 786375",
                   "9BC446 DF5F0A 8CB1F1 87999A C1ACC2", "9BC446 DF5F0A 8CB1F0 879999 786376",
                   "9BC446 DF5F0A 8CB1F0 879899 C1ACC2", "9BC446 DF5F0A 8CB1F0 88999A C1ACC2",
                   "9BC446 DF5F0A 8CB1F0 879999 786375", "9BC547 DF5F0A 8CB1F0 879999 786376",
                   "9BC547 DF5F0A 8CB1F1 879899 C1ACC2", "9BC446 DF5F0A AED2FD C7B2E9 879899",
                   "9BC446 DF5F0A 8CB1F1 87999A C1ABC3", "9BC446 DF5F0A 8CB1F1 879899 C1ABC2",
                   "9BC446 DF5F0A 8CB1F0 87999A C1ACC2", "9BC446 DF5F0A 8CB1F1 889999 786375"};
        // Runs give between 11 and 14 colors at 24, and neighbouring colors swap places, as 839CB4
        // and AD7727 do here.
        QTest::newRow("ladybird 24")
            << "ladybird" << 24
            << QStringList{
                   "9BC446 5A6655 95954B DF5F0A 8CB1F1 839CB4 A99CD8 AD7727 544F45 879999 C1ACC2 "
                   "E0F0F8 6A8078",
                   "9BC446 5A6555 95954B DF5F0A 8CB1F1 AD7525 A99CD8 C5E2FB 879999 C1ACC2 E1F0F8 "
                   "6A8078",
                   "9BC446 5A6655 95954B DF5F0A 8CB1F1 849CB4 A99CD8 AD7727 87999A C1ACC2 544F45 "
                   "E1F0F8 6A8078",
                   "9BC446 5A6655 94944A DF5F0A 8CB1F0 839CB4 A99CD8 AD7727 544F45 879999 C1ACC2 "
                   "E1F0F8 6A8078",
                   "9BC446 5A6655 95954B DF5F0A 8CB1F0 839CB4 A99CD8 AD7727 798F9A 879899 C1ACC2 "
                   "544F45 6A8078",
                   "9BC446 95954B B3C4AC DF5F0A 8CB1F0 AD7727 839CB4 A99CD8 798F9B 88999A C1ACC2 "
                   "6B8079",
                   "9BC446 94954B 5A6655 DF5F0A 8CB1F0 A99CD8 839CB3 AD7727 879999 C1ABC2 544F45 "
                   "E0F0F8 6A8078",
                   "9BC446 94954B 5A6655 DF5F0A 8CB1F0 839CB4 AD7727 A99CD8 879999 C2ACC2 E0F0F8 "
                   "6A8078",
                   "9BC547 95954B B4C5AD DF5F0A 8CB1F0 839CB4 A99CD8 AD7727 879999 C1ACC2 544F44 "
                   "E1F0F8 6A8078",
                   "9BC446 95964C 5A6655 DF5F0A 8CB1F0 839CB4 A99BD8 AD7727 798F9A 879899 C1ACC2 "
                   "544F45 6A7F78",
                   "9BC446 95954B 596554 DF5F0A 8CB1F1 839CB4 A99CD8 AD7727 798F9A 87999A C1ACC2 "
                   "544F44 6A8078",
                   "9BC547 95954B B3C4AC DF5F0A 8CB1F1 A99CD8 839CB3 AD7727 879899 C1ACC2 544F45 "
                   "E1F0F8 6A8078",
                   "9BC446 95954B DF5F0A B3C4AC 8CB1F1 839CB4 A99CD8 AD7727 879999 C1ACC2 E1F0F8 "
                   "6A8078",
                   "9BC446 94954B DF5F0A B3C4AC 8CB1F0 839CB4 A99CD8 AD7727 798F9A 879999 C1ACC2 "
                   "544F45 C6C6DC 6A8079",
                   "9BC446 97A68F 95954B DF5F0A AED2FD AD7727 A99CD8 798E9A 879899 C1ACC2 6A8078",
                   "9BC446 94954B 5A6655 DF5F0A 8CB1F1 839CB4 A99CD8 AD7727 87999A C1ABC3 544F45 "
                   "E1F0F8 6A8078",
                   "9BC446 94954B B3C4AC DF5F0A 8CB1F1 839CB4 A99CD8 AD7727 879899 C1ABC2 544F45 "
                   "E1F0F8 6A8078",
                   "9BC446 95954B DF5F0A B3C4AC 8CB1F1 839CB4 AA9BD8 AD7727 879999 C2ACC3 544F45 "
                   "E1F0F8 6A8079",
                   "9BC446 5A6655 95954B DF5F0A 8CB1F0 839CB4 AD7727 AA9BD8 87999A C1ACC2 E1F0F8 "
                   "6A8078",
                   "9BC446 94954B B3C4AC DF5F0A 8CB1F1 A99CD8 839CB3 AD7727 E0F0F7 544F44 889999 "
                   "C1ACC2 6A8079"};
        // Four colors come back though five are asked for. One run gives E63904 E36A03 CC7A03 in
        // place of the three usual reds and oranges, and it is listed on its own.
        QTest::newRow("freshflower 5")
            << "freshflower" << 5
            << QStringList{"F84013 FD7301 FB9405 F6B913", "F84113 FD7302 FB9404 F6B913",
                           "F84013 FD7301 FB9404 F6B913", "F84013 FD7302 FB9404 F6B913",
                           "F84113 FD7301 FB9404 F6B913", "E63904 E36A03 CC7A03 F6B913",
                           "F84113 FD7301 FB9405 F6B812", "F84113 FD7301 FB9405 F6B913",
                           "F84113 FD7302 FB9405 F6B913"};
        // The same list as at 5: the larger count finds no fifth color.
        QTest::newRow("freshflower 24")
            << "freshflower" << 24
            << QStringList{"F84013 FD7301 FB9405 F6B913", "F84113 FD7302 FB9404 F6B913",
                           "F84013 FD7301 FB9404 F6B913", "F84013 FD7302 FB9404 F6B913",
                           "F84113 FD7301 FB9404 F6B913", "E63904 E36A03 CC7A03 F6B913",
                           "F84113 FD7301 FB9405 F6B812", "F84113 FD7301 FB9405 F6B913",
                           "F84113 FD7302 FB9405 F6B913"};
    }
    // Passes when our codes match any one reference ranking under matches(). On failure, the
    // message prints our ranking.
    void matchesReference() {
        QFETCH(QString, picture);
        QFETCH(int, count);
        QFETCH(QStringList, rankings);
        // The count goes to paletteFromImage unchanged; keeping it in range is tested in
        // countIsKeptInRange.
        const QStringList ours =
            colorCodes(paletteFromImage(imageFixture(picture + ".png"), count));
        const bool matched =
            std::any_of(rankings.begin(), rankings.end(),
                        [&](const QString& ranking) { return matches(ours, ranking.split(' ')); });
        QVERIFY2(matched, qPrintable(ours.join(' ')));
    }

    // Shares are the parts of the opaque pixels; points lie on the color's own block.
    void blocksGiveSharesAndPoints() {
        // No count is given, so the default count is used, and the five blocks must all appear.
        const ImagePalette palette = paletteFromImage(imageFixture("blocks.png"));
        // The palette keeps the picture it read, 60 by 40 here, so the points checked below can be
        // looked up in it.
        QCOMPARE(palette.picture.size(), QSize(60, 40));
        struct Block {
            const char* code;
            double share;
            int firstColumn;
            int lastColumn;
        };
        // Shares follow from column widths over the 60 columns: 24 columns give 0.4, 15 give 0.25,
        // 9 give 0.15, 7 give 7/60 and 5 give 5/60. Rows are in ranking order, not left to right;
        // F44336 is third, though its columns 55 to 59 are rightmost.
        const Block blocks[] = {{"2196F3", 0.4, 0, 23},
                                {"FF9800", 0.25, 24, 38},
                                {"F44336", 5 / 60.0, 55, 59},
                                {"4CAF50", 0.15, 39, 47},
                                {"9E9E9E", 7 / 60.0, 48, 54}};
        QCOMPARE(palette.colors.size(), std::size(blocks));
        for (std::size_t i = 0; i < std::size(blocks); ++i) {
            const PaletteColor& color = palette.colors[i];
            QCOMPARE(hexCode(color.color), QLatin1String(blocks[i].code));
            // QCOMPARE on doubles compares fuzzily, so a share computed as 5 pixels over 60 need
            // not be bit-equal to 5 / 60.0.
            QCOMPARE(color.share, blocks[i].share);
            QVERIFY(color.point.x() >= blocks[i].firstColumn);
            QVERIFY(color.point.x() <= blocks[i].lastColumn);
            // pixel() returns 0xAARRGGBB. The byte casts in rgbOf drop the alpha byte, so the
            // point must show exactly the color's code.
            QCOMPARE(hexCode(rgbOf(palette.picture.pixel(color.point))),
                     QLatin1String(blocks[i].code));
        }
    }

    // Pixels with any transparency count for nothing, not even in the shares.
    void transparentPixelsAreLeftOut() {
        const ImagePalette palette = paletteFromImage(imageFixture("transparent.png"));
        QCOMPARE(palette.colors.size(), std::size_t(1));
        QCOMPARE(hexCode(palette.colors[0].color), QStringLiteral("673AB7"));
        // A share of 1.0 means the shares are divided by the opaque pixels only, not by every
        // pixel of the picture.
        QCOMPARE(palette.colors[0].share, 1.0);
        const QPoint point = palette.colors[0].point;
        // The color's point must lie inside the square from 12 to 35 on both axes.
        QVERIFY(point.x() >= 12 && point.x() <= 35 && point.y() >= 12 && point.y() <= 35);
    }

    void countIsKeptInRange_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("keptCount");
        // Zero and negative counts become one color, and counts above maxPaletteCount become
        // maxPaletteCount.
        QTest::newRow("none asked") << 0 << 1;
        QTest::newRow("below zero") << -3 << 1;
        QTest::newRow("too many") << 100 << maxPaletteCount;
    }
    void countIsKeptInRange() {
        QFETCH(int, count);
        QFETCH(int, keptCount);
        const QString noise = imageFixture("noise.png");
        // Rather than counting the colors, the test compares palettes: noise at 24 gives fewer
        // than 24 colors, so a count alone would not show the clamp.
        QCOMPARE(colorCodes(paletteFromImage(noise, count)),
                 colorCodes(paletteFromImage(noise, keptCount)));
    }

    void pictureWithoutOpaquePixelsIsRefused() {
        // The temporary folder and the saved file are removed when the test ends.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("clear.png"));
        QImage clear(8, 8, QImage::Format_ARGB32);
        // Alpha 254 is one short of opaque, so not one pixel of this picture counts.
        clear.fill(qRgba(255, 0, 0, 254));
        QVERIFY(clear.save(path));
        // The refusal names the path with the platform's separators, as imageRefusal in
        // ImageFixtures.h does.
        QCOMPARE(errorOf([&] { paletteFromImage(path); }),
                 QStringLiteral("Cannot read the image \"%1\". It has no opaque pixels")
                     .arg(QDir::toNativeSeparators(path)));
        // From a picture in memory the result is an empty palette, not an error; only the path and
        // named forms refuse.
        QVERIFY(paletteFromPicture(clear).colors.empty());
        // A name given in place of a path appears in the message as it stands.
        QCOMPARE(errorOf([&] { paletteOfNamedPicture(clear, QStringLiteral("Pasted image")); }),
                 QStringLiteral("Cannot read the image \"Pasted image\". It has no opaque pixels"));
        const QString noise = imageFixture("noise.png");
        // Reading the reduced picture and naming it by its path gives the same palette as reading
        // from the path.
        QCOMPARE(colorCodes(paletteOfNamedPicture(readReducedImage(noise), noise)),
                 colorCodes(paletteFromImage(noise)));
    }

    // Two reds of nearly one hue share their hue's population, so the more chromatic scores
    // higher, and the other gives way to the blue, far off in hue.
    void hueNeighboursGiveWay() {
        const std::vector<PixelClusters::Cluster> colors{
            cluster(0xD32F2F, 40), cluster(0xE53935, 30), cluster(0x1E88E5, 30)};
        // Indices point into colors: 1 is E53935 and 2 is the blue. D32F2F is left out, though its
        // 40 pixels make it the most present color.
        QCOMPARE(rankForTheme(colors, 2), (std::vector<int>{1, 2}));
        // Hues closer than 15 degrees are never both taken, however many colors are asked for.
        QCOMPARE(rankForTheme(colors, 3), (std::vector<int>{1, 2}));
    }

    // A palette from an image file is named after the file.
    void paletteNameOfImage_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("folder and extension") << "photos/ladybird.png"
                                              << "ladybird";
        QTest::newRow("blanks and capitals") << "/home/u/My Photo.JPG"
                                             << "My Photo";
        // Only the part after the last dot is dropped, so sea.backup.webp keeps sea.backup.
        QTest::newRow("the last extension only") << "sea.backup.webp"
                                                 << "sea.backup";
        QTest::newRow("no extension") << "scan"
                                      << "scan";
        // With nothing before the dot, the name is the whole file name, .png, and not an empty
        // string.
        QTest::newRow("nothing before the dot") << "/tmp/.png"
                                                << ".png";
    }
    void paletteNameOfImage() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(huevane::paletteNameOfImage(path), name);
    }

    // A large patch of a color wins over its scattered pixels elsewhere.
    void pointIsWhereTheColorGathers() {
        constexpr int width = 40;
        constexpr int height = 20;
        // Each cell holds the index of the color at that pixel, row by row, with width cells per
        // row.
        std::vector<int> colorAt(width * height, 0);
        for (int x = 0; x < width; x += 3)
            colorAt[5 * width + x] = 1; // scattered along a row
        for (int y = 10; y < 16; ++y)
            for (int x = 28; x < 36; ++x)
                colorAt[y * width + x] = 1; // a patch
        // The cell at 0 is set to -1, a value that is not the index of either color being
        // searched.
        colorAt[0] = -1;
        const QPoint point = mostPresentPoint({width, height}, colorAt, 1);
        QVERIFY2(point.x() >= 28 && point.x() < 36 && point.y() >= 10 && point.y() < 16,
                 qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
        // Color 2 is in no cell, so mostPresentPoint gives (-1, -1).
        QCOMPARE(mostPresentPoint({width, height}, colorAt, 2), QPoint(-1, -1));
    }
};

QTEST_GUILESS_MAIN(TestImagePalette)
#include "test_imagepalette.moc"
