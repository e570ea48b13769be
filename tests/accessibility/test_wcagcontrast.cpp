#include "accessibility/Apca.h"
#include "accessibility/SchemeContrast.h"
#include "accessibility/WcagContrast.h"
#include "pages/PreviewScheme.h"

#include <QTest>

using namespace huevane;

Q_DECLARE_METATYPE(huevane::ContrastGrade)

namespace {
Rgb8 rgb(const char* code) {
    return *rgbFromHex(QString::fromLatin1(code));
}

int roleIndex(const char* name) {
    for (int i = 0; i < roleCount; ++i)
        if (qstrcmp(previewRoles[i].name, name) == 0)
            return i;
    return -1;
}
} // namespace

class TestWcagContrast : public QObject {
    Q_OBJECT
private slots:
    void readsCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("upper") << "B33300" << true << 0xB3 << 0x33 << 0x00;
        QTest::newRow("lower") << "ffbe82" << true << 0xFF << 0xBE << 0x82;
        QTest::newRow("hash") << "#B33300" << true << 0xB3 << 0x33 << 0x00;
        QTest::newRow("five digits") << "B3330" << false << 0 << 0 << 0;
        QTest::newRow("seven digits") << "B333000" << false << 0 << 0 << 0;
        QTest::newRow("not hex") << "B3G300" << false << 0 << 0 << 0;
        QTest::newRow("blank inside") << "B3 300" << false << 0 << 0 << 0;
        QTest::newRow("empty") << "" << false << 0 << 0 << 0;
    }
    void readsCodes() {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        const std::optional<Rgb8> color = rgbFromHex(code);
        QCOMPARE(color.has_value(), valid);
        if (valid) {
            QCOMPARE(int(color->red), red);
            QCOMPARE(int(color->green), green);
            QCOMPARE(int(color->blue), blue);
            QCOMPARE(hexCode(*color), code.toUpper().remove(u'#'));
        }
    }

    // Luminances worked out by hand from the sRGB curve and the 0.2126/0.7152/0.0722 weights.
    void luminance_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("luminance");
        QTest::newRow("black") << "000000" << 0.0;
        QTest::newRow("white") << "FFFFFF" << 1.0;
        QTest::newRow("red") << "FF0000" << 0.2126;
        QTest::newRow("green") << "00FF00" << 0.7152;
        QTest::newRow("blue") << "0000FF" << 0.0722;
        // 10/255 = 0.0392 lies below 0.04045: the straight segment, 0.0392/12.92.
        QTest::newRow("below threshold") << "0A0A0A" << 0.0030353;
        QTest::newRow("B33300") << "B33300" << 0.1195136;
        QTest::newRow("FFBE82") << "FFBE82" << 0.5969862;
        QTest::newRow("E54C00") << "E54C00" << 0.2182690;
        QTest::newRow("FFD940") << "FFD940" << 0.7125587;
    }
    void luminance() {
        QFETCH(QString, code);
        QFETCH(double, luminance);
        QVERIFY(qAbs(relativeLuminance(*rgbFromHex(code)) - luminance) < 1e-6);
    }

    void ratio_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ContrastGrade>("grade");
        QTest::newRow("black on white") << "000000"
                                        << "FFFFFF"
                                        << "21.00:1" << ContrastGrade::AAA;
        QTest::newRow("white on black") << "FFFFFF"
                                        << "000000"
                                        << "21.00:1" << ContrastGrade::AAA;
        QTest::newRow("same color") << "3366FF"
                                    << "3366FF"
                                    << "1.00:1" << ContrastGrade::Fail;
        // 3.8167: rounding to the nearest would show 3.82.
        QTest::newRow("links") << "B33300"
                               << "FFBE82"
                               << "3.81:1" << ContrastGrade::Fail;
        QTest::newRow("table header") << "FFFFFF"
                                      << "E54C00"
                                      << "3.91:1" << ContrastGrade::Fail;
        QTest::newRow("caption") << "B33300"
                                 << "FFFFFF"
                                 << "6.19:1" << ContrastGrade::AA;
        QTest::newRow("header") << "000000"
                                << "FFD940"
                                << "15.25:1" << ContrastGrade::AAA;
        // 4.4781 and 4.5422: the two grays either side of AA on white.
        QTest::newRow("777777 just fails") << "777777"
                                           << "FFFFFF"
                                           << "4.47:1" << ContrastGrade::Fail;
        QTest::newRow("767676 just passes") << "767676"
                                            << "FFFFFF"
                                            << "4.54:1" << ContrastGrade::AA;
    }
    void ratio() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, text);
        QFETCH(ContrastGrade, grade);
        const double r = contrastRatio(*rgbFromHex(first), *rgbFromHex(second));
        QCOMPARE(ratioText(r), text);
        QCOMPARE(gradeOf(r), grade);
    }

    void shownRoundedDown_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ContrastGrade>("grade");
        QTest::addColumn<QString>("name");
        QTest::newRow("4.499") << 4.499 << "4.49:1" << ContrastGrade::Fail << "fail";
        QTest::newRow("4.4999999") << 4.4999999 << "4.49:1" << ContrastGrade::Fail << "fail";
        QTest::newRow("4.5") << 4.5 << "4.50:1" << ContrastGrade::AA << "AA";
        QTest::newRow("6.999") << 6.999 << "6.99:1" << ContrastGrade::AA << "AA";
        QTest::newRow("7") << 7.0 << "7.00:1" << ContrastGrade::AAA << "AAA";
        QTest::newRow("3.819") << 3.819 << "3.81:1" << ContrastGrade::Fail << "fail";
        QTest::newRow("10.05") << 10.05 << "10.05:1" << ContrastGrade::AAA << "AAA";
        QTest::newRow("1") << 1.0 << "1.00:1" << ContrastGrade::Fail << "fail";
    }
    void shownRoundedDown() {
        QFETCH(double, ratio);
        QFETCH(QString, text);
        QFETCH(ContrastGrade, grade);
        QFETCH(QString, name);
        QCOMPARE(ratioText(ratio), text);
        QCOMPARE(gradeOf(ratio), grade);
        QCOMPARE(gradeName(gradeOf(ratio)), name);
    }

    void pairsNameThePreviewRoles_data() {
        QTest::addColumn<int>("pair");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("textRole");
        QTest::addColumn<QString>("backgroundRole");
        QTest::newRow("header") << 0 << "Header"
                                << "HEADER0"
                                << "BODY0";
        QTest::newRow("table header") << 1 << "Table header"
                                      << "TABLEHEADERTEXT0"
                                      << "TABLEHEADER0";
        QTest::newRow("links") << 2 << "Links"
                               << "LINKTEXT0"
                               << "TABLELINK0";
        QTest::newRow("caption") << 3 << "Caption"
                                 << "TABLEBODYCAPTION0"
                                 << "TABLEBODY0";
        QTest::newRow("body text") << 4 << "Body text"
                                   << "TABLEBODYTEXT0"
                                   << "TABLEBODY0";
    }
    void pairsNameThePreviewRoles() {
        QFETCH(int, pair);
        QFETCH(QString, label);
        QFETCH(QString, textRole);
        QFETCH(QString, backgroundRole);
        const ContrastPair& p = contrastPairs[pair];
        QCOMPARE(QString::fromLatin1(p.label), label);
        QCOMPARE(QString::fromLatin1(p.textRole), textRole);
        QCOMPARE(QString::fromLatin1(p.backgroundRole), backgroundRole);
        // The indices must point at those roles in the preview's own role table.
        QCOMPARE(p.textIndex, roleIndex(p.textRole));
        QCOMPARE(p.backgroundIndex, roleIndex(p.backgroundRole));
    }

    void defaultScheme() {
        static_assert(schemeRoleCount == roleCount);
        const auto results = schemeContrasts(PreviewScheme::defaults().codes);
        const QStringList spoken = {
            "Header 15.25:1 passes AAA", "Table header 3.91:1 fails AA", "Links 3.81:1 fails AA",
            "Caption 6.19:1 passes AA",  "Body text 21.00:1 passes AAA",
        };
        for (int i = 0; i < contrastPairCount; ++i)
            QCOMPARE(spokenText(results[i]), spoken[i]);
        QCOMPARE(results[2].text, rgb("B33300"));
        QCOMPARE(results[2].background, rgb("FFBE82"));
    }

    void codesReadAsEverywhere_data() {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("spoken");
        const QString header = "Header 15.25:1 passes AAA";
        const QString tableHeader = "Table header 3.91:1 fails AA";
        const QString links = "Links 3.81:1 fails AA";
        const QString caption = "Caption 6.19:1 passes AA";
        const QString body = "Body text 21.00:1 passes AAA";
        QTest::newRow("text with hash")
            << "LINKTEXT0"
            << "#B33300" << QStringList{header, tableHeader, links, caption, body};
        QTest::newRow("text with blank")
            << "LINKTEXT0"
            << "B33300 " << QStringList{header, tableHeader, "Links no result", caption, body};
        QTest::newRow("empty background")
            << "TABLELINK0"
            << "" << QStringList{header, tableHeader, "Links no result", caption, body};
        QTest::newRow("shared background")
            << "TABLEBODY0"
            << "white"
            << QStringList{header, tableHeader, links, "Caption no result", "Body text no result"};
        QTest::newRow("short code")
            << "BODY0"
            << "FFD94" << QStringList{"Header no result", tableHeader, links, caption, body};
    }
    void codesReadAsEverywhere() {
        QFETCH(QString, role);
        QFETCH(QString, code);
        QFETCH(QStringList, spoken);
        PreviewScheme scheme = PreviewScheme::defaults();
        scheme.codes[roleIndex(role.toLatin1().constData())] = code;
        const auto results = schemeContrasts(scheme.codes);
        for (int i = 0; i < contrastPairCount; ++i) {
            QCOMPARE(spokenText(results[i]), spoken[i]);
            QCOMPARE(results[i].ratio.has_value(), !spoken[i].endsWith("no result"));
        }
    }

    void shownFiguresAndWordsOfALanguage() {
        const auto results = schemeContrasts(PreviewScheme::defaults().codes);
        const long linksLc = std::lround(apcaLc(rgb("B33300"), rgb("FFBE82")));
        QCOMPARE(shownFigures(results[2]), QString("3.81:1 fail Lc %1").arg(linksLc));
        QCOMPARE(shownFigures(results[4]).left(12), QString("21.00:1 AAA "));
        QCOMPARE(spokenLightnessContrast(results[2]), QString("APCA Lc %1").arg(linksLc));
        const ContrastWords russian{"не проходит AA", "проходит", "нет результата", "мало"};
        QCOMPARE(spokenText(results[2], russian), QString("Links 3.81:1 не проходит AA"));
        QCOMPARE(spokenText(results[3], russian), QString("Caption 6.19:1 проходит AA"));
        QVERIFY(shownFigures(results[1], russian).startsWith("3.91:1 мало Lc "));

        PreviewScheme broken = PreviewScheme::defaults();
        broken.codes[roleIndex("LINKTEXT0")] = "B3300";
        const auto withoutResult = schemeContrasts(broken.codes);
        QCOMPARE(shownFigures(withoutResult[2]), QString("-"));
        QCOMPARE(spokenText(withoutResult[2], russian), QString("Links нет результата"));
        QVERIFY(spokenLightnessContrast(withoutResult[2]).isEmpty());
    }

    // Only a failing pair gets a suggestion, and only its text role changes.
    void suggestionsForFailingPairsOnly() {
        const auto codes = PreviewScheme::defaults().codes;
        for (int pair = 0; pair < contrastPairCount; ++pair) {
            const bool fails = pair == 1 || pair == 2;
            QCOMPARE(suggestedText(codes, pair).has_value(), fails);
            const std::optional<SchemeCodes> fixed = withSuggestedText(codes, pair);
            QCOMPARE(fixed.has_value(), fails);
            if (!fixed)
                continue;
            for (int role = 0; role < schemeRoleCount; ++role)
                if (role != contrastPairs[pair].textIndex)
                    QCOMPARE((*fixed)[role], codes[role]);
            const PairContrast after = schemeContrasts(*fixed)[pair];
            QVERIFY(meetsRatio(*after.ratio, aaRatio));
            QCOMPARE(hexCode(*after.text), hexCode(*suggestedText(codes, pair)));
        }
        QVERIFY(!suggestedText(codes, -1));
        QVERIFY(!suggestedText(codes, contrastPairCount));
    }
};

QTEST_GUILESS_MAIN(TestWcagContrast)
#include "test_wcagcontrast.moc"
