/*
 * Tests the mapping between preview roles, grid rows and palettes. A grid row is a name cell
 * followed by one cell per palette column. Each role knows its column through paletteColumn, so
 * role order and column order can differ and the tests look roles up by name. Conversions run both
 * ways: rows to palettes skip cells that are not six hex digits, and palettes to rows split past
 * nine colors into numbered rows. The color-count limit is checked too, using a local errorOf that
 * turns a thrown Error into its message.
 */
#include "ExchangeFixtures.h"
#include "exchange/PaletteModel.h"
#include "support/Error.h"

#include <QTest>

using namespace huevane;

Q_DECLARE_METATYPE(huevane::NamedPalette)

class TestPaletteModel : public QObject {
    Q_OBJECT

private slots:
    void roleNamesFollowTheRoles() {
        // Each role keeps its human name, whatever order the table is in.
        const QList<std::pair<QString, QString>> expected = {
            {"BODY0", "Page background"},
            {"HEADER0", "Page header text"},
            {"TABLEHEADER0", "Table header background"},
            {"TABLELINK0", "Navigation background"},
            {"TABLEBODY0", "Table body background"},
            {"TABLEHEADERTEXT0", "Table header text"},
            {"LINKTEXT0", "Link text"},
            {"TABLEBODYCAPTION0", "Body caption text"},
            {"TABLEBODYTEXT0", "Body text"},
        };
        for (const auto& [role, human] : expected) {
            int found = -1;
            // The whole table is searched for each role; a missing name leaves found at -1, and
            // the check below reports that role.
            for (int i = 0; i < roleCount; ++i)
                if (QLatin1String(previewRoles[i].name) == role)
                    found = i;
            QVERIFY2(found >= 0, qPrintable(role));
            QCOMPARE(roleHumanNames()[found], human);
        }
    }

    void fromGridRow_data() {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<NamedPalette>("expected");
        QTest::newRow("full row") << fixtureGridRow() << fixtureRowPalette();
        // Accepted cells: "445566", "#AABBCC" with a hash and lowercase "0f1e2d". Skipped: the
        // empty cell, "xyz", five and seven digits, a leading space and the non-hex "G". Each kept
        // color takes the name of its column.
        QTest::newRow("empty and odd cells skipped")
            << QStringList{"Odd",   "",       "445566",  "xyz",     "#AABBCC",
                           "12345", "0f1e2d", " 3C4B5A", "6978870", "96A5BG"}
            << NamedPalette{"Odd",
                            {{"Table header background", rgbOf(0x445566)},
                             {"Table body background", rgbOf(0xAABBCC)},
                             {"Table header text", rgbOf(0x0F1E2D)}}};
        QTest::newRow("short row") << QStringList{"Short", "FFD940"}
                                   << NamedPalette{"Short", {{"Page background", rgbOf(0xFFD940)}}};
        // An empty row gives a default palette: no name and no colors.
        QTest::newRow("no cells") << QStringList{} << NamedPalette{};
        // Eleven cells: the ninth color column is Body text, and the cell past it is ignored.
        QTest::newRow("extra column ignored")
            << QStringList{"Wide", "", "", "", "", "", "", "", "", "000001", "FFFFFF"}
            << NamedPalette{"Wide", {{"Body text", rgbOf(0x000001)}}};
    }
    void fromGridRow() {
        QFETCH(QStringList, row);
        QFETCH(NamedPalette, expected);
        QCOMPARE(paletteFromGridRow(row), expected);
    }

    void fromDefaultScheme() {
        QCOMPARE(paletteFromScheme(PreviewScheme::defaults(), "Preview"), fixtureSchemePalette());
    }

    void fromSchemeAndRowAgree() {
        // A scheme put into a grid row by palette columns gives the same palette.
        PreviewScheme scheme;
        const QStringList codes = {"010101", "020202", "030303", "040404", "050505",
                                   "060606", "070707", "080808", "090909"};
        // Ten empty cells: the name plus the nine color columns. Each code is placed at its role's
        // column, so this comparison only holds if paletteColumn and the role names agree.
        QStringList row(10);
        row[0] = "Mine";
        for (int i = 0; i < roleCount; ++i) {
            scheme.codes[i] = codes[i];
            row[previewRoles[i].paletteColumn] = codes[i];
        }
        const NamedPalette palette = paletteFromScheme(scheme, "Mine");
        QCOMPARE(palette, paletteFromGridRow(row));
        // BODY0 holds 010101 and is "Page background"; HEADER0 holds 020202.
        QCOMPARE(palette.colors[0], (NamedColor{"Page background", rgbOf(0x010101)}));
        // Index 4 is the fifth column, which shows that the palette follows column order rather
        // than role order.
        QCOMPARE(palette.colors[4], (NamedColor{"Page header text", rgbOf(0x020202)}));
    }

    void documentSkipsBlankRows() {
        const PaletteDocument document =
            documentFromGridRows({fixtureGridRow(), QStringList(10), {"", "xyz"}, {"Named only"}});
        QCOMPARE(document.palettes.size(), 2);
        QCOMPARE(document.palettes[0], fixtureRowPalette());
        QCOMPARE(document.palettes[1], (NamedPalette{"Named only", {}}));
    }

    void toGridRows_data() {
        QTest::addColumn<int>("colorCount");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<QStringList>>("expected");
        // Gives the code for color i as "0000" plus two uppercase hex digits, for example 10 →
        // "00000A", the same value rgbOf(10) holds.
        const auto code = [](int i) {
            return QStringLiteral("0000%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
        };
        // Builds the name cell and nine color cells starting at from; cells at or after to stay
        // empty.
        const auto row = [&](const QString& name, int from, int to) {
            QStringList cells{name};
            for (int i = from; i < from + 9; ++i)
                cells << (i < to ? code(i) : QString());
            return cells;
        };
        QTest::newRow("none") << 0 << "Empty" << QList<QStringList>{row("Empty", 0, 0)};
        QTest::newRow("one") << 1 << "One" << QList<QStringList>{row("One", 0, 1)};
        QTest::newRow("nine") << 9 << "Nine" << QList<QStringList>{row("Nine", 0, 9)};
        // Nine colors fill a row, so the tenth (index 9) opens a second row named with " 2"
        // appended.
        QTest::newRow("ten") << 10 << "Ten"
                             << QList<QStringList>{row("Ten", 0, 10), row("Ten 2", 9, 10)};
        QTest::newRow("twenty") << 20 << "Big"
                                << QList<QStringList>{row("Big", 0, 20), row("Big 2", 9, 20),
                                                      row("Big 3", 18, 20)};
        // With no name, the continuation row is named just "2".
        QTest::newRow("no name") << 10 << "" << QList<QStringList>{row("", 0, 10), row("2", 9, 10)};
    }
    void toGridRows() {
        QFETCH(int, colorCount);
        QFETCH(QString, name);
        QFETCH(QList<QStringList>, expected);
        NamedPalette palette{name, {}};
        for (int i = 0; i < colorCount; ++i)
            palette.colors.append({QString::number(i), rgbOf(static_cast<quint32>(i))});
        QCOMPARE(gridRowsFromPalette(palette), expected);
        // Two copies of the palette give twice the rows.
        QCOMPARE(gridRowCount(PaletteDocument{{palette, palette}}), 2 * expected.size());
    }

    void gridRowsUseUpperCaseCodes() {
        const QList<QStringList> rows = gridRowsFromPalette(fixtureRowPalette());
        QCOMPARE(rows, QList<QStringList>{fixtureGridRow()});
    }

    void colorCountLimit() {
        // Exactly maxImportColors is allowed and one more is refused. The message starts with the
        // given label and states the limit.
        QVERIFY(errorOf([] { checkColorCount(maxImportColors, "here"); }).isEmpty());
        QCOMPARE(errorOf([] { checkColorCount(maxImportColors + 1, "here"); }),
                 QStringLiteral("here: more than 100000 colors"));
    }

private:
    // Returns the message of a thrown Error, or an empty string when nothing was thrown; any other
    // exception is not caught.
    static QString errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const Error& error) {
            return error.message();
        }
        return {};
    }
};

QTEST_GUILESS_MAIN(TestPaletteModel)
#include "test_palettemodel.moc"
