/*
 * Checks that colorScale names every level of a scale and carries the same colors that stepScale
 * or materialTones give directly, for four input colors and both kinds. It also checks that scale
 * kinds round-trip through their command words. generated() rebuilds the expected colors from the
 * raw generators, so the test holds no fixed color values.
 */
#include "colorspace/HexCode.h"
#include "generate/ColorScales.h"
#include "generate/MaterialTones.h"
#include "generate/StepScale.h"

#include <QTest>

using namespace huevane;

Q_DECLARE_METATYPE(huevane::ScaleKind)

namespace {

Rgb8 rgb(const QString& code) {
    return *rgbFromHex(code);
}

// The generator's colors of that kind, in its own order.
QList<Rgb8> generated(Rgb8 color, ScaleKind kind) {
    // Copies either generator's output into one QList, so it compares directly with the colors
    // pulled out of colorScale.
    QList<Rgb8> colors;
    if (kind == ScaleKind::Steps)
        for (Rgb8 step : stepScale(color))
            colors << step;
    else
        for (Rgb8 tone : materialTones(color))
            colors << tone;
    return colors;
}

} // namespace

class TestColorScales : public QObject {
    Q_OBJECT
private slots:
    // Each step is named by its level and holds the generator's color for it.
    void scaleNamesEachStep_data() {
        QTest::addColumn<ScaleKind>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("names");
        // The names are space-separated so each row's expected list comes from one split: eleven
        // step levels against thirteen tone levels.
        const QString steps = "50 100 200 300 400 500 600 700 800 900 950";
        const QString tones = "0 10 20 30 40 50 60 70 80 90 95 99 100";
        // Every color gets the same expected names, so a level's name must not depend on the input
        // color.
        for (const char* code : {"3366FF", "E54C00", "808080", "000000"}) {
            QTest::addRow("steps of %s", code) << ScaleKind::Steps << code << steps;
            QTest::addRow("tones of %s", code) << ScaleKind::MaterialTones << code << tones;
        }
    }
    void scaleNamesEachStep() {
        QFETCH(ScaleKind, kind);
        QFETCH(QString, code);
        QFETCH(QString, names);
        const QList<ScaleStep> scale = colorScale(rgb(code), kind);
        QStringList scaleNames;
        QList<Rgb8> colors;
        for (const ScaleStep& step : scale) {
            scaleNames << step.name;
            colors << step.color;
        }
        // Names are checked twice, once as carried in the scale and once as scaleStepNames reports
        // them for the kind alone, so the two sources must agree.
        QCOMPARE(scaleNames, names.split(' '));
        QCOMPARE(scaleStepNames(kind), names.split(' '));
        // The order matters: the scale must list the generator's colors in the generator's own
        // order.
        QVERIFY(colors == generated(rgb(code), kind));
    }

    void kindsByTheirCommandWords() {
        for (ScaleKind kind : scaleKinds)
            QCOMPARE(scaleKindOfKey(scaleKindKey(kind)), kind);
        QCOMPARE(scaleKindKey(ScaleKind::Steps), QString("steps"));
        QCOMPARE(scaleKindKey(ScaleKind::MaterialTones), QString("material"));
        // Lookup is exact: a capitalised key, another word, an empty string and a key with a
        // trailing space all give no kind.
        for (const char* other : {"", "Steps", "tones", "material "})
            QVERIFY(!scaleKindOfKey(QString(other)));
    }
};

QTEST_GUILESS_MAIN(TestColorScales)
#include "test_colorscales.moc"
