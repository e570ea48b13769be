/*
 * Checks the design-tokens writers and readers against stored fixtures, round trips and
 * hand-written JSON. The writers turn a PaletteDocument into bytes, with color values either as
 * objects or as hex strings. readDesignTokens or readDesignTokenFiles turns bytes back into an
 * ImportedPalettes, whose document is compared along with its counters for converted colors,
 * skipped tokens, unresolved references and dropped alpha. Each data function builds rows with
 * addColumn and newRow, and the matching slot fetches the columns by name with QFETCH, so names
 * and types must agree between the two.
 */
#include "ExchangeFixtures.h"
#include "TestFiles.h"
#include "exchange/DesignTokens.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace huevane;

// Registers PaletteDocument with Qt's meta-type system so it can be a table column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(huevane::PaletteDocument)

class TestDesignTokens : public QObject {
    Q_OBJECT

private slots:
    // Crosses the two fixture palettes with the two output forms, giving four rows, each naming
    // the exact bytes expected.
    void writesFixtures_data() {
        QTest::addColumn<NamedPalette>("palette");
        QTest::addColumn<bool>("hexStrings");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("palette row") << fixtureRowPalette() << false << "row.tokens.json";
        QTest::newRow("default scheme") << fixtureSchemePalette() << false << "scheme.tokens.json";
        QTest::newRow("palette row, hex strings")
            << fixtureRowPalette() << true << "row-hex.tokens.json";
        QTest::newRow("default scheme, hex strings")
            << fixtureSchemePalette() << true << "scheme-hex.tokens.json";
    }
    void writesFixtures() {
        QFETCH(NamedPalette, palette);
        QFETCH(bool, hexStrings);
        QFETCH(QString, fixture);
        // The output must equal the stored fixture byte for byte, so any change in the writer's
        // spacing, key order or number format fails here.
        QCOMPARE(hexStrings ? designTokensHexBytes({{palette}}) : designTokensBytes({{palette}}),
                 exchangeFixture(fixture));
        // Both forms read back the same, with nothing converted.
        const ImportedPalettes read = readDesignTokens(exchangeFixture(fixture));
        QCOMPARE(read.document, PaletteDocument{{palette}});
        QCOMPARE(read.convertedCount, 0);
    }

    // The current form: components 0..1 beside the hex code, alpha 1.
    void objectValues() {
        // Writes group p with one token c, then digs through the generic JSON to that token's
        // $value object. Green 0x80 is 128, and 128 / 255 = 0.50196, which the writer puts down as
        // 0.502.
        const QJsonObject value =
            QJsonDocument::fromJson(designTokensBytes({{{"p", {{"c", rgbOf(0xFF8000)}}}}}))
                .object()["p"]
                .toObject()["c"]
                .toObject()["$value"]
                .toObject();
        QCOMPARE(value["colorSpace"].toString(), QStringLiteral("srgb"));
        QCOMPARE(value["components"].toArray(), (QJsonArray{1, 0.502, 0}));
        QCOMPARE(value["alpha"].toDouble(), 1.0);
        QCOMPARE(value["hex"].toString(), QStringLiteral("#ff8000"));
    }

    // roundTripDocument comes from the shared fixtures; written in the object form and read back,
    // it must be equal, with nothing counted as converted.
    void roundTrip() {
        const PaletteDocument document = roundTripDocument();
        const ImportedPalettes read = readDesignTokens(designTokensBytes(document));
        QCOMPARE(read.document, document);
        QCOMPARE(read.convertedCount, 0);
    }

    void hostileNamesAreMadeValid() {
        // Names that cannot stand as token names: a leading $, a dot, braces, a quote, a backslash
        // and a line break, a repeated color name, a repeated group name and an empty group name.
        const PaletteDocument document{{{"$x.y",
                                         {{"{a}", rgbOf(0x010101)},
                                          {"{a}", rgbOf(0x020202)},
                                          {"$$", rgbOf(0x030303)},
                                          {"q\"\\\n", rgbOf(0x040404)}}},
                                        {"$x.y", {{"b", rgbOf(0x050505)}}},
                                        {"", {{"c", rgbOf(0x060606)}}}}};
        const QByteArray bytes = designTokensBytes(document);
        // Qt's own reader, apart from ours, accepts the text and sees three groups.
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
        // A parse error here would mean the writer put out text that is not valid JSON.
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject root = json.object();
        // QJsonObject lists its keys sorted, not in file order. The keys show the renaming: $x.y
        // loses its $ and its dot becomes a dash, the second $x.y gets the suffix 2, and the empty
        // name becomes palette.
        QCOMPARE(root.keys(), (QStringList{"palette", "x-y", "x-y 2"}));
        const QJsonObject first = root["x-y"].toObject();
        // Braces become dashes, the repeated {a} gets the suffix 2, $$ becomes color, and the name
        // with a quote, backslash and line break is kept, escaped only in the JSON text.
        QCOMPARE(first.keys(), (QStringList{"-a-", "-a- 2", "color", "q\"\\\n"}));
        // The suffix goes to the second of the two colors, the one holding 0x020202, so renaming
        // keeps their order.
        QCOMPARE(first["-a- 2"].toObject()["$value"].toObject()["hex"].toString(),
                 QStringLiteral("#020202"));
        QCOMPARE(first["-a- 2"].toObject()["$type"].toString(), QStringLiteral("color"));
        // Ours reads it back, in order, with the names made valid.
        const PaletteDocument read = readDesignTokens(bytes).document;
        QCOMPARE(read.palettes.size(), 3);
        // Unlike QJsonObject, our reader keeps the file's order, so the group from the empty name
        // comes last.
        QCOMPARE(read.palettes[0].name, QStringLiteral("x-y"));
        QCOMPARE(read.palettes[0].colors[1], (NamedColor{"-a- 2", rgbOf(0x020202)}));
        QCOMPARE(read.palettes[2].name, QStringLiteral("palette"));
    }

    void reads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PaletteDocument>("expected");
        QTest::addColumn<int>("converted");
        // brand sets $type color once and its tokens inherit it, including one nested in shades,
        // whose path is joined with a dot into shades.light. The dimension tokens and $schema are
        // left out, and space, holding no color, gives no palette.
        QTest::newRow("nested groups and inherited type")
            << QByteArray("{\"$schema\": \"x\", \"brand\": {\"$type\": \"color\",\n"
                          "                 \"primary\": {\"$value\": \"#ff0000\"},\n"
                          "                 \"shades\": {\"light\": {\"$value\": \"#ffcccc\"}, "
                          "\"size\": {\"$type\": \"dimension\", \"$value\": \"4px\"}}},\n"
                          "               \"space\": {\"small\": {\"$type\": \"dimension\", "
                          "\"$value\": \"2px\"}}}")
            << PaletteDocument{{{"brand",
                                 {{"primary", rgbOf(0xFF0000)},
                                  {"shades.light", rgbOf(0xFFCCCC)}}}}}
            << 0;
        // theme.alert has no $type of its own and becomes a color through its reference;
        // theme.again reaches base.red through a chain of two references.
        QTest::newRow("references")
            << QByteArray("{\"base\": {\"red\": {\"$type\": \"color\", \"$value\": \"#c00000\"}},\n"
                          "               \"theme\": {\"alert\": {\"$value\": \"{base.red}\"}, "
                          "\"again\": {\"$type\": \"color\", \"$value\": \"{theme.alert}\"}}}")
            << PaletteDocument{{{"base", {{"red", rgbOf(0xC00000)}}},
                                {"theme",
                                 {{"alert", rgbOf(0xC00000)}, {"again", rgbOf(0xC00000)}}}}}
            << 0;
        // a is an srgb object whose components 1, 0.4, 0 give 255, 102, 0, that is 0xFF6600. b is
        // in display-p3 with a hex code beside it, and c carries an alpha byte the expected
        // document does not keep; the row expects one color counted as converted.
        QTest::newRow("object values and alpha")
            << QByteArray("{\"g\": {\"$type\": \"color\",\n"
                          "                 \"a\": {\"$value\": {\"colorSpace\": \"srgb\", "
                          "\"components\": [1, 0.4, 0]}},\n"
                          "                 \"b\": {\"$value\": {\"colorSpace\": \"display-p3\", "
                          "\"components\": [1, 0, 0], \"hex\": \"#ff0000\"}},\n"
                          "                 \"c\": {\"$value\": \"#33669980\"}}}")
            << PaletteDocument{{{"g",
                                 {{"a", rgbOf(0xFF6600)},
                                  {"b", rgbOf(0xFF0000)},
                                  {"c", rgbOf(0x336699)}}}}}
            << 1;
        // A token directly at the root lands in a palette with an empty name, and the empty group
        // g adds no palette.
        QTest::newRow("top-level tokens")
            << QByteArray("{\"ink\": {\"$type\": \"color\", \"$value\": \"#000000\"}, \"g\": {}}")
            << PaletteDocument{{{"", {{"ink", rgbOf(0x000000)}}}}} << 0;
        // An empty object is an empty document, not an error; a file of only whitespace is refused
        // instead, as test_importerrors checks.
        QTest::newRow("empty object") << QByteArray("{}") << PaletteDocument{} << 0;
    }
    // What is passed over is counted, never silent; colors with alpha are
    // imported without it and named.
    void notesWhatItPassesOver_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PaletteDocument>("expected");
        QTest::addColumn<int>("otherTypes");
        QTest::addColumn<int>("unresolved");
        QTest::addColumn<QStringList>("alpha");
        // The shadow, dimension and typography tokens in s make three tokens of other types; their
        // references into x point nowhere, yet none is counted as unresolved.
        QTest::newRow("other types referring out of the file")
            << QByteArray("{\"g\": {\"$type\": \"color\", \"a\": {\"$value\": \"#010203\"}},\n"
                          " \"s\": {\"sh\": {\"$type\": \"shadow\", \"$value\": {\"color\": "
                          "\"{x.y}\"}},\n"
                          " \"d\": {\"$type\": \"dimension\", \"$value\": \"{x.z}\"},\n"
                          " \"t\": {\"$type\": \"typography\", \"$value\": {\"fontSize\": "
                          "\"{x.w}\"}}}}")
            << PaletteDocument{{{"g", {{"a", rgbOf(0x010203)}}}}} << 3 << 0 << QStringList();
        // b names a missing token and c and d refer to each other, so all three go unresolved;
        // with the color a beside them they are counted and skipped, and the file is still read.
        QTest::newRow("unresolved beside colors")
            << QByteArray("{\"g\": {\"$type\": \"color\", \"a\": {\"$value\": \"#000000\"},\n"
                          " \"b\": {\"$value\": \"{nowhere.x}\"}, \"c\": {\"$value\": "
                          "\"{g.d}\"}, \"d\": {\"$value\": \"{g.c}\"}}}")
            << PaletteDocument{{{"g", {{"a", rgbOf(0x000000)}}}}} << 0 << 3 << QStringList();
        // Alpha from each notation is dropped and listed with its token path: rgba's 0.10 as 0.1,
        // the object's 0.5, and hsl's 40% as 0.4; an alpha of exactly 1 is not listed. For the hsl
        // color, lightness 25% at full saturation gives green 0.5 × 255 = 127.5, expected as 0x80.
        QTest::newRow("alpha")
            << QByteArray("{\"g\": {\"$type\": \"color\",\n"
                          " \"shadow\": {\"$value\": \"rgba(0,0,0,0.10)\"},\n"
                          " \"veil\": {\"$value\": {\"colorSpace\": \"srgb\", \"components\": "
                          "[1, 1, 1], \"alpha\": 0.5}},\n"
                          " \"solid\": {\"$value\": {\"colorSpace\": \"srgb\", \"components\": "
                          "[0, 0, 1], \"alpha\": 1}},\n"
                          " \"short\": {\"$value\": \"#fff\"},\n"
                          " \"hsl\": {\"$value\": \"hsl(120 100% 25% / 40%)\"}}}")
            << PaletteDocument{{{"g",
                                 {{"shadow", rgbOf(0x000000)},
                                  {"veil", rgbOf(0xFFFFFF)},
                                  {"solid", rgbOf(0x0000FF)},
                                  {"short", rgbOf(0xFFFFFF)},
                                  {"hsl", rgbOf(0x008000)}}}}}
            << 0 << 0 << QStringList{"g.shadow 0.1", "g.veil 0.5", "g.hsl 0.4"};
        // The form without $ signs: value and type, comment members passed over, a gray as an
        // rgb() string with no type, and a color as an object of r, g, b (146, 153, 162 give
        // 0x9299A2). The reference ending in .value resolves to base.red, and the untyped 4px size
        // is the one token of another type.
        QTest::newRow("older value and type form")
            << QByteArray("{\"color\": {\"comment\": \"brand\",\n"
                          " \"base\": {\"red\": {\"value\": \"#ff0000\", \"type\": \"color\"},\n"
                          "   \"gray\": {\"value\": \"rgb(128, 128, 128)\", \"comment\": \"x\"},\n"
                          "   \"medium\": {\"value\": {\"r\": 146, \"g\": 153, \"b\": 162}, "
                          "\"type\": \"color\"},\n"
                          "   \"size\": {\"value\": \"4px\"}},\n"
                          " \"alias\": {\"value\": \"{color.base.red.value}\"}}}")
            << PaletteDocument{{{"color",
                                 {{"base.red", rgbOf(0xFF0000)},
                                  {"base.gray", rgbOf(0x808080)},
                                  {"base.medium", rgbOf(0x9299A2)},
                                  {"alias", rgbOf(0xFF0000)}}}}}
            << 1 << 0 << QStringList();
    }
    void notesWhatItPassesOver() {
        QFETCH(QByteArray, bytes);
        QFETCH(PaletteDocument, expected);
        QFETCH(int, otherTypes);
        QFETCH(int, unresolved);
        QFETCH(QStringList, alpha);
        const ImportedPalettes read = readDesignTokens(bytes);
        QCOMPARE(read.document, expected);
        QCOMPARE(read.otherTypesSkipped, otherTypes);
        QCOMPARE(read.unresolvedSkipped, unresolved);
        QCOMPARE(read.alphaDropped, alpha);
    }

    // Files read together resolve references across each other; a fault
    // names the file it is in.
    void readsFilesTogether() {
        const QByteArray base =
            "{\"base\": {\"$type\": \"color\", \"red\": {\"$value\": \"#c00000\"}}}";
        const QByteArray theme = "{\"theme\": {\"alert\": {\"$type\": \"color\", \"$value\": "
                                 "\"{base.red}\"}}}";
        qsizetype failed = -1;
        // The theme comes first, yet its reference into the later file resolves, and the palettes
        // come out in the order the files were passed.
        const ImportedPalettes read = readDesignTokenFiles({theme, base}, failed);
        QCOMPARE(read.document, (PaletteDocument{{{"theme", {{"alert", rgbOf(0xC00000)}}},
                                                  {"base", {{"red", rgbOf(0xC00000)}}}}}));
        QCOMPARE(read.unresolvedSkipped, 0);
        // Alone, the theme's only color names a token that is not there.
        QCOMPARE(errorOf([&] { readDesignTokens(theme); }),
                 QString("Design tokens, line 1: the reference {base.red} names no token"));
        // The second file parses as JSON but is refused, so the error text is not empty.
        QVERIFY(!errorOf([&] { readDesignTokenFiles({base, "{\n\"x\": 1}"}, failed); }).isEmpty());
        // failed was -1 before; it now holds the zero-based index of the refused file, the second.
        QCOMPARE(failed, 1);
    }

    // Skip counters are not checked here; notesWhatItPassesOver covers them.
    void reads() {
        QFETCH(QByteArray, bytes);
        QFETCH(PaletteDocument, expected);
        QFETCH(int, converted);
        const ImportedPalettes read = readDesignTokens(bytes);
        QCOMPARE(read.document, expected);
        QCOMPARE(read.convertedCount, converted);
    }
};

// Expands to a main that runs every private slot without a GUI application; the .moc include
// supplies what moc generates for a Q_OBJECT class declared in a source file.
QTEST_GUILESS_MAIN(TestDesignTokens)
#include "test_designtokens.moc"
