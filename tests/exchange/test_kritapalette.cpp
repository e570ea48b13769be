/*
 * Tests the Krita palette reader and writer together with the zip helpers beneath them. What
 * kritaPaletteBytes writes is compared byte for byte with a fixture archive, and documents are
 * written and read back. readKritaPalette is also fed hand-built archives whose colorset.xml uses
 * other color models and groups. The kpl helper wraps one colorset.xml behind a "mimetype" entry,
 * so each case only has to vary the XML. Refusals are table-driven: refuses_data pairs input bytes
 * with the expected message, and refuses compares that message with what errorOf catches.
 */
#include "ExchangeFixtures.h"
#include "TestFiles.h"
#include "exchange/KritaPalette.h"
#include "exchange/ZipArchive.h"

#include <QTest>

using namespace huevane;

namespace {

// A Krita palette of one colorset.xml, stored or packed.
QByteArray kpl(const QByteArray& colorSet, bool compressed = true) {
    // The "mimetype" entry is always first and stored (false), which is the layout zipEntries
    // checks; colorset.xml is packed only when compressed is set.
    return zipBytes(
        {{"mimetype", "krita/x-colorset", false}, {"colorset.xml", colorSet, compressed}});
}

} // namespace

class TestKritaPalette : public QObject {
    Q_OBJECT

private slots:
    void writesAndReadsTheFixture() {
        // The writer must reproduce the fixture exactly, so any change to element order,
        // attributes or zip settings shows up here as a byte mismatch.
        QCOMPARE(kritaPaletteBytes({{fixtureRowPalette()}}), exchangeFixture("row.kpl"));
        QCOMPARE(readKritaPalette(exchangeFixture("row.kpl")).document,
                 PaletteDocument{{fixtureRowPalette()}});
    }

    // The first palette is the set, the others its groups.
    void roundTrip() {
        const PaletteDocument document = roundTripDocument();
        const ImportedPalettes read = readKritaPalette(kritaPaletteBytes(document));
        QCOMPARE(read.document, document);
        // convertedCount counts entries read from a non-RGB model (three in
        // readsOtherModelsAndGroups); a written document holds only RGB, so nothing is converted.
        QCOMPARE(read.convertedCount, 0);
    }

    // The archive: "mimetype" first and stored, then packed entries, each read
    // back whole; a spoiled byte is found by its CRC.
    void zipEntries() {
        // 5000 repeated bytes deflate to far less than their size, so the size check below proves
        // the entry was really packed.
        const QByteArray big(5000, 'x');
        const QByteArray bytes = zipBytes({{"mimetype", "krita/x-colorset", false},
                                           {"a/b.xml", big, true},
                                           {QStringLiteral("ä.txt"), "", true}});
        // Every zip archive opens with the local file header signature "PK\3\4".
        QVERIFY(bytes.startsWith(QByteArray("PK\x03\x04", 4)));
        // The local header's fixed part is 30 bytes, so the name starts at 30; with no extra field
        // the stored content follows the 8-byte name at 38, and reading its 16 bytes verbatim
        // proves "mimetype" was not compressed.
        QCOMPARE(bytes.mid(30, 8), QByteArray("mimetype"));
        QCOMPARE(bytes.mid(38, 16), QByteArray("krita/x-colorset"));
        QVERIFY(bytes.size() < big.size());
        // "Z" prefixes every error message, and 1 << 20 bytes (1 MiB) caps the unpacked total.
        const QList<ZipEntry> entries = readZipEntries(bytes, "Z", 1 << 20);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(zipEntryData(entries, "a/b.xml").value_or(QByteArray()), big);
        // value_or("none") tells an entry that is present but empty, which must give an empty
        // array, apart from a missing one.
        QCOMPARE(zipEntryData(entries, QStringLiteral("ä.txt")).value_or("none"), QByteArray());
        QVERIFY(!zipEntryData(entries, "missing"));

        QByteArray spoiled = bytes;
        // Byte 38 is the first content byte of "mimetype"; the size stays the same, so only the
        // CRC check can notice the change.
        spoiled[30 + 8] = 'K';
        QCOMPARE(errorOf([&] { readZipEntries(spoiled, "Z", 1 << 20); }),
                 QString("Z: \"mimetype\" is spoiled"));
        // The unpacked total (5000 + 16 bytes) is over the 4000-byte cap; the message gives the
        // cap in whole MiB, so 4000 bytes reads as 0.
        QCOMPARE(errorOf([&] { readZipEntries(bytes, "Z", 4000); }),
                 QString("Z: the archive is larger than 0 MiB unpacked"));
        // The end-of-central-directory record fills at least the last 22 bytes, so cutting 30
        // removes it and the data is no longer recognised as an archive.
        QCOMPARE(errorOf([&] { readZipEntries(bytes.left(bytes.size() - 30), "Z", 1 << 20); }),
                 QString("Z: the file is no zip archive"));
    }

    void readsOtherModelsAndGroups() {
        const QByteArray set =
            "<ColorSet version=\"1.0\" name=\"Inks\" columns=\"4\">\n"
            " <ColorSetEntry name=\"orange\" bitdepth=\"U8\"><CMYK c=\"0\" m=\"0.6\" y=\"1\" "
            "k=\"0\" space=\"x\"/><Position row=\"0\" column=\"0\"/></ColorSetEntry>\n"
            " <ColorSetEntry name=\"mid\"><Gray g=\"0.2\"/></ColorSetEntry>\n"
            " <Group name=\"Lab\" rows=\"1\">\n"
            "  <ColorSetEntry name=\"white\"><Lab L=\"100\" a=\"0\" b=\"0\"/></ColorSetEntry>\n"
            " </Group>\n"
            " <ColorSetEntry name=\"after\"><RGB r=\"0\" g=\"0\" b=\"1\"/></ColorSetEntry>\n"
            "</ColorSet>\n";
        // Stored rather than packed, so this also covers reading uncompressed entries.
        const ImportedPalettes read = readKritaPalette(kpl(set, false));
        // CMYK (0, 0.6, 1, 0) gives 255, 102, 0 = FF6600 and Gray 0.2 gives 51 = 0x33 per channel.
        // The Group becomes a second palette, and "after", which follows the group, still joins
        // the set's palette.
        const PaletteDocument expected{
            {{"Inks",
              {{"orange", rgbOf(0xFF6600)}, {"mid", rgbOf(0x333333)}, {"after", rgbOf(0x0000FF)}}},
             {"Lab", {{"white", rgbOf(0xFFFFFF)}}}}};
        QCOMPARE(read.document, expected);
        QCOMPARE(read.convertedCount, 3);
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("no zip") << QByteArray("GIMP Palette\n")
                                << "Krita palette: the file is no zip archive";
        QTest::newRow("no color set") << zipBytes({{"mimetype", "krita/x-colorset", false}})
                                      << "Krita palette: the archive holds no colorset.xml";
        QTest::newRow("other document")
            << kpl("<Palette/>") << "Krita palette: colorset.xml, line 1: the file is no color set";
        QTest::newRow("bad number")
            << kpl("<ColorSet><ColorSetEntry><RGB r=\"x\" g=\"0\" "
                   "b=\"0\"/></ColorSetEntry></ColorSet>")
            << "Krita palette: colorset.xml: the color value \"r\" is no number";
        // The message after the line number comes from Qt's XML stream reader, passed through
        // unchanged.
        QTest::newRow("cut XML") << kpl("<ColorSet>\n<ColorSetEntry")
                                 << "Krita palette: colorset.xml, line 2: Premature end of "
                                    "document.";
    }
    void refuses() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QCOMPARE(errorOf([&] { readKritaPalette(bytes); }), message);
    }
};

QTEST_GUILESS_MAIN(TestKritaPalette)
#include "test_kritapalette.moc"
