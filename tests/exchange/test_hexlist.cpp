/*
 * Checks the plain hex list, one color code per line: the writer against the row.hex fixture, the
 * reader on line ends, short and eight-digit codes, and the messages it refuses with. Each color
 * read is named by its code, in upper case with a leading #.
 */
#include "ExchangeFixtures.h"
#include "TestFiles.h"
#include "exchange/HexList.h"

#include <QTest>

using namespace huevane;

Q_DECLARE_METATYPE(huevane::NamedPalette)

class TestHexList : public QObject {
    Q_OBJECT

private slots:
    void writesAndReadsTheFixture() {
        QCOMPARE(hexListBytes(fixtureRowPalette()), exchangeFixture("row.hex"));
        const ImportedPalettes read = readHexList(exchangeFixture("row.hex"));
        QCOMPARE(read.document.palettes.size(), 1);
        const NamedPalette& palette = read.document.palettes[0];
        // The fixture palette has nine colors; the first and last are checked along with their
        // names.
        QCOMPARE(palette.colors.size(), 9);
        QCOMPARE(palette.colors[0], (NamedColor{"#112233", rgbOf(0x112233)}));
        QCOMPARE(palette.colors[8], (NamedColor{"#96A5B4", rgbOf(0x96A5B4)}));
    }

    void reads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<NamedPalette>("expected");
        QTest::addColumn<QStringList>("alpha");
        // Blank lines add nothing, spaces around a code are trimmed, the # is optional, and lower
        // case becomes upper case in the name.
        QTest::newRow("CR LF, blanks, #, upper case, no last line end")
            << QByteArray("\r\n  #FF0000 \r\n\r\n00ff00")
            << NamedPalette{"", {{"#FF0000", rgbOf(0xFF0000)}, {"#00FF00", rgbOf(0x00FF00)}}}
            << QStringList();
        // An eight-digit code drops its alpha byte: 0x80 / 255 = 0.50196, listed as 0.502 after
        // the code. The three-digit abc doubles each digit into #AABBCC.
        QTest::newRow("alpha dropped and named")
            << QByteArray("11223380\nabc\n")
            << NamedPalette{"", {{"#112233", rgbOf(0x112233)}, {"#AABBCC", rgbOf(0xAABBCC)}}}
            << QStringList{"#112233 0.502"};
    }
    void reads() {
        QFETCH(QByteArray, bytes);
        QFETCH(NamedPalette, expected);
        QFETCH(QStringList, alpha);
        const ImportedPalettes read = readHexList(bytes);
        QCOMPARE(read.document, PaletteDocument{{expected}});
        QCOMPARE(read.alphaDropped, alpha);
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("a word") << QByteArray("ff0000\nred\n")
                                << "Hex list, line 2: \"red\" is no color code";
        QTest::newRow("five digits")
            << QByteArray("\n12345") << "Hex list, line 2: \"12345\" is no color code";
        QTest::newRow("two codes a line") << QByteArray("ff0000 00ff00")
                                          << "Hex list, line 1: \"ff0000 00ff00\" is no color code";
        // One byte over maxImportBytes is refused by size alone, so the message names no line.
        QTest::newRow("oversize") << QByteArray(maxImportBytes + 1, '\n')
                                  << "Hex list: the file is larger than 16 MiB";
    }
    void refuses() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QCOMPARE(errorOf([&] { readHexList(bytes); }), message);
    }
};

QTEST_GUILESS_MAIN(TestHexList)
#include "test_hexlist.moc"
