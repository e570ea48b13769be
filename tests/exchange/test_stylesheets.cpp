/*
 * Checks the CSS and SCSS writers for a document of palettes and for a single scheme palette.
 * Fixture tests compare whole outputs. The other tests feed names meant to break the syntax and
 * check that each palette becomes exactly one rule or one set of variables, that identifiers stay
 * unique, and that every line fits a strict pattern.
 */
#include "ExchangeFixtures.h"
#include "exchange/CssProperties.h"
#include "exchange/ScssVariables.h"

#include <QRegularExpression>
#include <QTest>

using namespace huevane;

namespace {

// Every line of CSS written for palettes: a rule start, a custom property, a
// rule end or the blank line between rules.
const QRegularExpression cssLine(QStringLiteral(
    R"(^(|:root \{|\.[\p{Ll}\p{Lo}_][\p{Ll}\p{Lo}\p{Nd}_-]* \{|  --[\p{Ll}\p{Lo}\p{Nd}_-]+: #[0-9a-f]{6};|\})$)"));
// An SCSS line is blank or one variable holding a lowercase six-digit hex color; the name starts
// with a lowercase or other letter or an underscore, never a digit or hyphen.
const QRegularExpression
    scssLine(QStringLiteral(R"(^(|\$[\p{Ll}\p{Lo}_][\p{Ll}\p{Lo}\p{Nd}_-]*: #[0-9a-f]{6};)$)"));

// Drops only the empty piece after the final newline, so blank lines between rules stay but the
// end of the text adds no line.
QStringList linesOf(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestStyleSheets : public QObject {
    Q_OBJECT

private slots:
    void writesFixtures() {
        const NamedPalette row = fixtureRowPalette();
        const NamedPalette scheme = fixtureSchemePalette();
        // Palettes become one class rule each, a scheme one :root rule; the SCSS pair writes plain
        // variables.
        QCOMPARE(cssPalettesText({{row}}).toUtf8(), exchangeFixture("row.css"));
        QCOMPARE(cssSchemeText(scheme).toUtf8(), exchangeFixture("scheme.css"));
        QCOMPARE(scssPalettesText({{row}}).toUtf8(), exchangeFixture("row.scss"));
        QCOMPARE(scssSchemeText(scheme).toUtf8(), exchangeFixture("scheme.scss"));
    }

    // Each row gives the palette and color names and the class name and property they must become;
    // the same two identifiers also build the SCSS variable names.
    void hostileNames_data() {
        QTest::addColumn<QString>("paletteName");
        QTest::addColumn<QString>("colorName");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("property");
        QTest::newRow("rule injection") << "x}body{color:red"
                                        << "a;} b{c"
                                        << "x-body-color-red"
                                        << "a-b-c";
        // Comment markers, quotes and angle brackets are dropped, leaving only the words q and
        // style.
        QTest::newRow("comment and quotes") << "/* \"q\" */"
                                            << "</style>"
                                            << "q"
                                            << "style";
        // Names that leave nothing fall back to palette and color.
        QTest::newRow("empty") << ""
                               << ""
                               << "palette"
                               << "color";
        // A leading digit gets the fallback word as a prefix: palette-2024-spring and color-500.
        QTest::newRow("starts with a digit") << "2024 Spring"
                                             << "500"
                                             << "palette-2024-spring"
                                             << "color-500";
        QTest::newRow("only symbols") << "{}"
                                      << "--"
                                      << "palette"
                                      << "color";
        QTest::newRow("non-ASCII letters") << QStringLiteral("Осень Ü") << QStringLiteral("Рыжий")
                                           << QStringLiteral("осень-ü") << QStringLiteral("рыжий");
        // A CR LF pair becomes one hyphen, so c, CR LF, d gives c-d rather than c--d.
        QTest::newRow("line breaks") << "a\nb"
                                     << "c\r\nd"
                                     << "a-b"
                                     << "c-d";
    }
    void hostileNames() {
        QFETCH(QString, paletteName);
        QFETCH(QString, colorName);
        QFETCH(QString, className);
        QFETCH(QString, property);
        const PaletteDocument document{{{paletteName, {{colorName, rgbOf(0xFF0000)}}}}};

        const QString css = cssPalettesText(document);
        QCOMPARE(css, QStringLiteral(".%1 {\n  --%2: #ff0000;\n}\n").arg(className, property));
        const QString scheme = cssSchemeText(document.palettes[0]);
        QCOMPARE(scheme, QStringLiteral(":root {\n  --%1: #ff0000;\n}\n").arg(property));
        // SCSS has no rule to nest in, so class name and property are joined by a hyphen into one
        // variable.
        QCOMPARE(scssPalettesText(document),
                 QStringLiteral("$%1-%2: #ff0000;\n").arg(className, property));
        QCOMPARE(scssSchemeText(document.palettes[0]),
                 QStringLiteral("$%1: #ff0000;\n").arg(property));
    }

    // Eight palettes whose names clash once made into identifiers, two of them empty, each with
    // three colors whose names clash too.
    void manyHostilePalettesKeepOneRuleEach() {
        PaletteDocument document;
        const QStringList names = {
            "x}body{color:red", "x body color red", "X-Body-Color-Red", "", "", "}{", "a/*", "*/b"};
        for (const QString& name : names)
            document.palettes.append({name,
                                      {{"same", rgbOf(0x010203)},
                                       {"same", rgbOf(0x040506)},
                                       {"Same!", rgbOf(0x070809)}}});
        const QString css = cssPalettesText(document);
        // One opening and one closing brace per palette: no name smuggled in a brace of its own.
        QCOMPARE(css.count(u'{'), names.size());
        QCOMPARE(css.count(u'}'), names.size());
        QStringList classes;
        for (const QString& line : linesOf(css)) {
            QVERIFY2(cssLine.match(line).hasMatch(), qPrintable(line));
            if (line.startsWith(u'.'))
                classes << line;
        }
        QCOMPARE(classes.size(), names.size());
        // The set drops repeats, so equal sizes prove every class name is distinct.
        QCOMPARE(QSet<QString>(classes.begin(), classes.end()).size(), names.size());
        // The three colors of one palette get three different properties.
        QVERIFY(css.contains("  --same: #010203;\n  --same-2: #040506;\n  --same-3: #070809;\n"));
        // The three names that reduce to x-body-color-red take it, then -2 and -3, in document
        // order.
        QVERIFY(css.contains(".x-body-color-red {\n") && css.contains(".x-body-color-red-2 {\n") &&
                css.contains(".x-body-color-red-3 {\n"));

        const QString scss = scssPalettesText(document);
        QStringList variables;
        for (const QString& line : linesOf(scss)) {
            QVERIFY2(scssLine.match(line).hasMatch(), qPrintable(line));
            if (!line.isEmpty())
                variables << line.section(u':', 0, 0);
        }
        // Three colors for each of eight palettes give 24 variables, and the set check proves none
        // repeat.
        QCOMPARE(variables.size(), names.size() * 3);
        QCOMPARE(QSet<QString>(variables.begin(), variables.end()).size(), variables.size());
    }

    void prefixedVariablesStayUnique() {
        // "a" + "b-c" and "a-b" + "c" would both give $a-b-c.
        const PaletteDocument document{
            {{"a", {{"b c", rgbOf(0x000001)}}}, {"a b", {{"c", rgbOf(0x000002)}}}}};
        QCOMPARE(scssPalettesText(document),
                 QStringLiteral("$a-b-c: #000001;\n\n$a-b-c-2: #000002;\n"));
    }
};

QTEST_GUILESS_MAIN(TestStyleSheets)
#include "test_stylesheets.moc"
