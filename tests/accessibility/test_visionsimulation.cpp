#include "accessibility/VisionSimulation.h"

#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

using namespace huevane;

Q_DECLARE_METATYPE(huevane::VisionMode)

namespace {
Rgb8 rgb(const QString& code) {
    return *rgbFromHex(code);
}

QList<double> numbers(const QString& text) {
    QList<double> values;
    for (const QString& field : text.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        values << field.toDouble(&ok);
        if (!ok)
            return {};
    }
    return values;
}
} // namespace

class TestVisionSimulation : public QObject {
    Q_OBJECT
private slots:
    void modes_data() {
        QTest::addColumn<VisionMode>("mode");
        QTest::addColumn<QString>("key");
        QTest::newRow("normal") << VisionMode::Normal << "normal";
        QTest::newRow("protanopia") << VisionMode::Protanopia << "protanopia";
        QTest::newRow("deuteranopia") << VisionMode::Deuteranopia << "deuteranopia";
        QTest::newRow("tritanopia") << VisionMode::Tritanopia << "tritanopia";
        QTest::newRow("protanomaly") << VisionMode::Protanomaly << "protanomaly";
        QTest::newRow("deuteranomaly") << VisionMode::Deuteranomaly << "deuteranomaly";
        QTest::newRow("tritanomaly") << VisionMode::Tritanomaly << "tritanomaly";
        QTest::newRow("achromatopsia") << VisionMode::Achromatopsia << "achromatopsia";
    }
    void modes() {
        QFETCH(VisionMode, mode);
        QFETCH(QString, key);
        QCOMPARE(visionModeKey(mode), key);
        QCOMPARE(visionModeFromKey(key), std::optional<VisionMode>(mode));
        QCOMPARE(visionModeInfo(mode).mode, mode);
        // Each row of a published matrix sums to 1 (to their six decimals), so grays stay gray.
        for (const auto& row : visionModeInfo(mode).matrix)
            QVERIFY(qAbs(row[0] + row[1] + row[2] - 1.0) < 1e-4);
    }

    void everyModeOnce() {
        QSet<QString> keys;
        for (const VisionModeInfo& info : visionModes)
            keys.insert(QString::fromLatin1(info.key));
        QCOMPARE(keys.size(), visionModeCount);
        QCOMPARE(visionModeFromKey(u"Protanopia"), std::nullopt);
        QCOMPARE(visionModeFromKey(u""), std::nullopt);
    }

    // Entries of the published tables: severity 1.0 for the dichromacies, 0.6 for the others.
    void publishedEntries_data() {
        QTest::addColumn<VisionMode>("mode");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("value");
        QTest::newRow("protanopia r g") << VisionMode::Protanopia << 0 << 1 << 1.052583;
        QTest::newRow("protanopia b b") << VisionMode::Protanopia << 2 << 2 << 1.051998;
        QTest::newRow("deuteranopia r r") << VisionMode::Deuteranopia << 0 << 0 << 0.367322;
        QTest::newRow("deuteranopia g b") << VisionMode::Deuteranopia << 1 << 2 << 0.047413;
        QTest::newRow("tritanopia b g") << VisionMode::Tritanopia << 2 << 1 << 0.691367;
        QTest::newRow("tritanopia r b") << VisionMode::Tritanopia << 0 << 2 << -0.178779;
        QTest::newRow("protanomaly r r") << VisionMode::Protanomaly << 0 << 0 << 0.385450;
        QTest::newRow("protanomaly b r") << VisionMode::Protanomaly << 2 << 0 << -0.007442;
        QTest::newRow("deuteranomaly g g") << VisionMode::Deuteranomaly << 1 << 1 << 0.754872;
        QTest::newRow("deuteranomaly r b") << VisionMode::Deuteranomaly << 0 << 2 << -0.173604;
        QTest::newRow("tritanomaly b b") << VisionMode::Tritanomaly << 2 << 2 << 0.680742;
        QTest::newRow("tritanomaly g r") << VisionMode::Tritanomaly << 1 << 0 << -0.032137;
        QTest::newRow("achromatopsia b g") << VisionMode::Achromatopsia << 2 << 1 << 0.7152;
        QTest::newRow("normal r r") << VisionMode::Normal << 0 << 0 << 1.0;
        QTest::newRow("normal r g") << VisionMode::Normal << 0 << 1 << 0.0;
    }
    void publishedEntries() {
        QFETCH(VisionMode, mode);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(double, value);
        QCOMPARE(visionModeInfo(mode).matrix[row][column], value);
    }

    // Worked by hand: decode (255 -> 1, 0 -> 0, B3 -> 0.4508, 33 -> 0.0331), multiply by
    // the matrix, clamp to 0..1, encode. E.g. protanopia of red: (0.152286, 0.114503,
    // -0.003882) -> clamped blue 0 -> 1.055 * 0.152286^(1/2.4) - 0.055 = 0.4273 -> 6D, 5F, 00.
    void simulates_data() {
        QTest::addColumn<VisionMode>("mode");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("seen");
        QTest::newRow("protanopia red") << VisionMode::Protanopia << "FF0000"
                                        << "6D5F00";
        QTest::newRow("deuteranopia green") << VisionMode::Deuteranopia << "00FF00"
                                            << "EFD63A";
        QTest::newRow("tritanopia blue") << VisionMode::Tritanopia << "0000FF"
                                         << "006B96";
        QTest::newRow("protanomaly red") << VisionMode::Protanomaly << "FF0000"
                                         << "A75900";
        QTest::newRow("deuteranomaly green") << VisionMode::Deuteranomaly << "00FF00"
                                             << "D6E131";
        QTest::newRow("tritanomaly blue") << VisionMode::Tritanomaly << "0000FF"
                                          << "0046D7";
        QTest::newRow("achromatopsia red") << VisionMode::Achromatopsia << "FF0000"
                                           << "7F7F7F";
        QTest::newRow("achromatopsia E54C00") << VisionMode::Achromatopsia << "E54C00"
                                              << "818181";
        QTest::newRow("deuteranopia B33300") << VisionMode::Deuteranopia << "B33300"
                                             << "7A6C00";
        // Red comes out at 1.176 and is clamped to FF.
        QTest::newRow("tritanopia FFBE82") << VisionMode::Tritanopia << "FFBE82"
                                           << "FFB0AF";
        QTest::newRow("protanopia gray") << VisionMode::Protanopia << "808080"
                                         << "808080";
        QTest::newRow("normal B33300") << VisionMode::Normal << "B33300"
                                       << "B33300";
        QTest::newRow("normal 010203") << VisionMode::Normal << "010203"
                                       << "010203";
    }
    void simulates() {
        QFETCH(VisionMode, mode);
        QFETCH(QString, color);
        QFETCH(QString, seen);
        QCOMPARE(hexCode(simulateVision(rgb(color), mode)), seen);
    }

    void matrixValues_data() {
        QTest::addColumn<VisionMode>("mode");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("normal") << VisionMode::Normal
                                << QList<double>{1, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                                 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
        QTest::newRow("protanopia")
            << VisionMode::Protanopia << QList<double>{0.152286,  1.052583,  -0.204868, 0, 0,
                                                       0.114503,  0.786281,  0.099216,  0, 0,
                                                       -0.003882, -0.048116, 1.051998,  0, 0,
                                                       0,         0,         0,         1, 0};
        QTest::newRow("achromatopsia")
            << VisionMode::Achromatopsia
            << QList<double>{0.2126, 0.7152, 0.0722, 0, 0, 0.2126, 0.7152, 0.0722, 0, 0,
                             0.2126, 0.7152, 0.0722, 0, 0, 0,      0,      0,      1, 0};
    }
    void matrixValues() {
        QFETCH(VisionMode, mode);
        QFETCH(QList<double>, values);
        QCOMPARE(numbers(colorMatrixValues(mode)), values);
    }

    // The markup read back by an XML reader, as a browser would take it.
    void svgFilter_data() { modes_data(); }
    void svgFilter() {
        QFETCH(VisionMode, mode);
        QFETCH(QString, key);
        QXmlStreamReader xml(svgFilterMarkup(mode));
        QStringList elements;
        QString filterId, interpolation, type, values;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            elements << xml.name().toString();
            QCOMPARE(xml.namespaceUri(), QStringLiteral("http://www.w3.org/2000/svg"));
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == u"filter") {
                filterId = a.value("id").toString();
                interpolation = a.value("color-interpolation-filters").toString();
            } else if (xml.name() == u"feColorMatrix") {
                type = a.value("type").toString();
                values = a.value("values").toString();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(elements, (QStringList{"svg", "filter", "feColorMatrix"}));
        QCOMPARE(filterId, "huevane-" + key);
        QCOMPARE(interpolation, QStringLiteral("linearRGB"));
        QCOMPARE(type, QStringLiteral("matrix"));
        const QList<double> got = numbers(values);
        QCOMPARE(got.size(), 20);
        const ColorMatrix& m = visionModeInfo(mode).matrix;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                QCOMPARE(got[row * 5 + column], m[row][column]);
            QCOMPARE(got[row * 5 + 3], 0.0);
            QCOMPARE(got[row * 5 + 4], 0.0);
        }
        QCOMPARE(got.mid(15), (QList<double>{0, 0, 0, 1, 0}));
    }

    void cssRule_data() {
        QTest::addColumn<VisionMode>("mode");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<QString>("rule");
        QTest::newRow("protanopia") << VisionMode::Protanopia << "html"
                                    << "html { filter: url(#huevane-protanopia); }";
        QTest::newRow("achromatopsia on body") << VisionMode::Achromatopsia << "body"
                                               << "body { filter: url(#huevane-achromatopsia); }";
        QTest::newRow("normal") << VisionMode::Normal << "html"
                                << "html { filter: none; }";
    }
    void cssRule() {
        QFETCH(VisionMode, mode);
        QFETCH(QString, selector);
        QFETCH(QString, rule);
        QCOMPARE(cssFilterRule(mode, selector), rule);
    }
};

QTEST_GUILESS_MAIN(TestVisionSimulation)
#include "test_visionsimulation.moc"
