/*
 * Feeds malformed or oversized input to the GIMP palette, swatch exchange and design-tokens
 * readers and checks the exact message each throws as an Error, with the line or byte where the
 * fault lies. The table pairs a format tag with the bytes and the expected text; refuses
 * dispatches on the tag and catches the Error. Swatch rows are written as hex text by small
 * helpers, and a last test shows the color limit itself is still accepted.
 */
#include "ExchangeFixtures.h"
#include "exchange/DesignTokens.h"
#include "exchange/GimpPalette.h"
#include "exchange/SwatchExchange.h"
#include "support/Error.h"

#include <QTest>

using namespace huevane;

namespace {

// QByteArray::fromHex turns pairs of hex digits into bytes, so binary input can be written as
// readable text.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// A header "ASEF" 1.0 with a block count, then the given blocks.
QByteArray ase(const char* countAndBlocksHex) {
    // Signature, version and count fill the first 12 bytes, so the first block starts at byte 12,
    // its 2-byte type is followed by a 4-byte length at byte 14, and its content starts at byte
    // 18.
    return QByteArray("ASEF") + hex("00010000") + hex(countAndBlocksHex);
}

QByteArray manyGimpColors(int count) {
    QByteArray bytes = "GIMP Palette\n";
    // Each color line is six bytes, so reserving count * 6 avoids regrowing the array over 100001
    // appends.
    bytes.reserve(bytes.size() + count * 6);
    for (int i = 0; i < count; ++i)
        bytes += "0 0 0\n";
    return bytes;
}

} // namespace

// Every reader fails as a whole with one message naming the fault and where it is.
class TestImportErrors : public QObject {
    Q_OBJECT

private slots:
    void refuses_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");

        QTest::newRow("gpl empty")
            << "gpl" << QByteArray() << "GIMP palette, line 1: the file is empty";
        QTest::newRow("gpl wrong first line")
            << "gpl" << QByteArray("GIMP Palettes\n1 2 3\n")
            << "GIMP palette, line 1: the first line is not \"GIMP Palette\"";
        QTest::newRow("gpl out of range")
            << "gpl" << QByteArray("GIMP Palette\r\n#\r\n0 256 0\tx\r\n")
            << "GIMP palette, line 3: the green value 256 is out of the range 0-255";
        QTest::newRow("gpl missing blue") << "gpl" << QByteArray("GIMP Palette\n\n\n1 2\n")
                                          << "GIMP palette, line 4: the blue value is missing: a "
                                             "color line holds three numbers 0-255, then its name";
        // A leading minus is not read as part of a number, so -1 is reported as no number rather
        // than out of range.
        QTest::newRow("gpl not a number")
            << "gpl" << QByteArray("GIMP Palette\n-1 2 3\n")
            << "GIMP palette, line 2: the red value \"-1\" is not a number";
        // The size is checked before any line is read, so the message has no line number.
        QTest::newRow("gpl oversize") << "gpl" << QByteArray(maxImportBytes + 1, ' ')
                                      << "GIMP palette: the file is larger than 16 MiB";
        QTest::newRow("gpl too many colors")
            << "gpl" << manyGimpColors(maxImportColors + 1)
            << "GIMP palette, line 100002: more than 100000 colors";

        QTest::newRow("ase empty")
            << "ase" << QByteArray() << "Swatch exchange file, byte 0: the file is empty";
        QTest::newRow("ase wrong signature")
            << "ase" << QByteArray("ASEX\0\1\0\0\0\0\0\0", 12)
            << "Swatch exchange file, byte 0: the signature is not \"ASEF\"";
        // Six bytes of a 12-byte header: the fault is placed where the data stops.
        QTest::newRow("ase short header") << "ase" << QByteArray("ASEF\0\1", 6)
                                          << "Swatch exchange file, byte 6: the header ends early";
        // The version sits at byte 4, after the 4-byte signature.
        QTest::newRow("ase version 2") << "ase" << QByteArray("ASEF\0\2\0\0\0\0\0\0", 12)
                                       << "Swatch exchange file, byte 4: version 2.0 is not 1.x";
        // One block announced, its length 0x20 but only 2 bytes follow.
        QTest::newRow("ase block length past the end")
            << "ase"
            << ase("00000001"
                   "C002"
                   "00000020"
                   "0000")
            << "Swatch exchange file, byte 14: the block length 32 runs past the end of the file";
        // Four blocks announced, but the 17 bytes after the header hold at most two.
        QTest::newRow("ase count past the data")
            << "ase"
            << ase("00000004"
                   "C002"
                   "00000000"
                   "0000000000000000000000")
            << "Swatch exchange file, byte 8: the block count 4 runs past the data";
        // The first block, of length 0, ends at 12 + 2 + 4 = 18; the second, of length 4, ends at
        // 18 + 2 + 4 + 4 = 28, the end of the data, so block 3 is placed at byte 28.
        QTest::newRow("ase blocks end early")
            << "ase"
            << ase("00000003"
                   "C002"
                   "00000000"
                   "C002"
                   "00000004"
                   "00000000"
                   "0000")
            << "Swatch exchange file, byte 28: block 3 of 3 is past the end of the file";
        // Name "AB" with length 3 whose third unit is not 0.
        QTest::newRow("ase unterminated name")
            << "ase"
            << ase("00000001"
                   "C001"
                   "00000008"
                   "0003"
                   "0041"
                   "0042"
                   "0043")
            << "Swatch exchange file, byte 18: the name is not terminated by a 0";
        // Name faults are placed at byte 18, where the block content and its name length begin;
        // here a length of 9 runs beyond a 4-byte block.
        QTest::newRow("ase name past its block")
            << "ase"
            << ase("00000001"
                   "0001"
                   "00000004"
                   "0009"
                   "0041")
            << "Swatch exchange file, byte 18: the name length 9 runs past the end of its block";
        // The content runs from byte 18 to 30: the name length and its one unit take 18 to 21, the
        // model code 22 to 25 and red 26 to 29, so green would start at 30, the block's end.
        QTest::newRow("ase values past the block")
            << "ase"
            << ase("00000001"
                   "0001"
                   "0000000C"
                   "0001"
                   "0000"
                   "52474220"
                   "3F800000")
            << "Swatch exchange file, byte 30: the green value runs past the end of its block";
        // The model code follows the name at byte 22, where an unknown model is reported.
        QTest::newRow("ase unknown model")
            << "ase"
            << ase("00000001"
                   "0001"
                   "00000014"
                   "0001"
                   "0000"
                   "48535620"
                   "3F8000003F8000003F800000")
            << "Swatch exchange file, byte 22: unknown color model \"HSV \"";
        QTest::newRow("ase oversize") << "ase" << QByteArray(maxImportBytes + 1, 'A')
                                      << "Swatch exchange file: the file is larger than 16 MiB";

        // Only whitespace counts as empty, unlike {}, which reads as an empty document.
        QTest::newRow("tokens empty")
            << "tokens" << QByteArray(" \n") << "Design tokens, line 1: the file is empty";
        QTest::newRow("tokens not an object")
            << "tokens" << QByteArray("\n[1]")
            << "Design tokens, line 2: the file is not a JSON object of groups";
        // A comma before the closing brace is refused, on the line of that brace.
        QTest::newRow("tokens trailing comma")
            << "tokens" << QByteArray("{\n\"a\": {},\n}")
            << "Design tokens, line 3: expected a member name in quotes";
        QTest::newRow("tokens unclosed string") << "tokens" << QByteArray("{\n\n\"a")
                                                << "Design tokens, line 3: a string is not closed";
        QTest::newRow("tokens repeated name")
            << "tokens" << QByteArray("{\"a\": {},\r\n\"a\": {}}")
            << "Design tokens, line 2: the member name \"a\" is repeated";
        // The fault is placed on the line of $value and names the token by its dotted path.
        QTest::newRow("tokens bad color")
            << "tokens"
            << QByteArray("{\"g\": {\n\"x\": {\"$type\": \"color\",\n\"$value\": \"#12345\"}}}")
            << "Design tokens, line 3: the color of \"g.x\" is no #rrggbb code";
        // The only color's reference resolves nowhere, and the whole file is refused; the
        // design-tokens tests count such references as skipped when a resolved color sits beside
        // them.
        QTest::newRow("tokens dangling reference")
            << "tokens"
            << QByteArray("{\"g\": {\"$type\": \"color\",\n\"x\": {\"$value\": \"{g.y}\"}}}")
            << "Design tokens, line 2: the reference {g.y} names no token";
        QTest::newRow("tokens reference loop")
            << "tokens"
            << QByteArray("{\"g\": {\"$type\": \"color\",\n\"x\": {\"$value\": \"{g.y}\"},\n\"y\": "
                          "{\"$value\": \"{g.x}\"}}}")
            << "Design tokens, line 2: the references of \"g.x\" go round in a loop";
        QTest::newRow("tokens neither group nor token")
            << "tokens" << QByteArray("{\"g\": {\"x\": 5}}")
            << "Design tokens, line 1: \"x\" is neither a group nor a token";
        // Seventy nested arrays pass the 64-level limit, and the depth fault comes first, before
        // the top-level array could be refused as no object.
        QTest::newRow("tokens too deep") << "tokens" << QByteArray(70, '[') + QByteArray(70, ']')
                                         << "Design tokens, line 1: nested deeper than 64 levels";
        QTest::newRow("tokens oversize") << "tokens" << QByteArray(maxImportBytes + 1, ' ')
                                         << "Design tokens: the file is larger than 16 MiB";
    }
    void refuses() {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // got stays empty when nothing is thrown, so a reader that accepts the bytes fails the
        // comparison.
        QString got;
        try {
            if (format == "gpl")
                readGimpPalette(bytes);
            else if (format == "ase")
                readSwatchExchange(bytes);
            else
                readDesignTokens(bytes);
        } catch (const Error& error) {
            got = error.message();
        }
        QCOMPARE(got, message);
    }

    // With the one-over row above, this pins maxImportColors as the largest count accepted.
    void acceptsTheLimits() {
        // Exactly the most colors is still read.
        QCOMPARE(
            readGimpPalette(manyGimpColors(maxImportColors)).document.palettes[0].colors.size(),
            maxImportColors);
    }
};

QTEST_GUILESS_MAIN(TestImportErrors)
#include "test_importerrors.moc"
