/*
 * Tests the scale command by running the built program through runProgram and comparing its
 * standard output, standard error, exit code and any written file with bytes built in the test.
 * The expected bytes come from the same scale generator and exporters the command uses, so a row
 * fails only when the command picks the wrong kind, name, format or destination. Each *_data
 * function fills a QTest table whose rows the slot of the same name fetches. The exit status
 * splits outcomes three ways: 0 for output, 1 for a refused color or file, 2 for a faulty command
 * line.
 */
#include "ProgramRun.h"
#include "TestFiles.h"
#include "colorspace/HexCode.h"
#include "exchange/DesignTokens.h"
#include "exchange/GimpPalette.h"
#include "exchange/ScaleSheets.h"
#include "exchange/SwatchExchange.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

namespace {

// The one seed of every row: the rgb(), hsl() and oklch() rows name it in other notations and
// expect the same output, so their parse must land on exactly these channels (0x33 = 51, 0x66 =
// 102, 0xFF = 255, as in "rgb(51 102 255)").
const Rgb8 blue{0x33, 0x66, 0xFF};

// "50 F0F7FF" a step, as the generator gives the scale.
QByteArray linesOf(Rgb8 color, ScaleKind kind) {
    // Each step's name, a space, its code in hexCode's own case and a newline, in the order
    // colorScale yields the steps.
    QByteArray lines;
    for (const ScaleStep& step : colorScale(color, kind))
        lines += step.name.toLatin1() + ' ' + hexCode(step.color).toLatin1() + '\n';
    return lines;
}

// Only the codes, lowered, one per line: what --format hex and a ".hex" file are expected to hold.
QByteArray hexListOf(Rgb8 color, ScaleKind kind) {
    QByteArray lines;
    for (const ScaleStep& step : colorScale(color, kind))
        lines += hexCode(step.color).toLower().toLatin1() + '\n';
    return lines;
}

// Wraps the single scale palette in a one-palette document and exports it as palettes. Rows
// without --name pass "primary", so that is the name the command must fall back to; kind defaults
// to Steps, the command's kind without --tones.
QByteArray written(const PaletteFormat& format, const QString& name, Rgb8 color,
                   ScaleKind kind = ScaleKind::Steps) {
    return exportBytes(format, {{scalePalette(name, color, kind)}}, ExportShape::Palettes);
}

} // namespace

class TestScaleCommand : public QObject {
    Q_OBJECT

private slots:
    // Every format on standard output, from every kind of color text.
    void printsTheScale_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("lines by default")
            << QStringList{"scale", "3366FF"} << linesOf(blue, ScaleKind::Steps);
        QTest::newRow("material tones of a # code")
            << QStringList{"scale", "#3366ff", "--tones", "material"}
            << linesOf(blue, ScaleKind::MaterialTones);
        QTest::newRow("steps asked for") << QStringList{"scale", "--tones", "steps", "3366ff"}
                                         << linesOf(blue, ScaleKind::Steps);
        QTest::newRow("rgb() text")
            << QStringList{"scale", "rgb(51 102 255)"} << linesOf(blue, ScaleKind::Steps);
        QTest::newRow("hsl() text")
            << QStringList{"scale", "hsl(225, 100%, 60%)"} << linesOf(blue, ScaleKind::Steps);
        QTest::newRow("oklch() text") << QStringList{"scale", " oklch(0.5726 0.2338 265.28) "}
                                      << linesOf(blue, ScaleKind::Steps);
        QTest::newRow("css") << QStringList{"scale", "3366FF", "--format", "css", "--name", "Brand"}
                             << written(cssScaleFormat, "Brand", blue);
        QTest::newRow("scss") << QStringList{"scale", "3366FF", "--format", "scss"}
                              << written(scssScaleMapFormat, "primary", blue);
        QTest::newRow("tailwind tones")
            << QStringList{"scale",   "3366FF",   "--format", "tailwind",
                           "--tones", "material", "--name",   "Brand Blue"}
            << written(tailwindScaleFormat, "Brand Blue", blue, ScaleKind::MaterialTones);
        QTest::newRow("tokens") << QStringList{"scale", "3366FF", "--format", "tokens"}
                                << written(designTokensFormat, "primary", blue);
        QTest::newRow("gpl") << QStringList{"scale", "3366FF", "--format", "gpl", "--name", "B"}
                             << written(gimpPaletteFormat, "B", blue);
        QTest::newRow("ase") << QStringList{"scale", "3366FF", "--format", "ase"}
                             << written(swatchExchangeFormat, "primary", blue);
        QTest::newRow("hex") << QStringList{"scale", "3366FF", "--format", "hex"}
                             << hexListOf(blue, ScaleKind::Steps);
    }
    void printsTheScale() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        // QCOMPARE ends the row at its first mismatch, so standard error is checked first and a
        // failing run shows its message rather than only a wrong exit code.
        const ProgramRun run = runProgram(arguments);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, out);
    }

    // -o writes the file whole, in --format or in the format its extension
    // names; nothing goes to standard output.
    void writesTheFile_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("format given") << QStringList{"--format", "tailwind"} << "theme.css"
                                      << written(tailwindScaleFormat, "primary", blue);
        QTest::newRow(".css is custom properties")
            << QStringList() << "scale.css" << written(cssScaleFormat, "primary", blue);
        QTest::newRow(".tokens.json")
            << QStringList() << "scale.tokens.json" << written(designTokensFormat, "primary", blue);
        // The upper-case ".ASE" must still choose the swatch format, so the extension is matched
        // without regard to case.
        QTest::newRow(".ASE") << QStringList() << "scale.ASE"
                              << written(swatchExchangeFormat, "primary", blue);
        QTest::newRow(".hex") << QStringList() << "scale.hex" << hexListOf(blue, ScaleKind::Steps);
        // A name whose extension picks no format falls back to the default lines.
        QTest::newRow("any other name is lines")
            << QStringList() << "scale.txt" << linesOf(blue, ScaleKind::Steps);
    }
    void writesTheFile() {
        QFETCH(QStringList, options);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        // A fresh temporary folder for each row, removed when the row ends, so one row's file
        // cannot satisfy another's.
        QTemporaryDir dir;
        const QString file = dir.filePath(fileName);
        // The row's options follow "-o FILE", so the command must read options given after the
        // output path.
        const ProgramRun run = runProgram(QStringList{"scale", "3366FF", "-o", file} + options);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(readAll(file), bytes);
    }

    // A color that is no color, or a file that cannot be written: one line,
    // exit status 1, nothing on standard output and no file.
    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // %1 takes the argument exactly as typed, spaces and all, e.g. "rgb(51 102 255 / 50%)".
        const QString noColor = "huevane scale: \"%1\" is no color; give six hex digits or a "
                                "CSS rgb(), hsl() or oklch() text";
        QTest::newRow("word") << QStringList{"scale", "blue"} << noColor.arg("blue");
        QTest::newRow("three digits") << QStringList{"scale", "#36f"} << noColor.arg("#36f");
        QTest::newRow("five digits") << QStringList{"scale", "3366F"} << noColor.arg("3366F");
        QTest::newRow("translucent") << QStringList{"scale", "rgb(51 102 255 / 50%)"}
                                     << noColor.arg("rgb(51 102 255 / 50%)");
        QTest::newRow("other color function")
            << QStringList{"scale", "lab(50 0 0)"} << noColor.arg("lab(50 0 0)");
        QTest::newRow("empty") << QStringList{"scale", ""} << noColor.arg("");
        QTest::newRow("folder in the file's place")
            << QStringList{"scale", "3366FF", "-o", "taken.css"} << "Cannot create file \"%1\".";
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Made in every row: the color rows never reach a file, and for the -o row a folder named
        // taken.css makes the file impossible to create.
        QVERIFY(QDir(dir.path()).mkdir("taken.css"));
        // indexOf gives -1 without "-o"; index 0 is always "scale", so "> 0" means a file row.
        const qsizetype file = arguments.indexOf("-o");
        if (file > 0)
            arguments[file + 1] = dir.filePath(arguments[file + 1]);
        const ProgramRun run = runProgram(arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        const QString err = QString::fromLocal8Bit(run.err);
        // For the file row only the start is compared, as the system's reason may follow; the path
        // is given with native separators, e.g. backslashes on Windows.
        if (file > 0)
            QVERIFY2(err.startsWith(message.arg(QDir::toNativeSeparators(arguments[file + 1]))),
                     qPrintable(err));
        else
            QCOMPARE(err, message + u'\n');
        // Whatever the wording, the refusal is a single line.
        QCOMPARE(run.err.count('\n'), 1);
        // QDir::Files leaves out the taken.css folder, so an empty list means the command left no
        // file behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString usage = "usage: huevane scale COLOR [--tones steps|material] [--name NAME] "
                              "[--format FORMAT] [-o FILE]";
        // With no COLOR the command reports missing arguments with the usage line, not a color
        // refusal.
        QTest::newRow("no color") << QStringList{"scale"}
                                  << "huevane scale: missing arguments; " + usage;
        QTest::newRow("two colors") << QStringList{"scale", "3366FF", "FF6633"}
                                    << "huevane scale: too many arguments; " + usage;
        QTest::newRow("unknown format")
            << QStringList{"scale", "3366FF", "--format", "png"}
            << "huevane scale: --format takes one of lines, css, scss, tailwind, tokens, gpl, "
               "ase, hex, not \"png\"";
        QTest::newRow("unknown tones") << QStringList{"scale", "3366FF", "--tones", "hct"}
                                       << "huevane scale: --tones takes steps or material, not "
                                          "\"hct\"";
        QTest::newRow("option without its value") << QStringList{"scale", "3366FF", "--name"}
                                                  << "huevane scale: Missing value after "
                                                     "'--name'.";
        QTest::newRow("unknown option")
            << QStringList{"scale", "3366FF", "--dark"} << "huevane scale: Unknown option 'dark'.";
        // A usage fault wins over a color that is no color.
        QTest::newRow("bad format and bad color")
            << QStringList{"scale", "zz", "--format", "x"}
            << "huevane scale: --format takes one of lines, css, scss, tailwind, tokens, gpl, "
               "ase, hex, not \"x\"";
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const ProgramRun run = runProgram(arguments);
        // 2 keeps usage faults apart from refusals, which exit with 1.
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromLocal8Bit(run.err), message + u'\n');
    }

    void helpTellsTheCommand() {
        // The command's own help starts with its usage line, a blank line and then the
        // description.
        const ProgramRun own = runProgram({"scale", "--help"});
        QCOMPARE(own.exitCode, 0);
        QVERIFY2(own.out.startsWith("Usage: huevane scale COLOR [--tones steps|material] "
                                    "[--name NAME] [--format FORMAT] [-o FILE]\n\nPrints the "
                                    "scale of COLOR"),
                 own.out.constData());
        QCOMPARE(own.err, QByteArray());
        // The program-wide help must list the command indented by two spaces on its own line.
        const ProgramRun program = runProgram({"--help"});
        QCOMPARE(program.exitCode, 0);
        QVERIFY2(program.out.contains("\n  huevane scale COLOR "), program.out.constData());
    }
};

// Runs the tests without a GUI application; the moc include supplies the Q_OBJECT code for a class
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TestScaleCommand)
#include "test_scalecommand.moc"
