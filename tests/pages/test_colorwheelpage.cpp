/*
 * Tests the color wheel template by writing it into an offscreen browser the way the program does
 * and driving it through evaluated scripts. The tests call the page's own functions (ChangeColors,
 * RGBtoHSL) or trigger its buttons, key presses, clicks and pastes. They then read back the hex
 * input, the global RGB object, the current-color box and the sixteen swatches, and compare them
 * with expected codes. QTest runs init before and cleanup after every test function and every data
 * row, so each row gets a fresh page and no color or alert carries over. Page alerts are recorded
 * by WrittenPage rather than shown, so tests compare their exact texts.
 */
#include "WebTestMain.h"
#include "pages/PastedColor.h"
#include "pages/Templates.h"
#include "pages/WrittenPage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <memory>

using namespace huevane;
using huevane::test::colorCode;
using huevane::test::WrittenPage;

namespace {

// Swatch ids in page order: the twelve hue swatches 0 to 11, then the four variants m1 to m4.
// swatches() reads each id plus id + 'HEX' and id + 'RGB', and the expected lists in scheme index
// by this order, so both depend on it.
const QStringList swatchIds = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                               "8", "9", "10", "11", "m1", "m2", "m3", "m4"};

// The color the page shows right after the write; loadHandlerRunsRightAfterTheWrite expects it in
// the hex input, in RGB as 51, 102, 255 and in the first swatch.
constexpr auto startCode = "3366FF";
// Exact alert texts of the page's hex check, compared string for string with the recorded alerts.
constexpr auto lengthAlert = "You must enter a 6 character HEX value!";
constexpr auto digitAlert = "You may only enter values between A-F and 0-9!";

// "3366FF" as the decimal label of a swatch: "51.102.255".
QString decimalLabel(const QString& code) {
    QStringList parts;
    // Each pair of hex digits is read as base 16: "3366FF" gives "33", "66", "FF", then 51, 102,
    // 255. A pair that is not hex reads as 0.
    for (int i = 0; i < 6; i += 2)
        parts << QString::number(code.mid(i, 2).toInt(nullptr, 16));
    return parts.join(QLatin1Char('.'));
}

} // namespace

// Every helper reads or changes page state only through scripts evaluated in the current page, so
// each one needs init to have run.
class TestColorWheelPage : public QObject {
    Q_OBJECT
private:
    // Made in init and reset in cleanup, so every test and data row starts with its own browser.
    std::unique_ptr<WrittenPage> page;

    QString hexInput() { return page->text(QStringLiteral("document.forms.codes.hex.value")); }

    // The script ends in true so that the evaluation returns a plain value, whatever ChangeColors
    // returns.
    void changeColors(const QString& arguments) {
        page->eval(QStringLiteral("ChangeColors(%1); true").arg(arguments));
    }

    // Clicks the button whose caption is the given text, as the user would.
    void clickButton(const QString& caption) {
        // Takes the first button input whose value equals the caption and clicks it; the caption
        // is put inside single quotes, so it must not contain one. A missing button fails the
        // verification.
        QVERIFY(page->eval(QStringLiteral("var b = Array.from(document.querySelectorAll("
                                          "'input[type=button]')).find(i => i.value == '%1');"
                                          "if (b) b.click(); !!b")
                               .arg(caption))
                    .toBool());
    }

    // The color, hexadecimal label and decimal label of every swatch.
    QList<QStringList> swatches() {
        // Joining the ids with "','" inside ['%1'] builds the array literal ['0','1',…,'m4']. Each
        // row is the engine's backgroundColor of the swatch, then the text of its HEX and RGB
        // labels.
        const QVariantList rows =
            page->eval(
                    QStringLiteral("['%1'].map(id => [document.getElementById(id).style."
                                   "backgroundColor, document.getElementById(id + 'HEX')."
                                   "textContent, document.getElementById(id + 'RGB').textContent])")
                        .arg(swatchIds.join(QStringLiteral("','"))))
                .toList();
        QList<QStringList> result;
        for (const QVariant& row : rows)
            result << row.toStringList();
        return result;
    }

private slots:
    void init() { page = std::make_unique<WrittenPage>(colorWheelTemplate()); }
    void cleanup() { page.reset(); }

    // Nothing is called first, so this checks that the page's start-up code already ran during the
    // write.
    void loadHandlerRunsRightAfterTheWrite() {
        QCOMPARE(hexInput(), QString::fromLatin1(startCode));
        QCOMPARE(page->eval(QStringLiteral("[RGB.R, RGB.G, RGB.B]")).toList(),
                 QVariantList({51, 102, 255}));
        QCOMPARE(colorCode(page->text(QStringLiteral(
                     "document.getElementById('currentColor').style.backgroundColor"))),
                 QString::fromLatin1(startCode));
        QCOMPARE(swatches().first().at(0), QStringLiteral("rgb(51, 102, 255)"));
    }

    // A load event that does come (once the document is closed) must not take
    // the color back to the start color.
    void laterLoadEventKeepsTheCurrentColor() {
        changeColors(QStringLiteral("1, 2, 3"));
        page->eval(QStringLiteral("window.addEventListener('load', () => window.loadSeen = true); "
                                  "document.close(); true"));
        // The load event arrives asynchronously after document.close(), so the check polls with
        // the event loop running.
        QTRY_VERIFY(page->eval(QStringLiteral("window.loadSeen === true")).toBool());
        QCOMPARE(hexInput(), QStringLiteral("010203"));
    }

    void bridgeFindsOneHexInputBeforeOneSetHexButton() {
        // Checks three things the bridge depends on: exactly one input named hex, exactly one
        // whose default value is "SET HEX" in any case, and the hex input placed before that
        // button. The expected result is 1, 1, true.
        const QVariantList found =
            page->eval(
                    QStringLiteral("var all = Array.from(document.getElementsByTagName('input'));"
                                   "[all.filter(i => i.name == 'hex').length,"
                                   " all.filter(i => i.defaultValue.toUpperCase() == 'SET HEX')"
                                   ".length,"
                                   " all.findIndex(i => i.name == 'hex') <"
                                   " all.findIndex(i => i.value == 'Set HEX')]"))
                .toList();
        QCOMPARE(found, QVariantList({1, 1, true}));
    }

    void scheme_data() {
        QTest::addColumn<QString>("rgb");
        QTest::addColumn<QVariantList>("hsl");
        QTest::addColumn<QStringList>("expected"); // swatches 0..11, m1..m4; empty: not checked
        QTest::newRow("start color")
            << "51, 102, 255" << QVariantList{225, 100, 60}
            << QStringList{"3366FF", "6633FF", "CC33FF", "FF33CC", "FF3366", "FF6633",
                           "FFCC33", "CCFF33", "66FF33", "33FF66", "33FFCC", "33CCFF",
                           "003DF5", "002EB8", "F5B800", "B88A00"};
        QTest::newRow("pure red") << "255, 0, 0" << QVariantList{0, 100, 50}
                                  << QStringList{"FF0000", "FF8000", "FFFF00", "80FF00",
                                                 "00FF00", "00FF80", "00FFFF", "0080FF",
                                                 "0000FF", "8000FF", "FF00FF", "FF0080",
                                                 "FF3D3D", "FF7A7A", "3DFFFF", "7AFFFF"};
        // With saturation 0, rotating the hue changes nothing, so all twelve hue swatches stay
        // 808080 and only the four variants differ.
        QStringList gray(12, QStringLiteral("808080"));
        gray << "9E9E9E"
             << "BDBDBD"
             << "9E9E9E"
             << "BDBDBD";
        QTest::newRow("gray") << "128, 128, 128" << QVariantList{0, 0, 50} << gray;
        // Sixteen empty strings, so only swatch 0 is checked. The input is C89664, but the HSL is
        // rounded to the whole numbers 30, 48, 59, and converting that back gives C99664.
        QStringList c89664(16);
        c89664[0] = QStringLiteral("C99664");
        QTest::newRow("swatch 0 after whole-number HSL")
            << "200, 150, 100" << QVariantList{30, 48, 59} << c89664;
    }
    void scheme() {
        QFETCH(QString, rgb);
        QFETCH(QVariantList, hsl);
        QFETCH(QStringList, expected);

        // RGBtoHSL fills the global HSL object. The row's HSL is checked before changeColors, so a
        // wrong conversion shows up on its own.
        QCOMPARE(
            page->eval(QStringLiteral("RGBtoHSL(%1); [HSL.H, HSL.S, HSL.L]").arg(rgb)).toList(),
            hsl);
        changeColors(rgb);
        const QList<QStringList> shown = swatches();
        QCOMPARE(shown.size(), swatchIds.size());
        for (int i = 0; i < swatchIds.size(); ++i) {
            // An empty expected entry means this swatch is not checked.
            if (expected[i].isEmpty())
                continue;
            const QString where = QStringLiteral("swatch ") + swatchIds[i];
            // Each swatch is checked three ways: its background through colorCode, its hex label
            // with a leading '#', and its decimal label through decimalLabel.
            QVERIFY2(colorCode(shown[i][0]) == expected[i], qPrintable(where + " " + shown[i][0]));
            QVERIFY2(shown[i][1] == QStringLiteral("#") + expected[i],
                     qPrintable(where + " " + shown[i][1]));
            QVERIFY2(shown[i][2] == decimalLabel(expected[i]),
                     qPrintable(where + " " + shown[i][2]));
        }
    }

    // The bridge reads the scheme the page shows, swatch by swatch in page order.
    void bridgeReadsTheShownScheme() {
        changeColors(QStringLiteral("255, 0, 0"));
        // The expected list is the same as the "pure red" row of scheme, read in swatch order
        // through the bridge.
        QCOMPARE(getWheelScheme(page->browser),
                 QStringList({"FF0000", "FF8000", "FFFF00", "80FF00", "00FF00", "00FF80", "00FFFF",
                              "0080FF", "0000FF", "8000FF", "FF00FF", "FF0080", "FF3D3D", "FF7A7A",
                              "3DFFFF", "7AFFFF"}));
    }

    void labelsAndInputsFollowTheColor() {
        changeColors(QStringLiteral("200, 150, 100"));
        QCOMPARE(hexInput(), QStringLiteral("C89664"));
        QCOMPARE(page->eval(QStringLiteral("var f = document.forms.codes;"
                                           "[f.r.value, f.g.value, f.b.value]"))
                     .toStringList(),
                 QStringList({"200", "150", "100"}));
        QCOMPARE(colorCode(page->text(QStringLiteral(
                     "document.getElementById('currentColor').style.backgroundColor"))),
                 QStringLiteral("C89664"));
        // The inputs and the current box keep C89664, while the first swatch shows the rounded
        // C99664, that is 201.150.100.
        QCOMPARE(swatches().first().mid(1), QStringList({"#C99664", "201.150.100"}));
    }

    void setHex_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("alert");
        // From these rows: a leading character is dropped when seven characters are given, only
        // the first six are used when there are more, the code is upper-cased, and empty text
        // changes nothing and raises no alert. A rejected row leaves 010203 and exactly one alert.
        QTest::newRow("# and lower case") << "#3366ff"
                                          << "3366FF"
                                          << "";
        QTest::newRow("any first of seven") << "x3366FF"
                                            << "3366FF"
                                            << "";
        QTest::newRow("only six used") << "3366FF00"
                                       << "3366FF"
                                       << "";
        QTest::newRow("six") << "c89664"
                             << "C89664"
                             << "";
        QTest::newRow("empty") << ""
                               << "010203"
                               << "";
        QTest::newRow("five") << "12345"
                              << "010203" << lengthAlert;
        QTest::newRow("four after #") << "#1234"
                                      << "010203" << lengthAlert;
        QTest::newRow("not a digit") << "12345G"
                                     << "010203" << digitAlert;
        QTest::newRow("bad digit after #") << "#3366FG"
                                           << "010203" << digitAlert;
    }
    // Goes the program's way: the text into the input hex, then "Set HEX".
    void setHex() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(QString, alert);
        // Starting from 1, 2, 3 makes an unchanged color recognizable as 010203.
        changeColors(QStringLiteral("1, 2, 3"));
        // The row text goes into single quotes unescaped; none of the rows contains a quote.
        page->eval(QStringLiteral("document.forms.codes.hex.value = '%1'; true").arg(text));
        clickButton(QStringLiteral("Set HEX"));
        // The expected code is split into channels: "C89664" gives 200, 150, 100.
        const QVariantList channels{expected.mid(0, 2).toInt(nullptr, 16),
                                    expected.mid(2, 2).toInt(nullptr, 16),
                                    expected.mid(4, 2).toInt(nullptr, 16)};
        QCOMPARE(page->eval(QStringLiteral("[RGB.R, RGB.G, RGB.B]")).toList(), channels);
        QCOMPARE(page->alerts, alert.isEmpty() ? QStringList() : QStringList{alert});
        // A set code is shown in its normalized form in the input; after an alert the input keeps
        // the text as typed. The empty row is not checked here.
        if (!text.isEmpty())
            QCOMPARE(hexInput(), alert.isEmpty() ? expected : text);
    }

    // Return in the code box does what "Set HEX" does; other keys only type.
    void returnInTheCodeBoxSetsIt() {
        changeColors(QStringLiteral("1, 2, 3"));
        // The key event is cancelable, and dispatchEvent returns false when a handler calls
        // preventDefault. That is what the Enter check below relies on.
        const QString press =
            QStringLiteral("document.forms.codes.hex.dispatchEvent("
                           "  new KeyboardEvent('keydown', {key: '%1', cancelable: true}))");
        page->eval(QStringLiteral("document.forms.codes.hex.value = 'C89664'; true"));
        // A key other than Return does not set the code: RGB stays 1, 2, 3.
        page->eval(press.arg("A"));
        QCOMPARE(page->eval(QStringLiteral("[RGB.R, RGB.G, RGB.B]")).toList(),
                 QVariantList({1, 2, 3}));
        QVERIFY(!page->eval(press.arg("Enter")).toBool()); // the key goes no further
        QCOMPARE(page->eval(QStringLiteral("[RGB.R, RGB.G, RGB.B]")).toList(),
                 QVariantList({200, 150, 100}));
        // "zz" has two characters, so the length alert is raised rather than the digit alert.
        page->eval(QStringLiteral("document.forms.codes.hex.value = 'zz'; true"));
        page->eval(press.arg("Enter"));
        QCOMPARE(page->alerts, QStringList{"You must enter a 6 character HEX value!"});
    }

    // Ctrl+V into a box of the wheel, as the user pastes what "Copy as" gave:
    // a color goes in whole; other text is pasted as typed, within the box's
    // six characters, and the page's rules judge it when it is set.
    void pasteGoesInWhole_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("boxes"); // hex, r, g, b afterwards
        // The boxes start at 3366FF, so unchanged boxes read 3366FF, 51, 102, 255. An hsl() color
        // pasted into the r box fills the three channel boxes with 255, 0, 0 and leaves the hex
        // box as it was. In the g box, 1234 is kept as 123.
        QTest::newRow("code") << "hex"
                              << "#457b9d" << QStringList{"457B9D", "51", "102", "255"};
        QTest::newRow("rgb() with blanks") << "hex"
                                           << " rgb(69, 123, 157) \n"
                                           << QStringList{"457B9D", "51", "102", "255"};
        QTest::newRow("hsl() into a channel box")
            << "r"
            << "hsl(0, 100%, 50%)" << QStringList{"3366FF", "255", "0", "0"};
        QTest::newRow("half a code, typed")
            << "hex"
            << "#457b9" << QStringList{"#457b9", "51", "102", "255"};
        QTest::newRow("a number, typed") << "g"
                                         << "1234" << QStringList{"3366FF", "51", "123", "255"};
    }
    void pasteGoesInWhole() {
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(QStringList, boxes);
        // Installs the program's paste filter for the color inputs, so Ctrl+V goes through
        // pastedColorInputs rather than pasting the raw text.
        page->browser.setPasteFilter(colorPasteInputs(), pastedColorInputs);
        QGuiApplication::clipboard()->setText(text);
        // The window must be active and focused for the key click on the focus proxy to reach the
        // focused box.
        page->browser.activateWindow();
        page->browser.setFocus();
        // select() makes the paste replace the box's content instead of inserting into it.
        QVERIFY(
            page->eval(QStringLiteral("var box = document.getElementsByName('%1')[0];"
                                      "box.focus(); box.select(); document.activeElement === box")
                           .arg(input))
                .toBool());
        QTest::keyClick(page->browser.focusProxy(), Qt::Key_V, Qt::ControlModifier);
        const QString values = QStringLiteral("['hex', 'r', 'g', 'b'].map(n => "
                                              "document.getElementsByName(n)[0].value)");
        // Polled, because the paste is handled after the key click returns.
        QTRY_COMPARE(page->eval(values).toStringList(), boxes);
        QVERIFY(page->alerts.isEmpty());
    }

    void changeColors_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("inputs");
        // Traced: 300 is clamped to 255, -5 to 0, and 128 is 80, so the code is FF0080. Values
        // that are not numbers become 0. In Set RGB, ' 12' gives 12, '' gives 0 and '7.5' gives 8,
        // so the code is 0C0008. 999, -1 and 'x' give 255, 0, 0.
        QTest::newRow("clamped") << "ChangeColors(300, -5, 128)"
                                 << "FF0080" << QStringList{"255", "0", "128"};
        QTest::newRow("not numbers") << "ChangeColors('abc', NaN, undefined)"
                                     << "000000" << QStringList{"0", "0", "0"};
        QTest::newRow("Set RGB with texts")
            << "var f = document.forms.codes; f.r.value = ' 12'; f.g.value = ''; f.b.value = '7.5';"
               "Array.from(f.elements).find(i => i.value == 'Set RGB').click()"
            << "0C0008" << QStringList{"12", "0", "8"};
        QTest::newRow("Set RGB above range")
            << "var f = document.forms.codes; f.r.value = '999'; f.g.value = '-1'; f.b.value = "
               "'x';"
               "Array.from(f.elements).find(i => i.value == 'Set RGB').click()"
            << "FF0000" << QStringList{"255", "0", "0"};
    }
    void changeColors() {
        QFETCH(QString, call);
        QFETCH(QString, expected);
        QFETCH(QStringList, inputs);
        page->eval(call + QStringLiteral("; true"));
        QCOMPARE(hexInput(), expected);
        QCOMPARE(page->eval(QStringLiteral("var f = document.forms.codes;"
                                           "[f.r.value, f.g.value, f.b.value]"))
                     .toStringList(),
                 inputs);
        QCOMPARE(colorCode(page->text(QStringLiteral(
                     "document.getElementById('currentColor').style.backgroundColor"))),
                 expected);
    }

    void lightenAndDarken_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("lighten white") << "255, 255, 255"
                                       << "Lighten Scheme"
                                       << "FFFFFF";
        QTest::newRow("darken black") << "0, 0, 0"
                                      << "Darken Scheme"
                                      << "000000";
        // The start color 3366FF has L 60. Lighten moves it to L 65 (4D79FF) and Darken to L 55
        // (1A53FF). White and black stay at their limits.
        QTest::newRow("lighten to L 65") << "51, 102, 255"
                                         << "Lighten Scheme"
                                         << "4D79FF";
        QTest::newRow("darken to L 55") << "51, 102, 255"
                                        << "Darken Scheme"
                                        << "1A53FF";
    }
    void lightenAndDarken() {
        QFETCH(QString, start);
        QFETCH(QString, button);
        QFETCH(QString, expected);
        changeColors(start);
        clickButton(button);
        QCOMPARE(hexInput(), expected);
        QCOMPARE(swatches().first().at(1), QStringLiteral("#") + expected);
    }

    void clickOnAColorBoxMakesItsColorCurrent_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("expected");
        // After pure red, hue swatch 4 and variant m2 hold 00FF00 and FF7A7A, as in the "pure red"
        // row of scheme.
        QTest::newRow("hue swatch") << "4"
                                    << "00FF00";
        QTest::newRow("variant swatch") << "m2"
                                        << "FF7A7A";
    }
    void clickOnAColorBoxMakesItsColorCurrent() {
        QFETCH(QString, box);
        QFETCH(QString, expected);
        changeColors(QStringLiteral("255, 0, 0"));
        page->eval(QStringLiteral("document.getElementById('%1').click(); true").arg(box));
        QCOMPARE(hexInput(), expected);
        QCOMPARE(page->alerts, QStringList());
    }

    void paletteHasSixRowsOfThirtySixSolidCells() {
        // rows[5].cells[35] is the last cell of the last row. It must be white, 11 by 11 pixels,
        // and hold a loaded image.
        const QVariantList shape =
            page->eval(QStringLiteral(
                           "var rows = document.querySelectorAll('#palette tr');"
                           "var cell = rows[5].cells[35];"
                           "var image = cell.querySelector('img');"
                           "var box = cell.getBoundingClientRect();"
                           "[rows.length, Array.from(rows).every(r => r.cells.length == 36),"
                           " cell.bgColor, box.width, box.height,"
                           " image.complete && image.naturalWidth > 0]"))
                .toList();
        QCOMPARE(shape, QVariantList({6, true, "#FFFFFF", 11, 11, true}));
    }

    void paletteCellMakesItsColorCurrent() {
        const QString cell = QStringLiteral("document.querySelectorAll('#palette tr')[2].cells[8]");
        QCOMPARE(page->text(cell + QStringLiteral(".bgColor")), QStringLiteral("#663366"));
        // Clicking the cell's link must not navigate away: location stays about:blank, while RGB
        // and the hex input take the cell's color 663366.
        QCOMPARE(page->eval(cell + QStringLiteral(".querySelector('a').click(); location.href"))
                     .toString(),
                 QStringLiteral("about:blank"));
        QCOMPARE(page->eval(QStringLiteral("[RGB.R, RGB.G, RGB.B]")).toList(),
                 QVariantList({102, 51, 102}));
        QCOMPARE(hexInput(), QStringLiteral("663366"));
    }
};

HUEVANE_WEB_TEST_MAIN(TestColorWheelPage)

#include "test_colorwheelpage.moc"
