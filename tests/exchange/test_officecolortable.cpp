/*
 * Tests reading and writing office color lists (.soc). Output must match a fixture byte for byte,
 * and reading must accept both the older OpenOffice namespaces and the OASIS drawing namespace.
 * Names holding XML-special characters must survive a round trip. A data-driven table lists the
 * malformed inputs that must be refused, each with its exact message.
 */
#include "ExchangeFixtures.h"
#include "TestFiles.h"
#include "exchange/OfficeColorTable.h"

#include <QTest>

using namespace huevane;

class TestOfficeColorTable : public QObject {
    Q_OBJECT

private slots:
    void writesAndReadsTheFixture() {
        QCOMPARE(officeColorTableBytes(fixtureRowPalette()), exchangeFixture("row.soc"));
        NamedPalette unnamed = fixtureRowPalette();
        // A read list always comes back as a palette with an empty name, as every case in this
        // file shows, so the expected value drops the fixture's name.
        unnamed.name.clear();
        QCOMPARE(readOfficeColorTable(exchangeFixture("row.soc")).document,
                 PaletteDocument{{unnamed}});
    }

    // LibreOffice's own lists use the older OpenOffice namespaces, comments
    // and an XML declaration; the OASIS drawing namespace is read as well.
    void readsBothNamespaces() {
        const QByteArray older =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a list -->\n"
            "<office:color-table xmlns:office=\"http://openoffice.org/2000/office\" "
            "xmlns:draw=\"http://openoffice.org/2000/drawing\">\n"
            "<draw:color draw:name=\"Dark Red 2\" draw:color=\"#8B0000\"/>\n"
            "</office:color-table>\n";
        const QByteArray oasis =
            "<ooo:color-table xmlns:ooo=\"http://openoffice.org/2004/office\" "
            "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\">"
            "<draw:color draw:name=\"Ä &amp; B\" draw:color=\"#00ff7f\"/></ooo:color-table>";
        // Each input gives one unnamed palette. Hex codes are accepted in either case, and the
        // entity &amp; is decoded into the name.
        QCOMPARE(readOfficeColorTable(older).document,
                 (PaletteDocument{{{"", {{"Dark Red 2", rgbOf(0x8B0000)}}}}}));
        QCOMPARE(readOfficeColorTable(oasis).document,
                 (PaletteDocument{{{"", {{QStringLiteral("Ä & B"), rgbOf(0x00FF7F)}}}}}));
    }

    void roundTripKeepsHostileNames() {
        // The name mixes markup characters, quotes and a newline so that the writer's escaping is
        // exercised.
        const NamedPalette palette{"", {{"<a & \"b\">\n", rgbOf(0x010203)}}};
        // XML attribute-value normalisation turns the literal newline into a space; the other
        // characters come back unchanged.
        QCOMPARE(readOfficeColorTable(officeColorTableBytes(palette)).document.palettes[0].colors,
                 (QList<NamedColor>{{"<a & \"b\"> ", rgbOf(0x010203)}}));
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray()
                               << "Office color list, line 1: Premature end of document.";
        QTest::newRow("other document")
            << QByteArray("<svg/>") << "Office color list, line 1: the file is no color-table";
        // Only #rrggbb codes are accepted, so a color keyword such as "red" is refused with the
        // entry's name and line.
        QTest::newRow("bad code")
            << QByteArray("<color-table xmlns:draw=\"http://openoffice.org/2000/drawing\">\n"
                          "<draw:color draw:name=\"x\" draw:color=\"red\"/></color-table>")
            << "Office color list, line 2: the color of \"x\" is no #rrggbb code";
        QTest::newRow("cut short") << QByteArray("<color-table>\n<")
                                   << "Office color list, line 2: Premature end of document.";
    }
    void refuses() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QCOMPARE(errorOf([&] { readOfficeColorTable(bytes); }), message);
    }
};

QTEST_GUILESS_MAIN(TestOfficeColorTable)
#include "test_officecolortable.moc"
