/*
 * Runs the built program's "generate" command, which proposes a color for each preview role, and
 * checks every proposal by parsing its "lines" output back into RoleColors and measuring each
 * contrast pair against the level asked. colorsOfLines is the bridge: the format tests build their
 * expected bytes from the colors that the lines output gives for the same seed and options. Other
 * tests cover seed reproducibility, the report of a drawn seed, refusals when locks leave no
 * proposal, an output that cannot be written, usage errors with status 2, and help. Every refusal
 * and usage check is run both to standard output and with -o, to prove nothing is written.
 */
#include "ProgramRun.h"
#include "TestFiles.h"
#include "accessibility/SchemeContrast.h"
#include "exchange/CssProperties.h"
#include "exchange/DesignTokens.h"
#include "exchange/PaletteFiles.h"
#include "exchange/ScssVariables.h"
#include "generate/RoleColors.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

namespace {

// The proposal of a "lines" output: nine lines "KEY CODE" in the role table's order;
// nothing when the output is not that.
std::optional<RoleColors> colorsOfLines(const QByteArray& out) {
    // Text that ends in a newline splits into one piece more than its lines, with the last piece
    // empty; nine lines give ten pieces. Any other count, or text after the last newline, is
    // refused.
    const QList<QByteArray> lines = out.split('\n');
    if (lines.size() != roleCount + 1 || !lines.last().isEmpty())
        return std::nullopt;
    PreviewScheme scheme;
    // Anchored on both ends: an uppercase key, one space and six uppercase hex digits, so a
    // lowercase code, a "#" or trailing text makes the output fail. It is static, so it is
    // compiled once.
    static const QRegularExpression codeLine(QStringLiteral("^([A-Z0-9]+) ([0-9A-F]{6})$"));
    for (int role = 0; role < roleCount; ++role) {
        const QRegularExpressionMatch match = codeLine.match(QString::fromLatin1(lines[role]));
        // The key must equal the role name at that position, which enforces the role table's order
        // as well as its names.
        if (!match.hasMatch() || match.captured(1) != QLatin1String(previewRoles[role].name))
            return std::nullopt;
        // The code goes into the preview scheme at the role's index, and roleColorsOf turns the
        // finished scheme into colors.
        scheme.codes[role] = match.captured(2);
    }
    return roleColorsOf(scheme);
}

bool allPairsReach(const RoleColors& colors, double minimum) {
    // Stops at the first pair in the contrast table whose text-on-background ratio does not meet
    // the minimum.
    for (const ContrastPair& pair : contrastPairs)
        if (!meetsRatio(contrastRatio(colors[pair.textIndex], colors[pair.backgroundIndex]),
                        minimum))
            return false;
    return true;
}

QByteArray formatted(const PaletteFormat& format, const RoleColors& colors) {
    // The expected bytes are those of a window scheme export: the preview scheme of the colors as
    // a palette named "Generated", in the Scheme shape, not the Palettes shape used for
    // conversion.
    return exportBytes(format, {{paletteFromScheme(previewSchemeOf(colors), "Generated")}},
                       ExportShape::Scheme);
}

} // namespace

class TestGenerateCommand : public QObject {
    Q_OBJECT

private slots:
    // Proposals on standard output: nine role lines, every pair at the level asked,
    // the locked roles as given (a key in any case, a code with or without "#").
    void proposes_data() {
        QTest::addColumn<QStringList>("arguments");
        // minimum is the level every pair must reach; rows asking for 7 expect aaaRatio, and the
        // others expect aaRatio, the level of 4.5.
        QTest::addColumn<double>("minimum");
        // Each kept line must appear whole in the output, so a locked role is printed as given,
        // once normalized.
        QTest::addColumn<QStringList>("kept"); // "KEY CODE" lines the output holds
        QTest::newRow("defaults") << QStringList{"--seed", "1"} << aaRatio << QStringList{};
        QTest::newRow("7:1") << QStringList{"--seed", "1", "--min-contrast", "7"} << aaaRatio
                             << QStringList{};
        // "7.0" must be taken as the same level as "7".
        QTest::newRow("7.0 is 7") << QStringList{"--seed", "2", "--min-contrast", "7.0"} << aaaRatio
                                  << QStringList{};
        QTest::newRow("a locked page") << QStringList{"--seed", "3", "--lock", "BODY0=FFF8E7"}
                                       << aaRatio << QStringList{"BODY0 FFF8E7"};
        // A lowercase or mixed-case key and a lowercase code with "#" must come out uppercase and
        // without "#".
        QTest::newRow("locks in any case, with #")
            << QStringList{"--seed",         "4",
                           "--lock",         "tableheader0=#1a5fb4",
                           "--lock",         "TableHeaderText0=ffffff",
                           "--min-contrast", "4.5"}
            << aaRatio << QStringList{"TABLEHEADER0 1A5FB4", "TABLEHEADERTEXT0 FFFFFF"};
        QTest::newRow("a dark locked page at 7:1")
            << QStringList{"--seed", "5", "--lock", "BODY0=101828", "--min-contrast", "7"}
            << aaaRatio << QStringList{"BODY0 101828"};
        // Both texts share the TABLEBODY0 background; a proposal exists at the default level,
        // while the same locks at 7 are refused in refusals.
        QTest::newRow("a band between two locked texts")
            << QStringList{"--seed", "6",
                           "--lock", "TABLEBODYCAPTION0=FFFFFF",
                           "--lock", "TABLEBODYTEXT0=000000"}
            << aaRatio << QStringList{"TABLEBODYCAPTION0 FFFFFF", "TABLEBODYTEXT0 000000"};
        QTest::newRow("a gray current color")
            << QStringList{"--seed", "7", "--color", "808080"} << aaRatio << QStringList{};
        // "any" and the capitalized "Triadic" are included, so rule names are matched regardless
        // of case; every rule is tried at 7.
        for (const char* rule : {"analogous", "complementary", "split-complementary", "triadic",
                                 "tetradic", "monochromatic", "any", "Triadic"})
            QTest::addRow("rule %s", rule)
                << QStringList{"--seed", "8", "--rule", rule, "--min-contrast", "7"} << aaaRatio
                << QStringList{};
    }
    void proposes() {
        QFETCH(QStringList, arguments);
        QFETCH(double, minimum);
        QFETCH(QStringList, kept);
        const ProgramRun run = runProgram(QStringList{"generate"} + arguments);
        // A given --seed leaves standard error empty; only a drawn seed is reported there.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const std::optional<RoleColors> colors = colorsOfLines(run.out);
        QVERIFY2(colors, run.out.constData());
        // The level is checked on the colors as parsed back from the output, not as the command
        // reports them.
        QVERIFY2(allPairsReach(*colors, minimum), run.out.constData());
        for (const QString& line : kept)
            QVERIFY2(run.out.contains(line.toLatin1() + '\n'), qPrintable(line));
    }

    // The same seed and options give the same bytes; another seed, rule or current
    // color gives another proposal.
    void seedsRepeatAndDiffer_data() {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        // same tells whether the two outputs must be byte-equal.
        QTest::addColumn<bool>("same");
        QTest::newRow("same seed")
            << QStringList{"--seed", "42"} << QStringList{"--seed", "42"} << true;
        // Options in another order give the same bytes, so option order does not change the
        // proposal.
        QTest::newRow("same seed and locks")
            << QStringList{"--seed", "42", "--lock", "BODY0=FFF8E7", "--rule", "triadic"}
            << QStringList{"--rule", "triadic", "--lock", "BODY0=FFF8E7", "--seed", "42"} << true;
        // Naming 3366FF gives the same result as no --color, which pins it as the default current
        // color.
        QTest::newRow("the default color named")
            << QStringList{"--seed", "42"} << QStringList{"--seed", "42", "--color", "3366FF"}
            << true;
        QTest::newRow("another seed")
            << QStringList{"--seed", "42"} << QStringList{"--seed", "43"} << false;
        // Both ends of the 64-bit range are accepted and lead to different proposals.
        QTest::newRow("the largest seed")
            << QStringList{"--seed", "0"} << QStringList{"--seed", "18446744073709551615"} << false;
        QTest::newRow("another rule")
            << QStringList{"--seed", "42", "--rule", "analogous"}
            << QStringList{"--seed", "42", "--rule", "complementary"} << false;
        QTest::newRow("another color") << QStringList{"--seed", "42"}
                                       << QStringList{"--seed", "42", "--color", "E54C00"} << false;
    }
    void seedsRepeatAndDiffer() {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(bool, same);
        const ProgramRun one = runProgram(QStringList{"generate"} + first);
        const ProgramRun two = runProgram(QStringList{"generate"} + second);
        QCOMPARE(one.exitCode, 0);
        QCOMPARE(two.exitCode, 0);
        // Both outputs must parse, so a "differ" row cannot pass merely because one run failed.
        QVERIFY(colorsOfLines(one.out) && colorsOfLines(two.out));
        QCOMPARE(one.out == two.out, same);
    }

    // Without --seed the seed drawn is told on standard error, and gives the same
    // proposal again.
    void drawnSeedReplays() {
        // Without --seed, standard error must hold exactly one line with the drawn number;
        // replaying that number with the same lock must give the same standard output and print
        // nothing on standard error.
        const ProgramRun drawn = runProgram({"generate", "--lock", "LINKTEXT0=6E3200"});
        QCOMPARE(drawn.exitCode, 0);
        static const QRegularExpression told(QStringLiteral("^huevane generate: --seed (\\d+)\n$"));
        const QRegularExpressionMatch match = told.match(QString::fromLatin1(drawn.err));
        QVERIFY2(match.hasMatch(), drawn.err.constData());
        const ProgramRun replay =
            runProgram({"generate", "--lock", "LINKTEXT0=6E3200", "--seed", match.captured(1)});
        QCOMPARE(replay.exitCode, 0);
        QCOMPARE(replay.err, QByteArray());
        QCOMPARE(replay.out, drawn.out);
    }

    // Each format writes the proposal of the same seed as the window's export writes a
    // scheme, on standard output or into the file -o names.
    void formats_data() {
        QTest::addColumn<QString>("format");
        // format is the --format value, and exported is the table entry whose scheme export the
        // output must equal.
        QTest::addColumn<const PaletteFormat*>("exported");
        QTest::newRow("css") << "css" << &cssPropertiesFormat;
        QTest::newRow("scss") << "scss" << &scssVariablesFormat;
        QTest::newRow("tokens") << "tokens" << &designTokensFormat;
    }
    void formats() {
        QFETCH(QString, format);
        QFETCH(const PaletteFormat*, exported);
        // A fixed seed and lock make every run in this test propose the same colors.
        const QStringList common{"generate", "--seed", "9", "--lock", "BODY0=FFF8E7"};
        const ProgramRun lines = runProgram(common + QStringList{"--format", "lines"});
        QCOMPARE(lines.exitCode, 0);
        // "--format lines" must equal giving no --format.
        QCOMPARE(lines.out, runProgram(common).out);
        const std::optional<RoleColors> colors = colorsOfLines(lines.out);
        QVERIFY(colors);
        // The expectation comes from the colors of the lines output, so each format must carry the
        // colors that lines shows for the same seed.
        const QByteArray expected = formatted(*exported, *colors);

        const ProgramRun shown = runProgram(common + QStringList{"--format", format});
        QCOMPARE(shown.exitCode, 0);
        QCOMPARE(shown.err, QByteArray());
        QCOMPARE(shown.out, expected);

        QTemporaryDir dir;
        // For tokens the name ends in ".tokens", which is no format's extension, so the bytes
        // written follow --format and not the file name.
        const QString file = dir.filePath("scheme." + format);
        const ProgramRun written = runProgram(common + QStringList{"--format", format, "-o", file});
        QCOMPARE(written.exitCode, 0);
        QCOMPARE(written.out, QByteArray());
        QCOMPARE(written.err, QByteArray());
        QCOMPARE(readAll(file), expected);
    }

    void linesIntoAFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath("scheme.txt");
        // --output is the long form of -o; with no --format, lines are written, matching standard
        // output for the same seed.
        const ProgramRun written = runProgram({"generate", "--seed", "10", "--output", file});
        QCOMPARE(written.exitCode, 0);
        QCOMPARE(written.out, QByteArray());
        QCOMPARE(readAll(file), runProgram({"generate", "--seed", "10"}).out);
    }

    // Locks that keep a pair below the level: exit status 1, one line naming the pair,
    // nothing written, an old output file untouched.
    void refusals_data() {
        QTest::addColumn<QStringList>("arguments");
        // pair is the part of the refusal naming the failing pairs up to the colon; the text after
        // the colon is not checked.
        QTest::addColumn<QString>("pair");
        QTest::newRow("a locked pair below 4.5:1")
            << QStringList{"--lock", "TABLEBODY0=FFFFFF", "--lock", "TABLEBODYCAPTION0=AAAAAA"}
            << "pair \"Caption\" (TABLEBODYCAPTION0 on TABLEBODY0)";
        // Only the background role is locked, yet the refusal names the Links pair whose text lies
        // on it.
        QTest::newRow("a mid gray link row at 7:1")
            << QStringList{"--lock", "TABLELINK0=777777", "--min-contrast", "7"}
            << "pair \"Links\" (LINKTEXT0 on TABLELINK0)";
        QTest::newRow("a mid gray heading at 7:1")
            << QStringList{"--lock", "HEADER0=808080", "--min-contrast", "7"}
            << "pair \"Header\" (HEADER0 on BODY0)";
        // When several pairs fail, all are named, joined with "and", caption before body text.
        QTest::newRow("white caption, black body text at 7:1")
            << QStringList{"--lock",         "TABLEBODYCAPTION0=FFFFFF",
                           "--lock",         "TABLEBODYTEXT0=000000",
                           "--min-contrast", "7"}
            << "pair \"Caption\" (TABLEBODYCAPTION0 on TABLEBODY0) and pair \"Body text\" "
               "(TABLEBODYTEXT0 on TABLEBODY0)";
    }
    void refusals() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, pair);
        QTemporaryDir dir;
        const QString file = dir.filePath("old.css");
        writeAll(file, "old\n");
        // Each case runs once to standard output and once with -o over an existing file, which
        // must survive both runs.
        for (const QStringList& output : {QStringList{}, QStringList{"-o", file}}) {
            const ProgramRun run =
                runProgram(QStringList{"generate", "--seed", "11"} + arguments + output);
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(run.out, QByteArray());
            const QByteArray start =
                "huevane generate: these locks leave no proposal: " + pair.toLatin1() + ':';
            QVERIFY2(run.err.startsWith(start), run.err.constData());
            QCOMPARE(run.err.count('\n'), 1);
            QVERIFY(run.err.endsWith('\n'));
        }
        QCOMPARE(readAll(file), QByteArray("old\n"));
    }

    void outputThatCannotBeWritten() {
        QTemporaryDir dir;
        const QString file = dir.filePath("taken.css");
        // A folder occupies the output path, so the file cannot be created; the error line must
        // start with its native path.
        QVERIFY(QDir(dir.path()).mkdir("taken.css"));
        const ProgramRun run = runProgram({"generate", "--seed", "12", "-o", file});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(run.err.startsWith("Cannot create file \"" +
                                    QDir::toNativeSeparators(file).toLocal8Bit() + '"'),
                 run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
    }

    // A wrong command line: exit status 2, one line telling what is wrong, no output.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        // Messages leave out the "huevane generate: " prefix, which usageErrors adds before the
        // comparison.
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown role") << QStringList{"--lock", "FOOTER0=FFFFFF"}
                                      << "--lock \"FOOTER0=FFFFFF\": ROLE=CODE with a role key "
                                         "of the preview, e.g. BODY0=FFF8E7";
        QTest::newRow("lock without a code") << QStringList{"--lock", "BODY0"}
                                             << "--lock \"BODY0\": ROLE=CODE with a role key of "
                                                "the preview, e.g. BODY0=FFF8E7";
        QTest::newRow("short code") << QStringList{"--lock", "BODY0=FFF8E"}
                                    << "--lock \"BODY0=FFF8E\": the code is not six hex digits";
        QTest::newRow("color name") << QStringList{"--lock", "BODY0=white"}
                                    << "--lock \"BODY0=white\": the code is not six hex digits";
        // body0 and BODY0 count as the same key, so the second lock is refused as a repeat.
        QTest::newRow("locked twice")
            << QStringList{"--lock", "BODY0=FFFFFF", "--lock", "body0=000000"}
            << "--lock: BODY0 is locked twice";
        QTest::newRow("unknown rule")
            << QStringList{"--rule", "square"}
            << "--rule \"square\" is none of analogous, complementary, split-complementary, "
               "triadic, tetradic, monochromatic, any";
        // Only 4.5 and 7 are accepted; a number between them and a grade name are both refused.
        QTest::newRow("level between")
            << QStringList{"--min-contrast", "5"} << "--min-contrast \"5\" is neither 4.5 nor 7";
        QTest::newRow("level by grade") << QStringList{"--min-contrast", "AAA"}
                                        << "--min-contrast \"AAA\" is neither 4.5 nor 7";
        // The seed is a decimal from 0 to 18446744073709551615: a sign, a value one past the top
        // and trailing letters are all refused.
        QTest::newRow("negative seed")
            << QStringList{"--seed", "-1"}
            << "--seed \"-1\" is not a whole number from 0 to 18446744073709551615";
        QTest::newRow("seed beyond 64 bits")
            << QStringList{"--seed", "18446744073709551616"}
            << "--seed \"18446744073709551616\" is not a whole number from 0 to "
               "18446744073709551615";
        QTest::newRow("seed with letters")
            << QStringList{"--seed", "12x"}
            << "--seed \"12x\" is not a whole number from 0 to 18446744073709551615";
        // gpl is a palette format of the table, but generate writes only the four outputs listed.
        QTest::newRow("unknown format") << QStringList{"--format", "gpl"}
                                        << "--format \"gpl\" is none of lines, css, scss, tokens";
        QTest::newRow("current color by name")
            << QStringList{"--color", "blue"} << "--color \"blue\" is not six hex digits";
        // generate takes no positional argument, so an output file can be named only through -o.
        QTest::newRow("an argument") << QStringList{"--seed", "1", "scheme.css"}
                                     << "too many arguments; usage: huevane generate [--seed N] "
                                        "[--lock ROLE=CODE]... [--rule NAME] [--min-contrast "
                                        "4.5|7] [--color CODE] [--format lines|css|scss|tokens] "
                                        "[-o FILE]";
        QTest::newRow("unknown option")
            << QStringList{"--frobnicate"} << "Unknown option 'frobnicate'.";
        QTest::newRow("seed without a value")
            << QStringList{"--seed"} << "Missing value after '--seed'.";
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString file = dir.filePath("scheme.css");
        const ProgramRun run = runProgram(QStringList{"generate"} + arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromLocal8Bit(run.err), "huevane generate: " + message + u'\n');
        // Nor is a file written.
        const ProgramRun intoFile = runProgram(QStringList{"generate", "-o", file} + arguments);
        QCOMPARE(intoFile.exitCode, 2);
        QCOMPARE(QFileInfo::exists(file), false);
    }

    void helpTellsTheCommand() {
        const ProgramRun own = runProgram({"generate", "--help"});
        QCOMPARE(own.exitCode, 0);
        QCOMPARE(own.err, QByteArray());
        QVERIFY2(own.out.startsWith("Usage: huevane generate [--seed N] [--lock ROLE=CODE]..."),
                 own.out.constData());
        // Beyond the usage line, the help must name the current color option, its default, both
        // levels, a rule, a role key and the exit status section.
        for (const char* told : {"--color CODE", "default 3366FF", "--min-contrast 4.5|7",
                                 "split-complementary", "TABLEBODYCAPTION0", "Exit status"})
            QVERIFY2(own.out.contains(told), told);
        const ProgramRun program = runProgram({"--help"});
        QCOMPARE(program.exitCode, 0);
        QVERIFY2(program.out.contains("\n  huevane generate [--seed N]"), program.out.constData());
    }
};

// Each test runs the program as a separate process, so no GUI application object is needed here.
QTEST_GUILESS_MAIN(TestGenerateCommand)
#include "test_generatecommand.moc"
