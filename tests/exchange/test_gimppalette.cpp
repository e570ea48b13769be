/*
 * Checks the GIMP palette writer and reader: written bytes must match the stored .gpl fixtures,
 * written palettes must read back unchanged, and hand-made inputs cover line ends, names and text
 * that could break the line structure. gimpPaletteBytes writes one NamedPalette, and
 * readGimpPalette returns an ImportedPalettes whose document holds that one palette.
 */
#include "ExchangeFixtures.h"
#include "exchange/GimpPalette.h"

#include <QTest>

using namespace huevane;

Q_DECLARE_METATYPE(huevane::NamedPalette)

class TestGimpPalette : public QObject {
    Q_OBJECT

private slots:
    void writesFixtures_data() {
        QTest::addColumn<NamedPalette>("palette");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("palette row") << fixtureRowPalette() << "row.gpl";
        QTest::newRow("default scheme") << fixtureSchemePalette() << "scheme.gpl";
    }
    void writesFixtures() {
        QFETCH(NamedPalette, palette);
        QFETCH(QString, fixture);
        QCOMPARE(gimpPaletteBytes(palette), exchangeFixture(fixture));
    }

    void readsFixtures() {
        QCOMPARE(readGimpPalette(exchangeFixture("row.gpl")).document,
                 PaletteDocument{{fixtureRowPalette()}});
        QCOMPARE(readGimpPalette(exchangeFixture("scheme.gpl")).document,
                 PaletteDocument{{fixtureSchemePalette()}});
    }

    void roundTrip() {
        // A .gpl file holds one palette, so each palette of the round-trip document is written and
        // read on its own.
        for (const NamedPalette& palette : roundTripDocument().palettes) {
            const ImportedPalettes read = readGimpPalette(gimpPaletteBytes(palette));
            QCOMPARE(read.document, PaletteDocument{{palette}});
            QCOMPARE(read.convertedCount, 0);
        }
    }

    void reads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<NamedPalette>("expected");
        // Lines starting with # and blank lines add no color, CR LF ends a line, and without a
        // Name line the palette name is empty.
        QTest::newRow("CR LF, comments, blank lines, no name")
            << QByteArray("GIMP Palette\r\n# a comment\r\n\r\n  0   0 255\tBlue\r\n")
            << NamedPalette{"", {{"Blue", rgbOf(0x0000FF)}}};
        // A lone CR also ends a line, the last line needs no line end, and a color with nothing
        // after its numbers gets an empty name.
        QTest::newRow("lone CR, no last line end")
            << QByteArray("GIMP Palette\rName: Two\r1 2 3\tA\r4 5 6")
            << NamedPalette{"Two", {{"A", rgbOf(0x010203)}, {"", rgbOf(0x040506)}}};
        // The Name value loses its surrounding spaces, a Columns line adds no color, and a color
        // name may hold spaces.
        QTest::newRow("name after spaces")
            << QByteArray("GIMP Palette\nName:  Sea \nColumns: 4\n10 20 30 Deep water\n")
            << NamedPalette{"Sea", {{"Deep water", rgbOf(0x0A141E)}}};
        // The rest of a color line is its name, numbers too: lines of Inkscape's
        // own Gray.gpl and MATLAB-Jet-72.gpl.
        QTest::newRow("numbers as names")
            << QByteArray("GIMP Palette\nName: x\n  0   0   0  00 hex (0)\n  0   0 127 0\n"
                          "10 20 30 40\n")
            << NamedPalette{"x",
                            {{"00 hex (0)", rgbOf(0x000000)},
                             {"0", rgbOf(0x00007F)},
                             {"40", rgbOf(0x0A141E)}}};
        // After a TAB the rest is the name even when it is a number.
        QTest::newRow("number as name after TAB") << QByteArray("GIMP Palette\n255 255 255\t100\n")
                                                  << NamedPalette{"", {{"100", rgbOf(0xFFFFFF)}}};
        // Found by fuzz_gpl: untrimmed names wrote different bytes on a second write.
        QTest::newRow("names trimmed")
            << QByteArray("GIMP Palette\nName: Pad \x01\n1 2 3\t  padded name \t\n")
            << NamedPalette{"Pad \x01", {{"padded name", rgbOf(0x010203)}}};
        QTest::newRow("Windows-1251 name")
            << QByteArray("GIMP Palette\nName: \xCE\xF1\xE5\xED\xFC\n1 1 1\tx\n")
            << NamedPalette{QStringLiteral("Осень"), {{"x", rgbOf(0x010101)}}};
    }
    void reads() {
        QFETCH(QByteArray, bytes);
        QFETCH(NamedPalette, expected);
        QCOMPARE(readGimpPalette(bytes).document, PaletteDocument{{expected}});
    }

    // Found by fuzz_gpl: a "%1" in a palette's name became the column count.
    void placeholdersInNamesStayText() {
        // With %1 and %2 written as plain text, the Name line and the start of the Columns line
        // appear verbatim, and the palette reads back equal.
        const NamedPalette palette{"a %1 b %2", {{"c %1", rgbOf(0x102030)}}};
        const QByteArray bytes = gimpPaletteBytes(palette);
        QVERIFY(bytes.startsWith("GIMP Palette\nName: a %1 b %2\nColumns: "));
        QCOMPARE(readGimpPalette(bytes).document, PaletteDocument{{palette}});
    }

    void namesStayOnTheirLine() {
        const NamedPalette hostile{"Evil\nName: other",
                                   {{"a\nb\rc", rgbOf(0x102030)}, {"next", rgbOf(0x405060)}}};
        const QByteArray bytes = gimpPaletteBytes(hostile);
        // A line break inside a name would start a line the reader takes as a header or color
        // line. Each break becomes a space, so the file has four line ends before the colors plus
        // one per color, and no CR at all.
        QCOMPARE(bytes.count('\n'), 4 + 2);
        QVERIFY(!bytes.contains('\r'));
        const PaletteDocument read = readGimpPalette(bytes).document;
        // The name reads back as one line, and both colors survive, the first named a b c.
        QCOMPARE(read.palettes[0].name, QStringLiteral("Evil Name: other"));
        QCOMPARE(read.palettes[0].colors.size(), 2);
        QCOMPARE(read.palettes[0].colors[0], (NamedColor{"a b c", rgbOf(0x102030)}));
    }
};

QTEST_GUILESS_MAIN(TestGimpPalette)
#include "test_gimppalette.moc"
