/*
 * Checks that `rgbFromColorText` turns a color text into an opaque 8-bit color. It accepts a
 * six-digit code with surrounding whitespace and at most one "#", and opaque rgb(), rgba(), hsl()
 * and oklch() forms. It rejects short codes, codes or functions that carry transparency, names and
 * empty text. The single data-driven slot compares the resulting six-digit uppercase code with the
 * row's expected code.
 */
#include "colorspace/ColorText.h"
#include "colorspace/HexCode.h"

#include <QTest>

using namespace huevane;

class TestColorText : public QObject {
    Q_OBJECT

private slots:
    // What the HEX box takes, and the opaque CSS texts; nothing else.
    void reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code"); // empty: no color
        QTest::newRow("box code") << "3366ff"
                                  << "3366FF";
        // Unlike `rgbFromHex`, this reader trims spaces and tabs around the code before checking
        // it.
        QTest::newRow("box code with #, blanks") << "  #3366FF\t"
                                                 << "3366FF";
        QTest::newRow("rgb()") << "rgb(51 102 255)"
                               << "3366FF";
        // An explicit alpha of 1 still counts as opaque and is accepted.
        QTest::newRow("rgba() opaque") << "rgba(51, 102, 255, 1)"
                                       << "3366FF";
        QTest::newRow("hsl()") << "hsl(225 100% 60%)"
                               << "3366FF";
        // culori: oklch(0.5726 0.2338 265.28) is #3366ff.
        QTest::newRow("oklch()") << "oklch(0.5726 0.2338 265.28)"
                                 << "3366FF";
        // color.js, CSS Color 4 gamut mapping: oklch(0.7 0.4 150) is #00c248.
        QTest::newRow("oklch() outside sRGB is mapped") << "oklch(0.7 0.4 150)"
                                                        << "00C248";
        // Three-digit codes are rejected here, while the CSS reader tested elsewhere expands them.
        QTest::newRow("short code") << "#36f"
                                    << "";
        QTest::newRow("short code without #") << "36f"
                                              << "";
        // Any alpha below full, whether as a fourth hex byte or after a slash, rejects the text.
        QTest::newRow("code with alpha") << "#3366ff80"
                                         << "";
        QTest::newRow("translucent rgb()") << "rgb(51 102 255 / 50%)"
                                           << "";
        QTest::newRow("transparent") << "transparent"
                                     << "";
        QTest::newRow("name") << "blue"
                              << "";
        QTest::newRow("two #") << "##3366FF"
                               << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void reads() {
        QFETCH(QString, text);
        QFETCH(QString, code);
        const std::optional<Rgb8> color = rgbFromColorText(text);
        // When nothing is read, the result is compared with the empty string, which matches the
        // rows that expect no color.
        QCOMPARE(color ? hexCode(*color) : QString(), code);
    }
};

QTEST_GUILESS_MAIN(TestColorText)
#include "test_colortext.moc"
