/*
 * Checks the swatch exchange (ASE) writer and reader. Fixture tests compare bytes and parsed
 * documents, and a round trip checks that writing then reading returns the same document.
 * AseBuilder writes bytes by hand, apart from the writer, so the reader can be fed other color
 * models, unknown blocks, trailing bytes and colors outside groups; the tests then check the
 * converted and skipped counts readSwatchExchange reports.
 */
#include "ExchangeFixtures.h"
#include "exchange/SwatchExchange.h"

#include <QTest>
#include <QtEndian>
#include <bit>

using namespace huevane;

Q_DECLARE_METATYPE(huevane::PaletteDocument)
Q_DECLARE_METATYPE(huevane::Rgb8)

namespace {

// Builds swatch exchange bytes by hand, apart from the writer under test.
struct AseBuilder {
    // Encoded blocks in order; count is the number of blocks and goes into the header.
    QByteArray blocks;
    quint32 count = 0;

    // Every integer in this format is big-endian.
    static QByteArray u16(quint16 v) {
        char d[2];
        qToBigEndian(v, d);
        return QByteArray(d, 2);
    }
    static QByteArray u32(quint32 v) {
        char d[4];
        qToBigEndian(v, d);
        return QByteArray(d, 4);
    }
    // A name is a 16-bit count of UTF-16 units including a terminating zero, then the units, then
    // the zero: G gives 00 02, 00 47, 00 00.
    static QByteArray name(const QString& text) {
        QByteArray bytes = u16(static_cast<quint16>(text.size() + 1));
        for (QChar c : text)
            bytes += u16(c.unicode());
        return bytes + u16(0);
    }
    // Block layout: 16-bit type, 32-bit data length, data; the length lets a reader skip a block
    // it does not know.
    void block(quint16 type, const QByteArray& data) {
        blocks += u16(type) + u32(static_cast<quint32>(data.size())) + data;
        ++count;
    }
    // Color data: name, four-byte model tag, each value as the bits of a big-endian 32-bit float,
    // then a closing 16-bit field.
    void color(const QString& colorName, const char* model, QList<float> values) {
        QByteArray data = name(colorName) + QByteArray(model, 4);
        for (float v : values)
            data += u32(std::bit_cast<quint32>(v));
        block(0x0001, data + u16(2));
    }
    // Header: signature, the 16-bit fields 1 and 0, the block count, then the blocks.
    QByteArray bytes() const { return QByteArray("ASEF") + u16(1) + u16(0) + u32(count) + blocks; }
};

} // namespace

class TestSwatchExchange : public QObject {
    Q_OBJECT

private slots:
    void writesFixtures_data() {
        QTest::addColumn<NamedPalette>("palette");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("palette row") << fixtureRowPalette() << "row.ase";
        QTest::newRow("default scheme") << fixtureSchemePalette() << "scheme.ase";
    }
    void writesFixtures() {
        QFETCH(NamedPalette, palette);
        QFETCH(QString, fixture);
        QCOMPARE(swatchExchangeBytes({{palette}}), exchangeFixture(fixture));
    }

    void readsFixtures() {
        QCOMPARE(readSwatchExchange(exchangeFixture("row.ase")).document,
                 PaletteDocument{{fixtureRowPalette()}});
        QCOMPARE(readSwatchExchange(exchangeFixture("scheme.ase")).document,
                 PaletteDocument{{fixtureSchemePalette()}});
    }

    void roundTrip() {
        PaletteDocument document = roundTripDocument();
        // An empty palette is added so the round trip must also keep palettes with no colors.
        document.palettes.append(NamedPalette{"Nothing yet", {}});
        const ImportedPalettes read = readSwatchExchange(swatchExchangeBytes(document));
        QCOMPARE(read.document, document);
        // Nothing read back from the writer's own output may count as converted.
        QCOMPARE(read.convertedCount, 0);
    }

    void convertsOtherModels_data() {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<Rgb8>("expected");
        // LAB: L stored as 0..1. A neutral L* 50 is Y = ((50 + 16) / 116)^3 = 0.1842,
        // sRGB 1.055 * 0.1842^(1/2.4) - 0.055 = 0.4663, so 119 each.
        QTest::newRow("LAB gray 50")
            << QByteArray("LAB ") << QList<float>{0.5f, 0, 0} << rgbOf(0x777777);
        // L stored as 1 and 0 are the white and black ends of the lightness range.
        QTest::newRow("LAB white")
            << QByteArray("LAB ") << QList<float>{1.0f, 0, 0} << rgbOf(0xFFFFFF);
        QTest::newRow("LAB black")
            << QByteArray("LAB ") << QList<float>{0.0f, 0, 0} << rgbOf(0x000000);
        // CSS Color 4 gives sRGB red as lab(54.29 80.81 69.89) (D50).
        QTest::newRow("LAB red") << QByteArray("LAB ") << QList<float>{0.5429f, 80.81f, 69.89f}
                                 << rgbOf(0xFF0000);
        // ... and sRGB blue as lab(29.57 68.29 -112.03).
        QTest::newRow("LAB blue") << QByteArray("LAB ") << QList<float>{0.2957f, 68.29f, -112.03f}
                                  << rgbOf(0x0000FF);
        // CMYK: 1 - min(1, ink * (1 - black) + black).
        QTest::newRow("CMYK orange")
            << QByteArray("CMYK") << QList<float>{0, 0.6f, 1, 0} << rgbOf(0xFF6600);
        // 1 - (0.2 * 0.8 + 0.2) = 0.64, 1 - 0.2 = 0.8, 1 - (0.6 * 0.8 + 0.2) = 0.32.
        QTest::newRow("CMYK with black")
            << QByteArray("CMYK") << QList<float>{0.2f, 0, 0.6f, 0.2f} << Rgb8{163, 204, 82};
        // Black does not swallow the inks: 1 - (0.7 * 0.5 + 0.5) = 0.15, 1 - (0.1 * 0.5 + 0.5) =
        // 0.45.
        QTest::newRow("CMYK heavy black")
            << QByteArray("CMYK") << QList<float>{0.7f, 0.7f, 0.1f, 0.5f} << Rgb8{38, 38, 115};
        // A dark brown that adding ink and black would make black (000000).
        QTest::newRow("CMYK dark brown")
            << QByteArray("CMYK") << QList<float>{0.565f, 0.596f, 0.628f, 0.435f}
            << rgbOf(0x3F3A36);
        // Full black gives black whatever the inks: 1 - (ink * 0 + 1) = 0.
        QTest::newRow("CMYK full black")
            << QByteArray("CMYK") << QList<float>{0.3f, 0, 0, 1} << rgbOf(0x000000);
        // Gray 0.2 gives 0.2 * 255 = 51, which is 0x33 in each channel.
        QTest::newRow("Gray") << QByteArray("Gray") << QList<float>{0.2f} << rgbOf(0x333333);
    }
    void convertsOtherModels() {
        QFETCH(QByteArray, model);
        QFETCH(QList<float>, values);
        QFETCH(Rgb8, expected);
        AseBuilder ase;
        // The converted color follows an RGB color in a named group, so index 1 and a count of 1
        // show the RGB color was not counted.
        ase.block(0xC001, AseBuilder::name("Mixed"));
        ase.color("first", "RGB ", {1, 0, 0});
        ase.color("converted", model.constData(), values);
        ase.block(0xC002, {});
        const ImportedPalettes read = readSwatchExchange(ase.bytes());
        QCOMPARE(read.convertedCount, 1);
        QCOMPARE(read.document.palettes.size(), 1);
        const QList<NamedColor>& colors = read.document.palettes[0].colors;
        QCOMPARE(colors.size(), 2);
        QCOMPARE(colors[1].name, QStringLiteral("converted"));
        const Rgb8 got = colors[1].rgb;
        // One unit per channel is allowed for rounding in the conversion.
        QVERIFY2(std::abs(got.red - expected.red) <= 1 &&
                     std::abs(got.green - expected.green) <= 1 &&
                     std::abs(got.blue - expected.blue) <= 1,
                 qPrintable(cssHex(got) + " is not within 1 of " + cssHex(expected)));
    }

    // Three of the four colors use other models, so the count is 3 while the RGB one is not
    // counted; with no group open all four land in one palette.
    void countsEveryConversion() {
        AseBuilder ase;
        ase.color("c", "CMYK", {0, 0, 0, 0});
        ase.color("l", "LAB ", {0.5f, 0, 0});
        ase.color("g", "Gray", {1});
        ase.color("r", "RGB ", {0, 0, 0});
        const ImportedPalettes read = readSwatchExchange(ase.bytes());
        QCOMPARE(read.convertedCount, 3);
        QCOMPARE(read.document.palettes.size(), 1);
        QCOMPARE(read.document.palettes[0].colors.size(), 4);
    }

    void groupsAndLooseColors() {
        // Colors outside a group go to an unnamed palette; unknown blocks and
        // extra bytes at the end of a block are passed over.
        AseBuilder ase;
        ase.color("loose", "RGB ", {0, 0, 1});
        ase.block(0xC001, AseBuilder::name("G"));
        // An unknown block type with seven bytes of data, to be passed over and counted.
        ase.block(0x1234, QByteArray(7, 'x'));
        ase.color("in", "RGB ", {0, 1, 0});
        ase.block(0xC002, {});
        // A color block built by hand after the group ends: RGB 1, 0, 0, a 16-bit 0 and five extra
        // bytes the reader must step past by the block length.
        ase.block(0x0001, AseBuilder::name("after") + "RGB " +
                              AseBuilder::u32(std::bit_cast<quint32>(1.0f)) + QByteArray(8, 0) +
                              AseBuilder::u16(0) + QByteArray(5, 'z'));
        // Loose colors before and after the group each get their own unnamed palette rather than
        // sharing one.
        const PaletteDocument expected{{{"", {{"loose", rgbOf(0x0000FF)}}},
                                        {"G", {{"in", rgbOf(0x00FF00)}}},
                                        {"", {{"after", rgbOf(0xFF0000)}}}}};
        const ImportedPalettes read = readSwatchExchange(ase.bytes());
        QCOMPARE(read.document, expected);
        // Only the 0x1234 block counts as unknown; group start and end blocks are not counted.
        QCOMPARE(read.unknownBlocksSkipped, 1);
    }

    // A group start block of length 0 (no name, and no group end) starts a
    // group without a name, as other readers take it.
    void emptyGroupStart() {
        const ImportedPalettes read = readSwatchExchange(exchangeFixture("empty-group-start.ase"));
        // The nameless group holds Red and Blue until the next group start opens Second.
        const PaletteDocument expected{{{"", {{"Red", rgbOf(0xFF0000)}, {"Blue", rgbOf(0x0000FF)}}},
                                        {"Second", {{"Green", rgbOf(0x00FF00)}}}}};
        QCOMPARE(read.document, expected);
        QCOMPARE(read.unknownBlocksSkipped, 0);
    }
};

QTEST_GUILESS_MAIN(TestSwatchExchange)
#include "test_swatchexchange.moc"
