#include "accessibility/SchemeContrast.h"
#include "colorspace/HexCode.h"
#include "generate/Generation.h"

#include <QTest>
#include <QtMath>
#include <cmath>
#include <random>

using namespace huevane;

namespace {

constexpr Rgb8 black{0, 0, 0};
constexpr Rgb8 white{255, 255, 255};

// The random cases: how many seeds each rule and level runs, how often a role is
// locked, and how far a seed lies from the one it is compared with.
constexpr int seedsPerRow = 1000;
constexpr double lockChance = 0.3;
constexpr std::uint64_t otherSeedDistance = 1'000'003;

// How far a role's hue may lie from its harmony hue: the harmony's own wander of 6
// degrees, plus the turn of CSS Color 4 gamut mapping, which may end on a clipped color
// up to 0.02 away in OKLab (0.003 more for rounding to bytes), seen from the grays.
constexpr double hueWander = 6.0;
constexpr double mappingReach = 0.023;
constexpr double vividChroma = 0.06;

double hueTolerance(double chroma) {
    return hueWander + qRadiansToDegrees(std::asin(std::min(1.0, mappingReach / chroma)));
}

bool reads(Rgb8 text, Rgb8 background, double minimum) {
    return meetsRatio(contrastRatio(text, background), minimum);
}

QString codesOf(const RoleColors& colors) {
    QStringList codes;
    for (const Rgb8 color : colors)
        codes << hexCode(color);
    return codes.join(u' ');
}

QString locksOf(const RoleLocks& locks) {
    QStringList codes;
    for (int role = 0; role < roleCount; ++role)
        if (locks[role])
            codes << QLatin1String(previewRoles[role].name) + u'=' + hexCode(*locks[role]);
    return codes.join(u' ');
}

// The test's own draws, apart from the generator's.
struct CaseDraws {
    std::mt19937_64 engine;

    double unit() { return double(engine() >> 11) / 9007199254740992.0; }
    Rgb8 color() {
        const std::uint64_t bits = engine();
        return {std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16)};
    }
};

// Whether any background luminance lets both texts reach the minimum: the ratio
// depends on luminance alone, so a fine sweep of it stands for every color.
bool anyGroundForBoth(Rgb8 first, Rgb8 second, double minimum) {
    const auto ratio = [](double a, double b) {
        return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    };
    const double firstLuminance = relativeLuminance(first);
    const double secondLuminance = relativeLuminance(second);
    constexpr int sweep = 100'000;
    for (int k = 0; k <= sweep; ++k) {
        const double ground = double(k) / sweep;
        if (meetsRatio(ratio(firstLuminance, ground), minimum) &&
            meetsRatio(ratio(secondLuminance, ground), minimum))
            return true;
    }
    return false;
}

// Checks a refusal against the locks alone: the roles it names are locked as it says,
// and neither black nor white (the two colors of most contrast against anything)
// gets the pair there.
void verifyRefusal(const GenerationRefusal& refusal, const RoleLocks& locks, double minimum) {
    QVERIFY(refusal.pair >= 0 && refusal.pair < contrastPairCount);
    const ContrastPair& pair = contrastPairs[refusal.pair];
    const std::optional<Rgb8> text = locks[pair.textIndex];
    const std::optional<Rgb8> background = locks[pair.backgroundIndex];
    switch (refusal.reason) {
    case RefusalReason::LockedPairBelow:
        QVERIFY(text && background);
        QVERIFY(!reads(*text, *background, minimum));
        break;
    case RefusalReason::NoTextForBackground:
        QVERIFY(background && !text);
        QVERIFY(!reads(black, *background, minimum));
        QVERIFY(!reads(white, *background, minimum));
        break;
    case RefusalReason::NoBackgroundForText:
        QVERIFY(text && !background);
        QVERIFY(!reads(*text, black, minimum));
        QVERIFY(!reads(*text, white, minimum));
        break;
    case RefusalReason::NoBackgroundForBoth: {
        QVERIFY(refusal.otherPair >= 0 && refusal.otherPair < contrastPairCount);
        const ContrastPair& other = contrastPairs[refusal.otherPair];
        QCOMPARE(other.backgroundIndex, pair.backgroundIndex);
        const std::optional<Rgb8> otherText = locks[other.textIndex];
        QVERIFY(text && otherText && !background);
        QVERIFY(!anyGroundForBoth(*text, *otherText, minimum));
        break;
    }
    }
}

double hueDistance(double a, double b) {
    return std::abs(std::remainder(a - b, 360.0));
}

RoleLocks locksOf(std::initializer_list<std::pair<const char*, const char*>> codes) {
    RoleLocks locks{};
    for (const auto& [role, code] : codes)
        locks[roleIndex(role)] = rgbFromHex(QString::fromLatin1(code));
    return locks;
}

} // namespace

Q_DECLARE_METATYPE(HarmonyRule)
Q_DECLARE_METATYPE(RefusalReason)
Q_DECLARE_METATYPE(RoleLocks)

class TestGeneration : public QObject {
    Q_OBJECT

private slots:
    void looksFollowTheRoleTable() {
        for (int role = 0; role < roleCount; ++role)
            QCOMPARE(QLatin1String(roleLooks[role].role), QLatin1String(previewRoles[role].name));
    }

    // The groups hold every role once: a background and the texts of its pairs.
    void groupsCoverEveryRoleOnce() {
        std::array<int, roleCount> seen{};
        for (const ContrastGroup& group : contrastGroups()) {
            ++seen[group.background];
            for (int k = 0; k < group.pairCount; ++k) {
                const ContrastPair& pair = contrastPairs[group.pairs[k]];
                QCOMPARE(pair.backgroundIndex, group.background);
                QCOMPARE(group.texts[k], pair.textIndex);
                ++seen[pair.textIndex];
            }
        }
        for (int role = 0; role < roleCount; ++role)
            QVERIFY2(seen[role] == 1, previewRoles[role].name);
    }

    void ruleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<HarmonyRule>("rule");
        for (const HarmonyRuleRow& row : harmonyRules)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << true << row.rule;
        QTest::newRow("upper case")
            << "SPLIT-COMPLEMENTARY" << true << HarmonyRule::SplitComplementary;
        QTest::newRow("without its hyphen") << "splitcomplementary" << false << HarmonyRule::Any;
        QTest::newRow("another rule's name") << "square" << false << HarmonyRule::Any;
        QTest::newRow("empty") << "" << false << HarmonyRule::Any;
    }
    void ruleNames() {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(HarmonyRule, rule);
        const std::optional<HarmonyRule> read = harmonyRuleOf(name);
        QCOMPARE(read.has_value(), known);
        if (known) {
            QCOMPARE(*read, rule);
            QCOMPARE(harmonyRuleName(rule), name.toLower());
        }
    }

    // Random locks, some taken from another proposal (so pairs often fit) and some any
    // color at all (so pairs often do not), on random current colors: every proposal
    // passes every pair at the level and keeps its locks byte for byte, every refusal
    // holds against the locks alone, the same seed repeats its proposal and another
    // seed almost always gives another.
    void proposalsUnderRandomLocks_data() {
        QTest::addColumn<HarmonyRule>("rule");
        QTest::addColumn<double>("minimum");
        for (const HarmonyRuleRow& row : harmonyRules)
            for (const double minimum : {aaRatio, aaaRatio})
                QTest::addRow("%s at %g:1", row.name, minimum) << row.rule << minimum;
    }
    void proposalsUnderRandomLocks() {
        QFETCH(HarmonyRule, rule);
        QFETCH(double, minimum);
        CaseDraws draws{std::mt19937_64(std::uint64_t(rule) * 10 + std::uint64_t(minimum))};
        int proposals = 0;
        int compared = 0;
        int distinct = 0;
        for (std::uint64_t seed = 0; seed < seedsPerRow; ++seed) {
            GenerationRequest request;
            request.current = draws.color();
            request.rule = rule;
            request.minimumContrast = minimum;
            request.seed = seed;
            const bool locksFromAProposal = draws.unit() < 0.5;
            const GenerationResult source = generateScheme(
                {draws.color(), {}, HarmonyRule::Any, minimum, seed + otherSeedDistance * 2});
            for (int role = 0; role < roleCount; ++role) {
                const Rgb8 anyColor = draws.color();
                if (draws.unit() < lockChance)
                    request.locks[role] =
                        locksFromAProposal ? std::get<RoleColors>(source)[role] : anyColor;
            }
            const QByteArray where = QStringLiteral("seed %1, current %2, locks %3")
                                         .arg(seed)
                                         .arg(hexCode(request.current), locksOf(request.locks))
                                         .toLatin1();

            const GenerationResult result = generateScheme(request);
            if (const auto* refusal = std::get_if<GenerationRefusal>(&result)) {
                verifyRefusal(*refusal, request.locks, minimum);
                if (QTest::currentTestFailed())
                    QFAIL(where.constData());
                continue;
            }
            ++proposals;
            const RoleColors& colors = std::get<RoleColors>(result);
            for (const ContrastPair& pair : contrastPairs)
                QVERIFY2(reads(colors[pair.textIndex], colors[pair.backgroundIndex], minimum),
                         qPrintable(QString::fromLatin1(pair.label) + u' ' + codesOf(colors) +
                                    u' ' + where));
            for (int role = 0; role < roleCount; ++role)
                if (request.locks[role])
                    QVERIFY2(colors[role] == *request.locks[role], where.constData());

            const GenerationResult again = generateScheme(request);
            QVERIFY2(std::holds_alternative<RoleColors>(again), where.constData());
            QCOMPARE(codesOf(std::get<RoleColors>(again)), codesOf(colors));

            GenerationRequest other = request;
            other.seed = seed + otherSeedDistance;
            const GenerationResult otherResult = generateScheme(other);
            if (const auto* otherColors = std::get_if<RoleColors>(&otherResult)) {
                ++compared;
                distinct += *otherColors != colors ? 1 : 0;
            }
        }
        // Without many proposals the checks above would have tried little.
        QVERIFY2(proposals >= seedsPerRow / 2, qPrintable(QString::number(proposals)));
        QVERIFY2(distinct >= 0.95 * compared,
                 qPrintable(QStringLiteral("%1 of %2 distinct").arg(distinct).arg(compared)));
    }

    // Without locks and from a vivid color, the vivid roles take the rule's hues, and
    // the key hue (the current color's) is among them.
    void huesFollowTheRule_data() {
        QTest::addColumn<HarmonyRule>("rule");
        for (const HarmonyRuleRow& row : harmonyRules)
            if (row.rule != HarmonyRule::Any)
                QTest::newRow(row.name) << row.rule;
    }
    void huesFollowTheRule() {
        QFETCH(HarmonyRule, rule);
        const Rgb8 current{0x33, 0x66, 0xFF};
        const double keyHue = toOklch(current).hue;
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            const GenerationResult result = generateScheme({current, {}, rule, aaRatio, seed});
            const RoleColors& colors = std::get<RoleColors>(result);
            for (int role = 0; role < roleCount; ++role) {
                const Oklch color = toOklch(colors[role]);
                if (color.chroma < vividChroma)
                    continue;
                double nearest = 360;
                for (const double offset : harmonyOffsets(rule))
                    nearest = std::min(nearest, hueDistance(color.hue, keyHue + offset));
                QVERIFY2(nearest <= hueTolerance(color.chroma),
                         qPrintable(
                             QStringLiteral("seed %1 %2 %3 hue %4")
                                 .arg(seed)
                                 .arg(QLatin1String(previewRoles[role].name), hexCode(colors[role]))
                                 .arg(color.hue)));
            }
            // The table header carries the key hue.
            const Oklch header = toOklch(colors[roleIndex("TABLEHEADER0")]);
            QVERIFY(hueDistance(header.hue, keyHue) <= hueTolerance(header.chroma));
        }
    }

    // A locked page background makes the scheme light or dark: its text and the table
    // body's texts take the other side.
    void lockedPageSetsLightOrDark_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("light");
        QTest::newRow("cream") << "FFF8E7" << true;
        QTest::newRow("white") << "FFFFFF" << true;
        QTest::newRow("mid gray that reads black better") << "808080" << true;
        QTest::newRow("navy") << "101828" << false;
        QTest::newRow("black") << "000000" << false;
    }
    void lockedPageSetsLightOrDark() {
        QFETCH(QString, page);
        QFETCH(bool, light);
        const RoleLocks locks = locksOf({{"BODY0", qPrintable(page)}});
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            const RoleColors colors = std::get<RoleColors>(
                generateScheme({{0xE5, 0x4C, 0x00}, locks, HarmonyRule::Any, aaRatio, seed}));
            for (const ContrastPair& pair : contrastPairs) {
                if (pair.backgroundIndex != roleIndex("BODY0") &&
                    pair.backgroundIndex != roleIndex("TABLEBODY0"))
                    continue;
                const double text = relativeLuminance(colors[pair.textIndex]);
                const double ground = relativeLuminance(colors[pair.backgroundIndex]);
                QVERIFY2(light ? text < ground : text > ground,
                         qPrintable(QStringLiteral("seed %1 %2").arg(seed).arg(codesOf(colors))));
            }
        }
    }

    // Locks that leave a pair below the level are refused with the pair named; the
    // same locks at a level they allow give a proposal.
    void refusesUnreachableLocks_data() {
        QTest::addColumn<RoleLocks>("locks");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<RefusalReason>("reason");
        QTest::addColumn<QString>("words");
        QTest::newRow("a locked pair below 4.5:1")
            << locksOf({{"TABLEBODY0", "FFFFFF"}, {"TABLEBODYCAPTION0", "AAAAAA"}}) << aaRatio
            << RefusalReason::LockedPairBelow
            << "pair \"Caption\" (TABLEBODYCAPTION0 on TABLEBODY0): the locked TABLEBODYCAPTION0 "
               "AAAAAA on the locked TABLEBODY0 FFFFFF reads 2.32:1, below 4.5:1";
        QTest::newRow("a locked pair at 4.5:1 asked for 7:1")
            << locksOf({{"TABLEHEADER0", "1A5FB4"}, {"TABLEHEADERTEXT0", "FFFFFF"}}) << aaaRatio
            << RefusalReason::LockedPairBelow
            << "pair \"Table header\" (TABLEHEADERTEXT0 on TABLEHEADER0): the locked "
               "TABLEHEADERTEXT0 FFFFFF on the locked TABLEHEADER0 1A5FB4 reads 6.28:1, below 7:1";
        QTest::newRow("a mid gray link row at 7:1")
            << locksOf({{"TABLELINK0", "777777"}}) << aaaRatio << RefusalReason::NoTextForBackground
            << "pair \"Links\" (LINKTEXT0 on TABLELINK0): no text color reaches 7:1 on the locked "
               "TABLELINK0 777777 (black 4.68:1, white 4.47:1)";
        QTest::newRow("a mid gray heading at 7:1")
            << locksOf({{"HEADER0", "808080"}}) << aaaRatio << RefusalReason::NoBackgroundForText
            << "pair \"Header\" (HEADER0 on BODY0): no background color reaches 7:1 under the "
               "locked HEADER0 808080 (black 5.31:1, white 3.94:1)";
        QTest::newRow("a white caption and black body text at 7:1")
            << locksOf({{"TABLEBODYCAPTION0", "FFFFFF"}, {"TABLEBODYTEXT0", "000000"}}) << aaaRatio
            << RefusalReason::NoBackgroundForBoth
            << "pair \"Caption\" (TABLEBODYCAPTION0 on TABLEBODY0) and pair \"Body text\" "
               "(TABLEBODYTEXT0 on TABLEBODY0): no TABLEBODY0 lets both the locked "
               "TABLEBODYCAPTION0 FFFFFF and the locked TABLEBODYTEXT0 000000 reach 7:1";
    }
    void refusesUnreachableLocks() {
        QFETCH(RoleLocks, locks);
        QFETCH(double, minimum);
        QFETCH(RefusalReason, reason);
        QFETCH(QString, words);
        for (const HarmonyRuleRow& row : harmonyRules) {
            const GenerationResult result =
                generateScheme({{0x33, 0x66, 0xFF}, locks, row.rule, minimum, 7});
            const auto* refusal = std::get_if<GenerationRefusal>(&result);
            QVERIFY2(refusal, row.name);
            QCOMPARE(refusal->reason, reason);
            verifyRefusal(*refusal, locks, minimum);
            QCOMPARE(refusalText(*refusal, locks, minimum), words);
        }
        // Every refusal above is about a level: 4.5:1 is reached where the pair allows it.
        if (reason != RefusalReason::LockedPairBelow || minimum == aaaRatio) {
            const GenerationResult easier =
                generateScheme({{0x33, 0x66, 0xFF}, locks, HarmonyRule::Any, aaRatio, 7});
            QVERIFY(std::holds_alternative<RoleColors>(easier));
        }
    }

    // A white caption and black body text on one free table body leave only a narrow
    // band of grays near luminance 0.18 at 4.5:1; the proposal finds it.
    void findsTheBandBetweenTwoLockedTexts() {
        const RoleLocks locks =
            locksOf({{"TABLEBODYCAPTION0", "FFFFFF"}, {"TABLEBODYTEXT0", "000000"}});
        QVERIFY(anyGroundForBoth(white, black, aaRatio));
        for (std::uint64_t seed = 0; seed < 20; ++seed) {
            const GenerationResult result =
                generateScheme({{0x33, 0x66, 0xFF}, locks, HarmonyRule::Any, aaRatio, seed});
            const auto* colors = std::get_if<RoleColors>(&result);
            QVERIFY(colors);
            const Rgb8 ground = (*colors)[roleIndex("TABLEBODY0")];
            QVERIFY2(reads(white, ground, aaRatio) && reads(black, ground, aaRatio),
                     qPrintable(hexCode(ground)));
        }
    }
};

QTEST_GUILESS_MAIN(TestGeneration)
#include "test_generation.moc"
