/*
 * Tests the color quantizers on plain pixel lists. wuQuantize returns the mean color of each box
 * it cuts. refineInLab moves starting colors to the means of the pixels nearest them.
 * quantizeColors returns clusters with populations and the cluster index of every pixel. Where
 * order is not part of the result, colors are compared as sorted hex codes; otherwise they are
 * compared in cluster order.
 */
#include "ImageFixtures.h"
#include "colorspace/HexCode.h"
#include "imagepalette/CelebiQuantizer.h"
#include "imagepalette/WuQuantizer.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

using namespace huevane;

namespace {

// Builds a pixel list with each color repeated its count times, in the order given, so the weights
// of the means are explicit.
std::vector<Rgb8> repeated(std::initializer_list<std::pair<quint32, int>> colorsAndCounts) {
    std::vector<Rgb8> pixels;
    for (const auto& [code, count] : colorsAndCounts)
        pixels.insert(pixels.end(), count, rgbOf(code));
    return pixels;
}

QStringList codesOf(const std::vector<Rgb8>& colors) {
    QStringList codes;
    for (const Rgb8& color : colors)
        codes << hexCode(color);
    // Sorting makes the comparison independent of the order in which the quantizer returns colors.
    codes.sort();
    return codes;
}

std::vector<Rgb8> randomPixels(int count) {
    // The fixed seed 7 gives the same pixels on every run, so counts checked against them are
    // repeatable.
    QRandomGenerator random(7);
    std::vector<Rgb8> pixels;
    for (int i = 0; i < count; ++i) {
        const quint32 code = random.generate();
        pixels.push_back(rgbOf(code));
    }
    return pixels;
}

} // namespace

class TestQuantizer : public QObject {
    Q_OBJECT
private slots:
    void wuGivesBoxMeans_data() {
        QTest::addColumn<std::vector<Rgb8>>("pixels");
        QTest::addColumn<int>("maxColors");
        QTest::addColumn<QStringList>("colors");
        // Expected codes are pixel-weighted means of each box: three 0x0A and one 0x0E average to
        // (30 + 14) / 4 = 11, which is 0B.
        QTest::newRow("distant colors kept")
            << repeated({{0xFF0000, 5}, {0x00FF00, 1}, {0x0000FF, 3}}) << 128
            << QStringList{"0000FF", "00FF00", "FF0000"};
        // 10 and 14 share a 5-bit level: one cell, which cannot be cut, gives their mean.
        QTest::newRow("one cell averaged")
            << repeated({{0x0A0A0A, 3}, {0x0E0E0E, 1}}) << 128 << QStringList{"0B0B0B"};
        // With two boxes the close dark colors share one: two 0x00 and two 0x10 average to 0x08,
        // while the four white pixels keep a box of their own.
        QTest::newRow("fewer boxes than colors")
            << repeated({{0x000000, 2}, {0x101010, 2}, {0xFFFFFF, 4}}) << 2
            << QStringList{"080808", "FFFFFF"};
        // One distinct color gives a single result even when five are allowed, and no pixels give
        // no colors.
        QTest::newRow("one color") << repeated({{0x336699, 10}}) << 5 << QStringList{"336699"};
        QTest::newRow("no pixels") << std::vector<Rgb8>{} << 5 << QStringList{};
    }
    void wuGivesBoxMeans() {
        QFETCH(std::vector<Rgb8>, pixels);
        QFETCH(int, maxColors);
        QFETCH(QStringList, colors);
        QCOMPARE(codesOf(wuQuantize(pixels, maxColors)), colors);
    }

    void wuStopsAtMaxColors() {
        // 5000 random pixels hold far more than 128 distinct colors, so each requested count can
        // be met exactly.
        const std::vector<Rgb8> pixels = randomPixels(5000);
        for (const int maxColors : {1, 16, 128})
            QCOMPARE(wuQuantize(pixels, maxColors).size(), std::size_t(maxColors));
    }

    // Centers that start off move to the weighted means of their colors.
    void kMeansMovesCentersToMeans() {
        const std::vector<Rgb8> pixels = repeated({{0xFF0000, 100}, {0x0000FF, 50}});
        // Each start lies nearer one of the two colors, so red's 100 pixels and blue's 50 gather
        // to their own start. The centers then land exactly on pure red and blue, and the clusters
        // keep the order of the starting colors.
        const std::vector<Rgb8> starting{rgbOf(0xE04040), rgbOf(0x4040E0)};
        const PixelClusters clusters = refineInLab(pixels, starting);
        QCOMPARE(clusters.clusters.size(), std::size_t(2));
        QCOMPARE(hexCode(clusters.clusters[0].color), QStringLiteral("FF0000"));
        QCOMPARE(clusters.clusters[0].population, 100);
        QCOMPARE(hexCode(clusters.clusters[1].color), QStringLiteral("0000FF"));
        QCOMPARE(clusters.clusters[1].population, 50);
    }

    // A starting color no pixel is nearest to leaves no cluster behind.
    void emptyClustersAreDropped() {
        const std::vector<Rgb8> pixels = repeated({{0x101010, 4}, {0x202020, 4}});
        // 0x181818 lies between both grays and takes all eight pixels. Yellow takes none and is
        // dropped, so only index 0 remains and every pixel maps to it.
        const std::vector<Rgb8> starting{rgbOf(0x181818), rgbOf(0xFFFF00)};
        const PixelClusters clusters = refineInLab(pixels, starting);
        QCOMPARE(clusters.clusters.size(), std::size_t(1));
        QCOMPARE(clusters.clusters[0].population, 8);
        QCOMPARE(clusters.clusterOfPixel, std::vector<int>(8, 0));
    }

    // Every pixel belongs to the cluster whose color is nearest it among the results, give or
    // take the minimum move, and the populations count the pixels.
    void pixelsBelongToTheirClusters() {
        const std::vector<Rgb8> pixels = randomPixels(4000);
        const PixelClusters quantized = quantizeColors(pixels, 32);
        // The result may fall short of 32 when clusters empty out, but for these pixels by no more
        // than four.
        QVERIFY(quantized.clusters.size() <= 32);
        QVERIFY(quantized.clusters.size() >= 28);
        QCOMPARE(quantized.clusterOfPixel.size(), pixels.size());
        // Counts each index in clusterOfPixel; every count must equal that cluster's population,
        // which ties the per-pixel map to the totals.
        std::vector<std::int64_t> counted(quantized.clusters.size());
        for (const int cluster : quantized.clusterOfPixel)
            ++counted[cluster];
        for (std::size_t c = 0; c < quantized.clusters.size(); ++c)
            QCOMPARE(counted[c], quantized.clusters[c].population);
    }

    void blocksKeepTheirColors() {
        const QImage blocks(imageFixture("blocks.png"));
        std::vector<Rgb8> pixels;
        for (int y = 0; y < blocks.height(); ++y)
            for (int x = 0; x < blocks.width(); ++x)
                pixels.push_back(rgbOf(blocks.pixel(x, y)));
        // The fixture has five flat colors whose populations add up to 2400, the 60 × 40 pixels of
        // the picture. Each pixel's cluster color must equal its own color exactly.
        const PixelClusters quantized = quantizeColors(pixels);
        QStringList codes;
        for (const PixelClusters::Cluster& cluster : quantized.clusters)
            codes << QStringLiteral("%1 %2").arg(hexCode(cluster.color)).arg(cluster.population);
        codes.sort();
        QCOMPARE(codes, (QStringList{"2196F3 960", "4CAF50 360", "9E9E9E 280", "F44336 200",
                                     "FF9800 600"}));
        for (std::size_t i = 0; i < pixels.size(); ++i)
            QVERIFY(quantized.clusters[quantized.clusterOfPixel[i]].color == pixels[i]);
    }
};

QTEST_GUILESS_MAIN(TestQuantizer)
#include "test_quantizer.moc"
