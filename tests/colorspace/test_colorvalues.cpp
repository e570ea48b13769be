/*
 * Checks `ColorToCode` and `CodeToColor`, which convert between an int color and six uppercase hex
 * digits, together with `completeCode`. The int keeps red in its low byte, so 0x000080FF reads as
 * FF8000, and a round trip in either direction returns the start value. `CodeToColor` reads at
 * most six characters, takes missing digits as zero and throws an `Error` for non-hex characters.
 * `completeCode` returns digits only for a finished six-digit code.
 */
#include "colorspace/ColorValues.h"
#include "support/Error.h"

#include <QTest>

using namespace huevane;

class TestColorValues : public QObject {
    Q_OBJECT
private slots:
    void colorToCode_data() {
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("code");
        // Red sits in the low byte: 0xFF becomes "FF", 0x80 "80" and 0x00 "00", so the code is
        // FF8000.
        QTest::newRow("orange") << 0x000080FF << "FF8000";
        QTest::newRow("black") << 0 << "000000";
        QTest::newRow("white") << 0x00FFFFFF << "FFFFFF";
        // Each channel is padded to two digits, so 12 becomes "0C".
        QTest::newRow("leading zeros") << rgbColor(12, 11, 10) << "0C0B0A";
        // A top byte other than 0xFF, here 0x7F, is dropped.
        QTest::newRow("top byte ignored") << 0x7F0080FF << "FF8000";
        // With a top byte of 0xFF, the low byte selects a fixed color instead, as this row and the
        // next two show.
        QTest::newRow("button face") << static_cast<int>(clBtnFace) << "F0F0F0";
        QTest::newRow("window text") << static_cast<int>(0xFF000008) << "000000";
        QTest::newRow("highlight") << static_cast<int>(0xFF00000D) << "0078D7";
    }
    void colorToCode() {
        QFETCH(int, color);
        QFETCH(QString, code);
        QCOMPARE(ColorToCode(color), code);
    }

    void codeToColor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("color");
        QTest::newRow("upper") << "FF8000" << rgbColor(255, 128, 0);
        QTest::newRow("lower") << "ff8000" << rgbColor(255, 128, 0);
        // Empty text gives 0 rather than an error.
        QTest::newRow("empty is black") << "" << 0;
        // Only the first six characters are read, so the "ZZ" tail never reaches the parser.
        QTest::newRow("tail ignored") << "FF8000ZZ" << rgbColor(255, 128, 0);
        // Digits are taken in pairs from the left: "AB" is red, "C" is green as 0x0C, and blue is
        // missing, so it is 0.
        QTest::newRow("three digits") << "ABC" << rgbColor(0xAB, 0x0C, 0);
        QTest::newRow("two digits") << "33" << rgbColor(0x33, 0, 0);
        QTest::newRow("white") << "FFFFFF" << 0xFFFFFF;
    }
    void codeToColor() {
        QFETCH(QString, text);
        QFETCH(int, color);
        QCOMPARE(CodeToColor(text), color);
    }

    void codeToColorFails_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The message shows the first six characters as pairs in reverse order, after "$0":
        // "#FF800" becomes "#F", "F8", "00", so the message reads "$000F8#F".
        QTest::newRow("hash") << "#FF8000"
                              << "'$000F8#F' is not a valid integer value";
        QTest::newRow("blank") << "FF 800"
                               << "'$000 8FF' is not a valid integer value";
        QTest::newRow("GG") << "GG0000"
                            << "'$00000GG' is not a valid integer value";
        QTest::newRow("word") << "red"
                              << "'$0dre' is not a valid integer value";
    }
    void codeToColorFails() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // If no error is thrown, QFAIL ends the row; the catch then checks the exact message text.
        try {
            CodeToColor(text);
            QFAIL("no error raised");
        } catch (const Error& e) {
            QCOMPARE(e.message(), message);
        }
    }

    void completeCodes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        // Case is kept as typed; only the "#" is removed.
        QTest::newRow("six digits") << "A1b2C3"
                                    << "A1b2C3";
        QTest::newRow("hash and six") << "#A1B2C3"
                                      << "A1B2C3";
        // Five digits is an unfinished code and gives an empty result.
        QTest::newRow("being typed") << "A1B2C"
                                     << "";
        QTest::newRow("hash alone") << "#"
                                    << "";
        QTest::newRow("seven") << "A1B2C3D"
                               << "";
        QTest::newRow("not hex") << "A1B2CG"
                                 << "";
        QTest::newRow("two hashes") << "##A1B2C3"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void completeCodes() {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QCOMPARE(huevane::completeCode(text), digits);
    }

    void roundTrips() {
        // The values span 0 to 0xFFFFFF and include a value with only the low bit set.
        for (int c : {0, 1, 0x123456, 0xABCDEF, 0xFFFFFF, 0x00FF00})
            QCOMPARE(CodeToColor(ColorToCode(c)), c);
        // Lowercase input comes back uppercase after a round trip.
        QCOMPARE(ColorToCode(CodeToColor("a1b2c3")), QString("A1B2C3"));
    }
};

QTEST_GUILESS_MAIN(TestColorValues)
#include "test_colorvalues.moc"
