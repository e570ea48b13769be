#include "ProgramRun.h"
#include "TestFiles.h"
#include "exchange/CssProperties.h"
#include "exchange/DesignTokens.h"
#include "exchange/PaletteFiles.h"
#include "exchange/SchemeExport.h"
#include "exchange/ScssVariables.h"
#include "exchange/TailwindTheme.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

Q_DECLARE_METATYPE(const huevane::PaletteFormat*)

namespace {

using Codes = std::array<const char*, roleCount>;

// Tonal spot schemes as the Material color utilities 0.4.0 give them
// (tools/reference-colors/material.mjs schemes), in the order of the role table.
constexpr Codes purpleLight = {"FDF7FF", "1D1B20", "65558F", "E8DEF8", "FFFFFF",
                               "FFFFFF", "4A4458", "7E5260", "1D1B20"}; // 6750A4 at 0
constexpr Codes purpleDark = {"141218", "E6E0E9", "CFBDFE", "4A4458", "0F0D13",
                              "36275D", "E8DEF8", "EFB8C8", "E6E0E9"}; // 6750A4 at 0, dark
constexpr Codes purpleReducedDark = {"141218", "A6A1A9", "9887C5", "3D374B", "0F0D13",
                                     "2F1F56", "888197", "B58392", "A6A1A9"}; // at -1, dark
constexpr Codes redMediumLight = {"FFF8F6", "180F0E", "5E241C", "87655F", "FFFFFF",
                                  "FFFFFF", "FFFFFF", "443409", "180F0E"}; // FF0000 at 0.5
constexpr Codes redMediumDark = {"1A1110", "FFFFFF", "FFD2CB", "AE8882", "0D0605",
                                 "48140D", "000000", "F5D9A0", "FFFFFF"}; // at 0.5, dark
constexpr Codes blueHighDark = {"131318", "FFFFFF", "F0EEFF", "C1C0D9", "000000",
                                "000000", "080A1B", "FFEBF4", "FFFFFF"}; // 0000FF at 1, dark

PreviewScheme schemeOf(const Codes& codes) {
    PreviewScheme scheme;
    for (int i = 0; i < roleCount; ++i)
        scheme.codes[i] = QLatin1String(codes[i]);
    return scheme;
}

// "BODY0 FDF7FF" and so on, one role a line in the role table's order.
QByteArray linesOf(const Codes& codes) {
    QByteArray lines;
    for (int i = 0; i < roleCount; ++i)
        lines += QByteArray(previewRoles[i].name) + ' ' + codes[i] + '\n';
    return lines;
}

// What the window's export of a preview with these sets writes in the format.
QByteArray exported(const PaletteFormat& format, const SchemeSets& sets) {
    return exportBytes(format, schemeExportDocument(sets), schemeExportShape(sets));
}

const SchemeSets redLightOnly{schemeOf(redMediumLight), std::nullopt, false};
const SchemeSets redBoth{schemeOf(redMediumLight), schemeOf(redMediumDark), false};

} // namespace

class TestSchemeCommand : public QObject {
    Q_OBJECT

private slots:
    // The lines hold the Material numbers: the light set, or with --dark the
    // dark set, at the level asked for; seeds with or without "#".
    void linesHoldTheScheme_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("light at the standard level")
            << QStringList{"6750A4"} << linesOf(purpleLight);
        QTest::newRow("dark, lower case with #")
            << QStringList{"#6750a4", "--dark"} << linesOf(purpleDark);
        QTest::newRow("reduced, joined value")
            << QStringList{"6750A4", "--contrast=-1", "--dark"} << linesOf(purpleReducedDark);
        QTest::newRow("medium, options first")
            << QStringList{"--contrast", "0.5", "--format", "lines", "FF0000"}
            << linesOf(redMediumLight);
        QTest::newRow("high, dark")
            << QStringList{"0000FF", "--dark", "--contrast", "1"} << linesOf(blueHighDark);
    }
    void linesHoldTheScheme() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, lines);
        const ProgramRun run = runProgram(QStringList{"scheme"} + arguments);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, lines);
    }

    // The other formats write what the window's preview export writes: the
    // light set alone, or with --dark the light set and its dark counterpart.
    void formatsAsTheWindowExports_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<const PaletteFormat*>("format");
        QTest::addColumn<bool>("dark");
        const std::pair<const char*, const PaletteFormat*> formats[] = {
            {"css", &cssPropertiesFormat},
            {"scss", &scssVariablesFormat},
            {"tokens", &designTokensFormat},
            {"tailwind", &tailwindThemeFormat},
        };
        for (const auto& [name, format] : formats) {
            QTest::addRow("%s", name) << name << format << false;
            QTest::addRow("%s --dark", name) << name << format << true;
        }
    }
    void formatsAsTheWindowExports() {
        QFETCH(QString, name);
        QFETCH(const PaletteFormat*, format);
        QFETCH(bool, dark);
        QStringList arguments{"scheme", "FF0000", "--contrast", "0.5", "--format", name};
        if (dark)
            arguments << "--dark";
        const ProgramRun run = runProgram(arguments);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, exported(*format, dark ? redBoth : redLightOnly));
        // The two kinds differ where they should: the dark colors are there or not.
        QCOMPARE(run.out.contains("#ffd2cb"), dark);
        QVERIFY(run.out.contains("#5e241c"));

        // -o writes the same bytes into the file and nothing on standard output.
        QTemporaryDir dir;
        const QString file = dir.filePath("out");
        const ProgramRun toFile = runProgram(arguments << "-o" << file);
        QCOMPARE(toFile.exitCode, 0);
        QCOMPARE(toFile.out, QByteArray());
        QCOMPARE(readAll(file), run.out);
    }

    // Faults: one line on standard error, nothing on standard output, no file;
    // a seed that is no code is refused (1), a wrong command line is a usage
    // error (2).
    void faults_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line");
        QTest::newRow("short seed") << QStringList{"12345"} << 1
                                    << "huevane scheme: \"12345\" is no color code; SEED is six "
                                       "hex digits, with or without \"#\"";
        QTest::newRow("color name") << QStringList{"red", "--dark"} << 1
                                    << "huevane scheme: \"red\" is no color code; SEED is six hex "
                                       "digits, with or without \"#\"";
        QTest::newRow("blank around the code")
            << QStringList{" 6750A4"} << 1
            << "huevane scheme: \" 6750A4\" is no color code; SEED is six hex digits, with or "
               "without \"#\"";
        QTest::newRow("no seed") << QStringList{} << 2
                                 << "huevane scheme: missing arguments; usage: huevane scheme SEED "
                                    "[--dark] [--contrast LEVEL] [--format "
                                    "lines|css|scss|tokens|tailwind] [-o FILE]";
        QTest::newRow("two seeds") << QStringList{"6750A4", "FF0000"} << 2
                                   << "huevane scheme: too many arguments; usage: huevane scheme "
                                      "SEED [--dark] [--contrast LEVEL] [--format "
                                      "lines|css|scss|tokens|tailwind] [-o FILE]";
        QTest::newRow("unknown format")
            << QStringList{"6750A4", "--format", "gpl"} << 2
            << "huevane scheme: no format \"gpl\"; FORMAT is one of lines, css, scss, tokens, "
               "tailwind";
        QTest::newRow("contrast out of range")
            << QStringList{"6750A4", "--contrast", "1.5"} << 2
            << "huevane scheme: the contrast level is a number from -1 to 1, not \"1.5\"";
        QTest::newRow("contrast no number")
            << QStringList{"6750A4", "--contrast", "high"} << 2
            << "huevane scheme: the contrast level is a number from -1 to 1, not \"high\"";
        QTest::newRow("contrast not a finite number")
            << QStringList{"6750A4", "--contrast=nan"} << 2
            << "huevane scheme: the contrast level is a number from -1 to 1, not \"nan\"";
        QTest::newRow("unknown option")
            << QStringList{"6750A4", "--light"} << 2 << "huevane scheme: Unknown option 'light'.";
        QTest::newRow("option without its value")
            << QStringList{"6750A4", "--format"} << 2
            << "huevane scheme: Missing value after '--format'.";
    }
    void faults() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QString file = dir.filePath("out.css");
        const ProgramRun run = runProgram(QStringList{"scheme", "-o", file} + arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(QString::fromLocal8Bit(run.err), line + '\n');
        QCOMPARE(run.out, QByteArray());
        QVERIFY(!QFile::exists(file));
    }

    // A file that cannot be written is refused with its reason, the old one kept.
    void failedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString taken = dir.filePath("taken.css");
        QVERIFY(QDir().mkdir(taken));
        const ProgramRun run = runProgram({"scheme", "6750A4", "--format", "css", "-o", taken});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.contains(QDir::toNativeSeparators(taken).toLocal8Bit()), run.err);
        QVERIFY(QFileInfo(taken).isDir());
    }

    // Help names every option and is listed by the program's own help.
    void helpTellsTheOptions() {
        const ProgramRun run = runProgram({"scheme", "--help"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("Usage: huevane scheme SEED [--dark]"));
        for (const char* word : {"--contrast", "--dark", "--format", "-o FILE", "Exit status"})
            QVERIFY2(run.out.contains(word), word);
        const ProgramRun all = runProgram({"--help"});
        QCOMPARE(all.exitCode, 0);
        QVERIFY2(all.out.contains("huevane scheme SEED"), all.out);
    }
};

QTEST_GUILESS_MAIN(TestSchemeCommand)
#include "test_schemecommand.moc"
