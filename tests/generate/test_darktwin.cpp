/*
 * Tests darkTwin, which turns a light scheme's role colors into a dark set. twin_data supplies the
 * light schemes. twin checks that every contrast pair passes, that grays stay gray, that
 * backgrounds land on the mirrored HCT tone 100 minus the tone, and that hue holds where there is
 * chroma to show it. A second test shows that moved texts stop at the nearest passing tone. The
 * last two tests cover black and white trading places, and withDarkTwin on SchemeSets, including
 * the error for a light set with an empty code.
 */
#include "accessibility/SchemeContrast.h"
#include "colorspace/Hct.h"
#include "colorspace/HexCode.h"
#include "generate/DarkTwin.h"
#include "generate/MaterialScheme.h"
#include "support/Error.h"

#include <QTest>
#include <cmath>

using namespace huevane;

namespace {

// A role counts as text when any contrast pair uses it as its text; the tests treat every other
// role as a background that must sit exactly on its mirrored tone.
bool isTextRole(int index) {
    for (const ContrastPair& pair : contrastPairs) {
        if (pair.textIndex == index)
            return true;
    }
    return false;
}

// Every check in this file uses the one level, aaRatio, which the twin is held to.
bool passes(Rgb8 text, Rgb8 background) {
    return meetsRatio(contrastRatio(text, background), aaRatio);
}

} // namespace

class TestDarkTwin : public QObject {
    Q_OBJECT
private slots:
    // Light schemes in role order: BODY0, HEADER0, TABLEHEADER0, TABLELINK0, TABLEBODY0,
    // TABLEHEADERTEXT0, LINKTEXT0, TABLEBODYCAPTION0, TABLEBODYTEXT0.
    void twin_data() {
        QTest::addColumn<PreviewScheme>("light");
        // Builds a scheme from nine codes given in the role order listed above.
        const auto scheme = [](std::array<const char*, roleCount> codes) {
            PreviewScheme s;
            for (int i = 0; i < roleCount; ++i)
                s.codes[i] = QString::fromLatin1(codes[i]);
            return s;
        };
        QTest::newRow("the preview's own") << PreviewScheme::defaults();
        QTest::newRow("blue office") << scheme({"F5F8FC", "102A43", "1F5FAD", "D6E4F5", "FFFFFF",
                                                "FFFFFF", "0B3D75", "4A6A8C", "1B1B1B"});
        QTest::newRow("pale texts that fail once mirrored")
            << scheme({"FFFFFF", "707070", "FFE0B0", "E0F0FF", "F8F8F8", "8A6A20", "6A8AB0",
                       "909090", "777777"});
        QTest::newRow("saturated") << scheme({"FFFF00", "FF0000", "00FF00", "00FFFF", "FF00FF",
                                              "0000FF", "800080", "008000", "000080"});
        QTest::newRow("grays") << scheme({"EEEEEE", "222222", "888888", "CCCCCC", "FFFFFF",
                                          "000000", "444444", "666666", "111111"});
        // Converted through previewSchemeOf so that it enters the test the same way as the
        // hand-written rows.
        QTest::newRow("a Material light scheme")
            << previewSchemeOf(tonalSpotScheme({0x0B, 0x6E, 0x4F}, Brightness::Light, 0));
    }
    void twin() {
        QFETCH(PreviewScheme, light);
        // Dereferenced without a check, which relies on every row having a code for each role.
        const RoleColors colors = *roleColorsOf(light);
        const RoleColors dark = darkTwin(colors);

        // Every text pair reads at 4.5:1.
        for (const ContrastPair& pair : contrastPairs)
            QVERIFY2(passes(dark[pair.textIndex], dark[pair.backgroundIndex]),
                     qPrintable(QString::fromLatin1(pair.label)));

        for (int i = 0; i < roleCount; ++i) {
            const QString where = QString::fromLatin1(previewRoles[i].name) + u' ' +
                                  hexCode(colors[i]) + QStringLiteral(" -> ") + hexCode(dark[i]);
            const Hct before = toHct(colors[i]);
            const Hct after = toHct(dark[i]);
            // Grays must stay gray. The expected mirror below uses chroma 0 for them, so the
            // expected color is a gray too.
            if (isGray(colors[i]))
                QVERIFY2(isGray(dark[i]), qPrintable(where));
            // Backgrounds, and texts that passed once mirrored, sit at the mirrored tone.
            const Rgb8 mirrored = hctToRgb8(
                {before.hue, isGray(colors[i]) ? 0.0 : before.chroma, 100.0 - before.tone});
            if (!isTextRole(i)) {
                QCOMPARE(hexCode(dark[i]), hexCode(mirrored));
                QVERIFY2(std::abs(after.tone - (100.0 - before.tone)) < 0.5, qPrintable(where));
            }
            // Hue stays wherever the color keeps enough chroma to show one.
            if (before.chroma >= 10 && after.chroma >= 10)
                QVERIFY2(std::abs(std::remainder(after.hue - before.hue, 360.0)) < 2.0,
                         qPrintable(where));
        }
    }

    // A text that fails once mirrored moves to the nearest tone that passes: half a tone
    // nearer to the mirrored tone, on either side, fails.
    void movedTextIsTheNearestThatPasses_data() { twin_data(); }
    // For a text that fails, distance is how far the twin moved it from the mirrored tone. Tones
    // half a unit closer, on both sides, must fail against the same dark background. For example,
    // a mirrored tone of 40 moved to 52 gives a distance of 12, so tones 28.5 and 51.5 must both
    // fail.
    void movedTextIsTheNearestThatPasses() {
        QFETCH(PreviewScheme, light);
        const RoleColors colors = *roleColorsOf(light);
        const RoleColors dark = darkTwin(colors);
        for (const ContrastPair& pair : contrastPairs) {
            const Rgb8 original = colors[pair.textIndex];
            Hct text = toHct(original);
            // Chroma is zeroed for grays so the mirror matches the one twin expects for them.
            if (isGray(original))
                text.chroma = 0;
            const double mirroredTone = 100.0 - text.tone;
            const Rgb8 background = dark[pair.backgroundIndex];
            const Rgb8 mirrored = hctToRgb8({text.hue, text.chroma, mirroredTone});
            // A text that already passes once mirrored must be left exactly there.
            if (passes(mirrored, background)) {
                QCOMPARE(hexCode(dark[pair.textIndex]), hexCode(mirrored));
                continue;
            }
            const double distance = std::abs(toHct(dark[pair.textIndex]).tone - mirroredTone);
            for (const double side : {-1.0, 1.0}) {
                const double nearer = mirroredTone + side * (distance - 0.5);
                QVERIFY2(!passes(hctToRgb8({text.hue, text.chroma, nearer}), background),
                         qPrintable(QStringLiteral("%1: tone %2 passes")
                                        .arg(QLatin1String(pair.label))
                                        .arg(nearer)));
            }
        }
    }

    // Black and white trade places; the mirror of a mirror comes back within a byte or two.
    void blackAndWhiteTradePlaces() {
        // Every background is white and every text black.
        RoleColors light;
        light.fill({255, 255, 255});
        for (const ContrastPair& pair : contrastPairs)
            light[pair.textIndex] = {0, 0, 0};
        const RoleColors dark = darkTwin(light);
        for (int i = 0; i < roleCount; ++i)
            QCOMPARE(hexCode(dark[i]),
                     isTextRole(i) ? QStringLiteral("FFFFFF") : QStringLiteral("000000"));
        // Applied to its own output, the twin must restore this white and black scheme exactly.
        QCOMPARE(darkTwin(dark), light);
    }

    // The sets take the twin of their light set as their dark set and show it;
    // a light set with a role without a code is refused and gives no dark set.
    void setsTakeTheTwin() {
        SchemeSets sets;
        sets.light.codes[2] = QStringLiteral("1F5FAD");
        const SchemeSets twinned = withDarkTwin(sets);
        QCOMPARE(twinned.light, sets.light);
        QVERIFY(twinned.dark.has_value());
        QCOMPARE(*twinned.dark, previewSchemeOf(darkTwin(*roleColorsOf(sets.light))));
        QVERIFY(twinned.darkShown);

        // Emptying one role's code makes the light set unusable; withDarkTwin must then throw an
        // Error with this message instead of returning sets.
        sets.light.codes[4].clear();
        try {
            withDarkTwin(sets);
            QFAIL("a light set without a code was twinned");
        } catch (const Error& error) {
            QCOMPARE(error.message(),
                     QStringLiteral("The light scheme has a role without a color code"));
        }
    }
};

QTEST_GUILESS_MAIN(TestDarkTwin)
#include "test_darktwin.moc"
