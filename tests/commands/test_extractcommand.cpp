/*
 * Runs the built program's "extract" command, which reports the main colors of an image, and
 * checks its output against the image palette library. expectedBytes recomputes the output: it
 * calls paletteFromImage with the same count, then either writes ranked lines or exports the
 * palette through the format table. The tests cover standard output, writing with -o, refusals of
 * unreadable images or outputs (status 1) and usage errors (status 2), then the help texts.
 * Refusal and usage tests move the current directory into a fresh temporary folder, and filesIn
 * then shows whether any file was written there.
 */
#include "ProgramRun.h"
#include "TestFiles.h"
#include "exchange/PaletteFiles.h"
#include "imagepalette/ImageFixtures.h"
#include "imagepalette/ImagePalette.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

// Declaring the metatype lets a QTest column and QFETCH carry a format pointer; a null pointer in
// that column stands for the plain lines output.
Q_DECLARE_METATYPE(const huevane::PaletteFormat*)

namespace {

// What the command writes for an image: one color a line, its rank and its
// code, or the palette named after the file in a format of the table.
QByteArray expectedBytes(const QString& image, int count, const PaletteFormat* format) {
    // The expectation uses the library call the command is meant to wrap, so any change in the
    // library's ranking changes both sides alike.
    const QStringList codes = colorCodes(paletteFromImage(image, count));
    // With a format, the codes become one palette named by paletteNameOfImage, exported in the
    // Palettes shape as a single-palette document.
    if (format)
        return exportBytes(*format, {{paletteFromCodes(codes, paletteNameOfImage(image))}},
                           ExportShape::Palettes);
    QByteArray lines;
    // Ranks start at 1; the codes "2196F3" and "FF9800" give "1 2196F3\n2 FF9800\n". toLatin1 is
    // enough because codes are hex digits.
    for (qsizetype i = 0; i < codes.size(); ++i)
        lines += QByteArray::number(i + 1) + ' ' + codes[i].toLatin1() + '\n';
    return lines;
}

// Looks formats up by first extension only, so "tokens.json" is given rather than the command's
// short name "tokens". qFatal ends the test run on an unknown name, so no return follows it.
const PaletteFormat* formatNamed(const char* extension) {
    for (const PaletteFormat* format : paletteFormats())
        if (extensionsOf(*format).constFirst() == QLatin1String(extension))
            return format;
    qFatal("no format %s", extension);
}

// Regular files only, so a folder the test makes itself is never counted.
QStringList filesIn(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
}

} // namespace

class TestExtractCommand : public QObject {
    Q_OBJECT

private slots:
    // Each format and count gives on standard output what the library finds,
    // written as the format table writes it.
    void printsTheColors_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("count");
        QTest::addColumn<const PaletteFormat*>("format");
        // A row without --count expects five colors, the command's default, and a row without
        // --format expects lines.
        QTest::newRow("lines by default")
            << QStringList{} << "ladybird.png" << 5 << static_cast<const PaletteFormat*>(nullptr);
        QTest::newRow("lines, one color")
            << QStringList{"--count", "1", "--format", "lines"} << "ladybird.png" << 1
            << static_cast<const PaletteFormat*>(nullptr);
        QTest::newRow("lines, 24 colors") << QStringList{"--count", "24"} << "freshflower.png" << 24
                                          << static_cast<const PaletteFormat*>(nullptr);
        QTest::newRow("gpl") << QStringList{"--format", "gpl", "--count", "8"} << "ladybird.png"
                             << 8 << formatNamed("gpl");
        QTest::newRow("ase") << QStringList{"--format", "ase"} << "freshflower.png" << 5
                             << formatNamed("ase");
        QTest::newRow("css") << QStringList{"--format", "css", "--count", "3"} << "ladybird.png"
                             << 3 << formatNamed("css");
        QTest::newRow("scss") << QStringList{"--format", "scss", "--count", "12"} << "ladybird.png"
                              << 12 << formatNamed("scss");
        QTest::newRow("tokens") << QStringList{"--format", "tokens", "--count", "24"}
                                << "ladybird.png" << 24 << formatNamed("tokens.json");
        QTest::newRow("hex") << QStringList{"--format", "hex", "--count", "7"} << "ladybird.png"
                             << 7 << formatNamed("hex");
        // A GIF fixture checks that a second image format is read the same way.
        QTest::newRow("gif") << QStringList{"--format", "gpl"} << "blocks.gif" << 5
                             << formatNamed("gpl");
    }
    void printsTheColors() {
        QFETCH(QStringList, options);
        QFETCH(QString, image);
        QFETCH(int, count);
        QFETCH(const PaletteFormat*, format);
        // The options come after the image, so the command must accept options after its
        // positional argument.
        const ProgramRun run = runProgram(QStringList{"extract", imageFixture(image)} + options);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, expectedBytes(imageFixture(image), count, format));
    }

    // A picture of known colors gives them, best first.
    void knownColorsAsLines() {
        const ProgramRun run = runProgram({"extract", imageFixture("blocks.png")});
        QCOMPARE(run.exitCode, 0);
        // A fixed list, not a library result, pins the ranking itself: a change in the library's
        // order can pass printsTheColors but fails here.
        QCOMPARE(run.out, QByteArray("1 2196F3\n2 FF9800\n3 F44336\n4 4CAF50\n5 9E9E9E\n"));
    }

    // A WebP picture is read as its PNG twin is.
    void readsWebP() {
        QTemporaryDir dir;
        const QString webp = dir.filePath("ladybird.webp");
        // QImage writes the WebP at quality 100, and QVERIFY fails the test if no WebP writer is
        // available.
        QVERIFY(QImage(imageFixture("ladybird.png")).save(webp, "webp", 100));
        const ProgramRun run = runProgram({"extract", webp, "--count", "3"});
        QCOMPARE(run.exitCode, 0);
        // The expectation is computed from the saved WebP, not from the PNG, so the check does not
        // depend on the save keeping every pixel.
        QCOMPARE(run.out, expectedBytes(webp, 3, nullptr));
    }

    // -o writes the file whole and prints nothing; without --format its
    // extension names the format, an extension of no format gives lines.
    void writesTheFile_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<const PaletteFormat*>("format");
        QTest::newRow("format by extension") << QStringList{} << "out.ase" << formatNamed("ase");
        QTest::newRow("hex list by extension") << QStringList{} << "out.hex" << formatNamed("hex");
        QTest::newRow("tokens by extension")
            << QStringList{} << "out.tokens.json" << formatNamed("tokens.json");
        // An explicit --format overrides the ".css" extension, so the file holds SCSS.
        QTest::newRow("format given beats extension")
            << QStringList{"--format", "scss"} << "out.css" << formatNamed("scss");
        // An extension that belongs to no format falls back to lines, not to an error.
        QTest::newRow("lines for another extension")
            << QStringList{} << "out.txt" << static_cast<const PaletteFormat*>(nullptr);
    }
    void writesTheFile() {
        QFETCH(QStringList, options);
        QFETCH(QString, fileName);
        QFETCH(const PaletteFormat*, format);
        QTemporaryDir dir;
        const QString out = dir.filePath(fileName);
        const ProgramRun run =
            runProgram(QStringList{"extract", imageFixture("ladybird.png"), "-o", out} + options);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray());
        // Five colors, because no row passes --count.
        QCOMPARE(readAll(out), expectedBytes(imageFixture("ladybird.png"), 5, format));
        // Only the named file remains, so the write leaves no helper file beside it.
        QCOMPARE(filesIn(dir), QStringList{fileName});
    }

    // A refused image or a failed write: exit status 1, one line naming the
    // file and the fault, nothing on standard output and no file written; an
    // older file of that name stays as it was.
    void refusalsWriteNothing_data() {
        // line is the expected prefix of the error, with %1 for the image path and %2 for the
        // output path; an empty outName runs without -o, so output would go to standard output.
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("outName");
        QTest::addColumn<QString>("line");
        const QString cannotRead = QStringLiteral("Cannot read the image \"%1\". ");
        QTest::newRow("renamed text file")
            << imageFixture("renamed-text.png") << "out.gpl"
            << cannotRead + "It is not an image file in a format this program reads";
        QTest::newRow("truncated PNG") << imageFixture("truncated.png") << "out.css"
                                       << cannotRead + "Its image data are damaged or cut short";
        // The same damaged image refused without -o proves the check comes before any output, even
        // on standard output.
        QTest::newRow("truncated PNG to lines")
            << imageFixture("truncated.png") << ""
            << cannotRead + "Its image data are damaged or cut short";
        QTest::newRow("huge") << imageFixture("huge-header.bmp") << "out.ase"
                              << cannotRead + "It is 12000 × 10000 pixels; images of at most "
                                              "100 megapixels are read";
        // A relative name, resolved against the empty temporary folder that becomes the current
        // directory, so it surely does not exist.
        QTest::newRow("missing") << "none.png"
                                 << "out.gpl" << cannotRead + "No such file or directory";
        QTest::newRow("output cannot be written") << imageFixture("blocks.png") << "taken.gpl"
                                                  << QStringLiteral("Cannot create file \"%2\".");
    }
    void refusalsWriteNothing() {
        QFETCH(QString, image);
        QFETCH(QString, outName);
        QFETCH(QString, line);
        QTemporaryDir dir;
        // The child starts here, so relative names resolve inside a folder that holds nothing
        // else.
        QDir::setCurrent(dir.path());
        const QString out = dir.filePath(outName);
        QStringList arguments{"extract", image};
        if (!outName.isEmpty())
            arguments << "-o" << out;
        // A folder where the output should go cannot be replaced by a file.
        if (outName == QLatin1String("taken.gpl"))
            QVERIFY(QDir(dir.path()).mkdir(outName));
        const ProgramRun run = runProgram(arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        const QString expected = QString(line)
                                     .replace("%1", QDir::toNativeSeparators(image))
                                     .replace("%2", QDir::toNativeSeparators(out));
        // The message can hold non-ASCII text such as "×", so the bytes are decoded from the local
        // 8-bit encoding before the comparison.
        QVERIFY2(QString::fromLocal8Bit(run.err).startsWith(expected), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.err.endsWith('\n'));
        // The taken.gpl folder is not a file, so an empty list proves that neither an output nor a
        // partial file was written.
        QCOMPARE(filesIn(dir), QStringList());
    }

    void refusedImageLeavesTheOldOutput() {
        QTemporaryDir dir;
        const QString out = dir.filePath("out.gpl");
        writeAll(out, "GIMP Palette\n1 2 3\told\n");
        const ProgramRun run = runProgram({"extract", imageFixture("truncated.png"), "-o", out});
        QCOMPARE(run.exitCode, 1);
        // The damaged image is refused before the old file is opened for writing, so its bytes
        // stay the same.
        QCOMPARE(readAll(out), QByteArray("GIMP Palette\n1 2 3\told\n"));
    }

    void usageErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString blocks = imageFixture("blocks.png");
        const QString usage =
            "usage: huevane extract IMAGE [--count N] [--format FORMAT] [-o FILE]";
        QTest::newRow("no image") << QStringList{"extract"}
                                  << "huevane extract: missing arguments; " + usage;
        QTest::newRow("two images") << QStringList{"extract", blocks, blocks}
                                    << "huevane extract: too many arguments; " + usage;
        // Rows that also pass -o x.gpl prove that a usage error writes nothing even when a
        // relative output is named.
        QTest::newRow("count 0") << QStringList{"extract", blocks, "--count", "0", "-o", "x.gpl"}
                                 << "huevane extract: --count takes a number 1..24, not \"0\"";
        // --count takes 1 to 24, so 0, 25 and a word are all refused with the same message.
        QTest::newRow("count 25") << QStringList{"extract", blocks, "--count", "25"}
                                  << "huevane extract: --count takes a number 1..24, not \"25\"";
        QTest::newRow("count a word") << QStringList{"extract", blocks, "--count", "five"}
                                      << "huevane extract: --count takes a number 1..24, not "
                                         "\"five\"";
        QTest::newRow("unknown format")
            << QStringList{"extract", blocks, "--format", "bmp", "-o", "x.gpl"}
            << "huevane extract: --format takes one of " +
                   QStringList{"lines",  "gpl", "ase", "css", "scss",
                               "tokens", "hex", "soc", "kpl", "tailwind"}
                       .join(", ") +
                   ", not \"bmp\"";
        QTest::newRow("unknown option") << QStringList{"extract", blocks, "--colors", "3"}
                                        << "huevane extract: Unknown option 'colors'.";
        QTest::newRow("count without a value") << QStringList{"extract", blocks, "--count"}
                                               << "huevane extract: Missing value after '--count'.";
    }
    // Standard error must match whole, standard output must be empty, and the current folder must
    // stay empty.
    void usageErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        const ProgramRun run = runProgram(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(QString::fromLocal8Bit(run.err), message + u'\n');
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(filesIn(dir), QStringList());
    }

    // The command's help starts with its usage line and its description, and the program-wide help
    // lists the command.
    void helpTellsTheCommand() {
        const ProgramRun own = runProgram({"extract", "--help"});
        QCOMPARE(own.exitCode, 0);
        QVERIFY2(own.out.startsWith("Usage: huevane extract IMAGE [--count N] [--format FORMAT] "
                                    "[-o FILE]\n\nPrints the colors of the image IMAGE"),
                 own.out.constData());
        const ProgramRun program = runProgram({"--help"});
        QCOMPARE(program.exitCode, 0);
        QVERIFY2(program.out.contains("\n  huevane extract IMAGE [--count N]"),
                 program.out.constData());
    }
};

// The tests run without a GUI application object; each one runs the program as a separate process.
QTEST_GUILESS_MAIN(TestExtractCommand)
#include "test_extractcommand.moc"
