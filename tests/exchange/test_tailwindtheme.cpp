/*
 * Checks the Tailwind CSS theme writer and reader. Writer output is compared with a fixture and
 * with exact text for clashing names. The reader is fed style sheets and checked for the palettes
 * it builds and its counts of converted, skipped and unresolved values; errorOf captures the
 * message of each refused sheet.
 */
#include "ExchangeFixtures.h"
#include "TestFiles.h"
#include "exchange/TailwindTheme.h"

#include <QTest>

using namespace huevane;

Q_DECLARE_METATYPE(huevane::PaletteDocument)

class TestTailwindTheme : public QObject {
    Q_OBJECT

private slots:
    // Reading the written fixture groups it back into one palette named autumn.
    void writesAndReadsTheFixture() {
        QCOMPARE(tailwindThemeBytes({{fixtureRowPalette()}}), exchangeFixture("row.tailwind.css"));
        const PaletteDocument read =
            readTailwindTheme(exchangeFixture("row.tailwind.css")).document;
        QCOMPARE(read.palettes.size(), 1);
        QCOMPARE(read.palettes[0].name, QStringLiteral("autumn"));
        QCOMPARE(read.palettes[0].colors.value(0),
                 (NamedColor{"page-background", rgbOf(0x112233)}));
        QCOMPARE(read.palettes[0].colors.size(), 9);
    }

    // Names become identifiers, unique in the block; steps stay numbers.
    void writesIdentifiers() {
        // An empty color name becomes color, an empty palette name adds no prefix, and brand blue
        // equals Brand Blue once lowered, so its 500 step takes -2 inside the one block.
        const PaletteDocument document{{{"Brand Blue", {{"500", rgbOf(0x3366FF)}, {"", rgbOf(0)}}},
                                        {"brand blue", {{"500", rgbOf(0x102030)}}},
                                        {"", {{"Ink!", rgbOf(0x010101)}}}}};
        QCOMPARE(tailwindThemeBytes(document), QByteArray("@theme {\n"
                                                          "  --color-brand-blue-500: #3366ff;\n"
                                                          "  --color-brand-blue-color: #000000;\n"
                                                          "  --color-brand-blue-500-2: #102030;\n"
                                                          "  --color-ink: #010101;\n"
                                                          "}\n"));
    }

    void reads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PaletteDocument>("expected");
        QTest::addColumn<int>("converted");
        QTest::addColumn<int>("otherSkipped");
        QTest::addColumn<int>("unresolved");
        // Only --color- properties in an @theme block outside comments are taken, so the commented
        // block and the .btn rule add nothing. A name ending in a step splits at it: brand-50
        // gives brand and 50, light-blue-500 gives light-blue and 500, while white goes to the
        // unnamed palette.
        QTest::newRow("a theme in a style sheet")
            << QByteArray("@import \"tailwindcss\";\n/* @theme { --color-no: #fff; } */\n"
                          "@theme inline {\n"
                          "  --font-display: \"Satoshi\", sans-serif;\n"
                          "  --color-brand-50: #f0f4ff;\n"
                          "  --color-brand-500: rgb(51 102 255);\n"
                          "  --color-light-blue-500: hsl(200 100% 50%);\n"
                          "  --color-white: #fff;\n"
                          "  --color-mint-500: oklch(0.72 0.11 178);\n"
                          "  --color-ref: var(--color-brand-500);\n"
                          "  --color-*: initial;\n"
                          "}\n.btn { color: red; }\n")
            << PaletteDocument{{{"brand", {{"50", rgbOf(0xF0F4FF)}, {"500", rgbOf(0x3366FF)}}},
                                {"light-blue", {{"500", rgbOf(0x00AAFF)}}},
                                {"", {{"white", rgbOf(0xFFFFFF)}}},
                                // culori maps oklch(0.72 0.11 178) to #46bba5.
                                {"mint", {{"500", rgbOf(0x46BBA5)}}}}}
            << 1 << 2 << 1;
        // With no step number the first word names the palette: autumn-body-text gives autumn and
        // body-text, and both blocks add to the one palette. The first declaration ends at the
        // brace without a semicolon.
        QTest::newRow("two blocks, names by their first word")
            << QByteArray("@theme { --color-autumn-body-text: #000000 }\n"
                          "@theme { --color-autumn-header: #111111; }")
            << PaletteDocument{{{"autumn",
                                 {{"body-text", rgbOf(0x000000)}, {"header", rgbOf(0x111111)}}}}}
            << 0 << 0 << 0;
    }
    void reads() {
        QFETCH(QByteArray, bytes);
        QFETCH(PaletteDocument, expected);
        QFETCH(int, converted);
        QFETCH(int, otherSkipped);
        QFETCH(int, unresolved);
        const ImportedPalettes read = readTailwindTheme(bytes);
        QCOMPARE(read.document, expected);
        QCOMPARE(read.convertedCount, converted);
        QCOMPARE(read.otherTypesSkipped, otherSkipped);
        QCOMPARE(read.unresolvedSkipped, unresolved);
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("custom properties")
            << QByteArray(":root {\n  --a: #000;\n}\n")
            << "Tailwind CSS theme, line 1: the style sheet holds no @theme block (CSS custom "
               "properties files are not read)";
        QTest::newRow("not closed") << QByteArray("\n@theme {\n --color-a: #000;")
                                    << "Tailwind CSS theme, line 2: the @theme block is not closed";
        QTest::newRow("no color") << QByteArray("@theme {\n\n --color-a: blue-ish;\n}")
                                  << "Tailwind CSS theme, line 3: the value of --color-a is no "
                                     "color";
    }
    void refuses() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QCOMPARE(errorOf([&] { readTailwindTheme(bytes); }), message);
    }
};

QTEST_GUILESS_MAIN(TestTailwindTheme)
#include "test_tailwindtheme.moc"
