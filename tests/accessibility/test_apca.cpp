#include "accessibility/Apca.h"

#include <QTest>

using namespace huevane;

class TestApca : public QObject {
    Q_OBJECT
private slots:
    // Published reference pairs, each also worked through the formula by hand; e.g. black
    // on white: black clamps to 0.022^1.414 = 0.004530, (1 - 0.004530^0.57) * 1.14 = 1.08740,
    // minus 0.027 gives Lc 106.04.
    void lc_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<double>("lc");
        QTest::newRow("black on white") << "000000"
                                        << "FFFFFF" << 106.04;
        QTest::newRow("white on black") << "FFFFFF"
                                        << "000000" << -107.88;
        QTest::newRow("888888 on white") << "888888"
                                         << "FFFFFF" << 63.06;
        QTest::newRow("white on 888888") << "FFFFFF"
                                         << "888888" << -68.54;
        QTest::newRow("black on AAAAAA") << "000000"
                                         << "AAAAAA" << 58.15;
        QTest::newRow("AAAAAA on black") << "AAAAAA"
                                         << "000000" << -56.24;
        QTest::newRow("links of the preview") << "B33300"
                                              << "FFBE82" << 49.61;
        QTest::newRow("table header of the preview") << "FFFFFF"
                                                     << "E54C00" << -70.81;
        QTest::newRow("same color") << "777777"
                                    << "777777" << 0.0;
        // Both clamp near black; the difference stays below the low clip.
        QTest::newRow("near black") << "101010"
                                    << "000000" << 0.0;
    }
    void lc() {
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(double, lc);
        const double got = apcaLc(*rgbFromHex(text), *rgbFromHex(background));
        QVERIFY2(qAbs(got - lc) < 0.006, qPrintable(QString::number(got, 'f', 4)));
    }

    // 51 is 0.2 of 255: 0.2126729 * 1 + 0.7151522 * 0.2^2.4 (= 0.0210122) + 0 = 0.2276998.
    // The piecewise sRGB curve would give 0.2126 + 0.7152 * 0.0331048 = 0.2362.
    void luminanceUsesTheSimpleExponent() {
        QVERIFY(qAbs(apcaLuminance({255, 51, 0}) - 0.2276998) < 1e-6);
    }

    void luminanceOutsideTheRangeGivesZero_data() {
        QTest::addColumn<double>("textY");
        QTest::addColumn<double>("backgroundY");
        QTest::newRow("negative") << -0.1 << 1.0;
        QTest::newRow("above 1.1") << 0.0 << 1.2;
        QTest::newRow("nan") << qQNaN() << 1.0;
    }
    void luminanceOutsideTheRangeGivesZero() {
        QFETCH(double, textY);
        QFETCH(double, backgroundY);
        QCOMPARE(apcaContrast(textY, backgroundY), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestApca)
#include "test_apca.moc"
