/*
 * Runs the built program's "convert" command through runProgram and checks its exit status, both
 * output streams and the file it writes. The expected file bytes come from the library itself:
 * readPaletteFile reads the input, and exportBytes writes it in the Palettes shape. The data
 * functions walk the format table, so adding a format adds rows without editing the tests. Refusal
 * and usage tests each work in a fresh QTemporaryDir and then list that folder, to prove no stray
 * output file was left behind.
 */
#include "ProgramRun.h"
#include "TestFiles.h"
#include "exchange/PaletteFiles.h"

#include <QFile>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

namespace {

// HUEVANE_FIXTURES is a string literal joined to the suffix at compile time; the trailing slash
// lets a bare file name be appended directly.
const QString fixtures = QStringLiteral(HUEVANE_FIXTURES "/exchange/");

// The fixtures "row.*" hold the same palette in every format.
QString rowFixture(const PaletteFormat& format) {
    // A format's first extension names its fixture, so the format whose extensions begin with
    // "tokens.json" reads and writes "row.tokens.json".
    return fixtures + QStringLiteral("row.") + extensionsOf(format).constFirst();
}

} // namespace

// Each test starts a separate process and inspects only what it printed, its exit status and the
// files on disk.
class TestConvertCommand : public QObject {
    Q_OBJECT

private slots:
    // Every direction the format table allows: each read format into each
    // written one gives the bytes the window's export writes of what the
    // window's import reads.
    void convertsEveryPair_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("outExtension");
        // A format with no read member can only be an output, so it gives no input rows; every
        // format still serves as a target in the inner loop.
        for (const PaletteFormat* from : paletteFormats()) {
            if (!from->read)
                continue;
            for (const PaletteFormat* to : paletteFormats()) {
                // Only first extensions are used, and they serve both as the fixture suffix and as
                // the output's extension.
                const QString fromExtension = extensionsOf(*from).constFirst();
                const QString toExtension = extensionsOf(*to).constFirst();
                // A row that shares its extension with an earlier one is
                // reached by its option, not by a name.
                if (formatOfFileName("x." + toExtension) != to)
                    continue;
                // addRow takes a printf format with char pointers, hence qPrintable; the rows
                // read, for example, "gpl to ase".
                QTest::addRow("%s to %s", qPrintable(fromExtension), qPrintable(toExtension))
                    << rowFixture(*from) << toExtension;
            }
        }
    }
    void convertsEveryPair() {
        QFETCH(QString, in);
        QFETCH(QString, outExtension);
        QTemporaryDir dir;
        const QString out = dir.filePath("out.") + outExtension;
        const ProgramRun run = runProgram({"convert", in, out});
        // The count message goes to standard error so that standard output stays empty; every row
        // fixture holds the same nine colors in one row.
        QCOMPARE(run.err, QByteArray("9 colors imported into 1 palette row\n"));
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        // Dereferencing is sound only because the data function dropped every extension that
        // formatOfFileName does not map back to its own format.
        const PaletteFormat& to = *formatOfFileName(out);
        // The command must write exactly what the export writes of the document the import reads,
        // so the command adds no conversion of its own.
        QCOMPARE(readAll(out),
                 exportBytes(to, readPaletteFile(in).document, ExportShape::Palettes));
        // The formats that keep every name give the fixture of the output's format.
        if (in.endsWith(".gpl") || in.endsWith(".ase") || in.endsWith(".tokens.json") ||
            in.endsWith(".kpl"))
            QCOMPARE(readAll(out), readAll(fixtures + "row." + outExtension));
    }

    // --tokens-hex switches design token output to hex strings, which has its own fixture; with
    // any other kind of output it is a usage error.
    void tokensAsHexStrings() {
        QTemporaryDir dir;
        const QString out = dir.filePath("out.tokens.json");
        const ProgramRun run = runProgram({"convert", "--tokens-hex", fixtures + "row.kpl", out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(readAll(out), readAll(fixtures + "row-hex.tokens.json"));
        const ProgramRun wrong =
            runProgram({"convert", "--tokens-hex", fixtures + "row.kpl", dir.filePath("o.gpl")});
        // Status 2 marks a wrong command line, apart from status 1 for a refused input or a failed
        // write.
        QCOMPARE(wrong.exitCode, 2);
        QCOMPARE(wrong.err, QByteArray("huevane convert: --tokens-hex needs a design tokens OUT "
                                       "(.tokens.json or .json)\n"));
        // The usage check happens before the output is created, so no empty or partial file is
        // left.
        QVERIFY(!QFile::exists(dir.filePath("o.gpl")));
    }

    // A refused input or a failed write is one line naming the file, exit
    // status 1, and no output file, or the old one untouched.
    void refusalsWriteNothing_data() {
        // firstWords is a prefix of the error line, with %1 standing for the input path and %2 for
        // the output path; the test fills both in with native separators before comparing.
        QTest::addColumn<QString>("inName");
        QTest::addColumn<QByteArray>("inBytes");
        QTest::addColumn<QString>("outName");
        QTest::addColumn<QString>("firstWords");
        QTest::newRow("faulty palette")
            << "bad.gpl" << QByteArray("GIMP Palette\n1 2\n") << "out.ase"
            << "Cannot import \"%1\". GIMP palette, line 2: the blue value is missing";
        QTest::newRow("format not read") << "in.scss" << QByteArray("$a: #000000;\n") << "out.gpl"
                                         << "Cannot import \"%1\". Palettes are read from";
        QTest::newRow("style sheet without a theme")
            << "in.css" << QByteArray(":root {\n  --a: #000000;\n}\n") << "out.gpl"
            << "Cannot import \"%1\". Tailwind CSS theme, line 1: the style sheet holds no "
               "@theme block";
        QTest::newRow("no color at all")
            << "in.hex" << QByteArray("\n\n") << "out.gpl"
            << "Cannot import \"%1\". Hex color list: the file holds no color";
        QTest::newRow("no format by its extension")
            << "in.txt" << QByteArray("GIMP Palette\n1 2 3\n") << "out.gpl"
            << "Cannot import \"%1\". Palettes are read from";
        // An empty inName means no input file is written, so the command is given a path that does
        // not exist.
        QTest::newRow("missing input") << "" << QByteArray() << "out.css"
                                       << "Cannot import \"%1\".";
        // The input is valid here; the output path is occupied by a folder that the test creates.
        QTest::newRow("output cannot be written")
            << "in.gpl" << QByteArray("GIMP Palette\n1 2 3\n") << "taken.gpl"
            << "Cannot create file \"%2\".";
    }
    void refusalsWriteNothing() {
        QFETCH(QString, inName);
        QFETCH(QByteArray, inBytes);
        QFETCH(QString, outName);
        QFETCH(QString, firstWords);
        QTemporaryDir dir;
        // The name "missing.gpl" has a readable extension, so the refusal comes from the file's
        // absence and not from its format.
        const QString in = dir.filePath(inName.isEmpty() ? QStringLiteral("missing.gpl") : inName);
        if (!inName.isEmpty())
            writeAll(in, inBytes);
        const QString out = dir.filePath(outName);
        // A folder where the output should go cannot be replaced by a file.
        if (outName == QLatin1String("taken.gpl"))
            QVERIFY(QDir(dir.path()).mkdir(outName));
        const ProgramRun run = runProgram({"convert", in, out});
        QCOMPARE(run.exitCode, 1);
        // replace changes firstWords in place, and each placeholder is filled with the path
        // exactly as the program prints it.
        const QString expected = firstWords.replace("%1", QDir::toNativeSeparators(in))
                                     .replace("%2", QDir::toNativeSeparators(out));
        QVERIFY2(run.err.startsWith(expected.toLocal8Bit()), run.err.constData());
        // Exactly one newline, and a trailing one, means the whole refusal is a single line.
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
        // For the folder row, isFile is false because the path is a directory, so one check covers
        // both the "no file" case and the "not replaced" case.
        QCOMPARE(QFileInfo(out).isFile(), false);
        // QDir::Files leaves the taken.gpl folder out of the listing, so the input is the only
        // file allowed to remain, and none remains when the input was missing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 inName.isEmpty() ? QStringList() : QStringList{inName});
    }

    void refusedInputLeavesTheOldOutput() {
        QTemporaryDir dir;
        // These four bytes are refused by the importer, as exit status 1 confirms.
        writeAll(dir.filePath("bad.ase"), "ASEX");
        writeAll(dir.filePath("out.gpl"), "GIMP Palette\n1 2 3\told\n");
        const ProgramRun run =
            runProgram({"convert", dir.filePath("bad.ase"), dir.filePath("out.gpl")});
        QCOMPARE(run.exitCode, 1);
        // The old output is byte for byte the same, so a refused input never truncates or replaces
        // an existing target.
        QCOMPARE(readAll(dir.filePath("out.gpl")), QByteArray("GIMP Palette\n1 2 3\told\n"));
    }

    // Each message is the whole of standard error except its trailing newline.
    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{"convert"}
                                 << "huevane convert: missing arguments; usage: huevane convert "
                                    "[--tokens-hex] IN OUT";
        QTest::newRow("one file") << QStringList{"convert", "a.gpl"}
                                  << "huevane convert: missing arguments; usage: huevane convert "
                                     "[--tokens-hex] IN OUT";
        QTest::newRow("three files") << QStringList{"convert", "a.gpl", "b.ase", "c.css"}
                                     << "huevane convert: too many arguments; usage: huevane "
                                        "convert [--tokens-hex] IN OUT";
        QTest::newRow("unknown option") << QStringList{"convert", "--frobnicate", "a.gpl", "b.ase"}
                                        << "huevane convert: Unknown option 'frobnicate'.";
        // The input is an absolute fixture path that can be read, so only the output's extension
        // is at fault; the message lists the extensions OUT may end in.
        QTest::newRow("output of no format")
            << QStringList{"convert", HUEVANE_FIXTURES "/exchange/row.gpl", "out.txt"}
            << "huevane convert: \"out.txt\" names no palette format; OUT ends in one of .gpl, "
               ".ase, .css, .scss, .tokens.json, .hex, .soc, .kpl, .tailwind.css";
    }
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The child inherits the current directory, so relative names such as "b.ase" or "out.txt"
        // would land in the temporary folder, where the last check would catch them.
        QDir::setCurrent(dir.path());
        const ProgramRun run = runProgram(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(QString::fromLocal8Bit(run.err), message + u'\n');
        // No row may create a file, not even the rows whose output name is otherwise valid.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    // The command's own help lists formats from the format table; these lines cover a
    // read-and-written format, a format with two extensions, the hex variant that is written only
    // with --tokens-hex, and a format that is only written.
    void helpTellsTheCommand() {
        const ProgramRun own = runProgram({"convert", "--help"});
        QCOMPARE(own.exitCode, 0);
        QVERIFY2(own.out.startsWith(
                     "Usage: huevane convert [--tokens-hex] IN OUT\n\nConverts the palette "
                     "file"),
                 own.out.constData());
        // The formats come from the format table.
        QVERIFY2(own.out.contains("\nFormats:\n  GIMP palette: .gpl, read and written\n"),
                 own.out.constData());
        QVERIFY(own.out.contains("\n  Design tokens: .tokens.json .json, read and written\n"));
        QVERIFY(own.out.contains("\n  Design tokens, hex strings (older tools): .tokens.json, "
                                 "written with --tokens-hex\n"));
        QVERIFY(own.out.contains("\n  SCSS variables: .scss, written\n"));
        QCOMPARE(own.err, QByteArray());
        // The program-wide help must carry the command's usage line among its commands.
        const ProgramRun program = runProgram({"--help"});
        QCOMPARE(program.exitCode, 0);
        QVERIFY2(program.out.contains("\n  huevane convert [--tokens-hex] IN OUT\n"),
                 program.out.constData());
    }
};

// QTEST_GUILESS_MAIN makes a QCoreApplication, in line with runProgram removing every display from
// the child.
QTEST_GUILESS_MAIN(TestConvertCommand)
#include "test_convertcommand.moc"
