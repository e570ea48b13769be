/*
 * Runs the extract subcommand. It checks --count and the output choice, computes the image's
 * palette with standard error silenced, and writes the colors either as numbered lines or through
 * a palette format's exporter. The output choice is a format pointer inside an optional: an empty
 * optional is an unknown --format word, and a null pointer means lines. Option faults exit with
 * exitUsage before the image is read; an Error from reading it exits with exitRefused.
 */
#include "commands/ExtractCommand.h"

#include "exchange/PaletteFiles.h"
#include "imagepalette/ImagePalette.h"
#include "support/Error.h"

#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace huevane {

namespace {

constexpr auto help =
    "Prints the colors of the image IMAGE that suit a color scheme best, the best\n"
    "first: a color covering much of the picture and of a clear hue ranks high. PNG,\n"
    "JPEG, WebP, GIF, BMP and the other formats of Qt's image plugins are read.\n"
    "\n"
    "  --count N        how many colors, 1..24 (5); a picture of few hues may give fewer\n"
    "  --format FORMAT  lines: one color a line, its rank and its code RRGGBB;\n"
    "                   or a palette format by its extension (gpl, ase, css, scss,\n"
    "                   tokens, hex, ...), a palette named after IMAGE\n"
    "  -o FILE          writes FILE, whole or not at all, instead of standard output;\n"
    "                   without --format its extension names the format, any other\n"
    "                   extension gives lines\n"
    "\n"
    "Exit status: 0 done, 1 IMAGE was refused or FILE could not be written, 2 a usage error.\n";

constexpr auto linesKey = "lines";

// The word --format takes for a palette format: its written extension up to
// the first dot ("tokens" for .tokens.json).
QString formatKey(const PaletteFormat& format) {
    // Example: a format whose first extension is "tokens.json" gives the key "tokens".
    return extensionsOf(format).constFirst().section(u'.', 0, 0);
}

// The words --format accepts, for the fault message: lines first, then each format key once, even
// where formats share a key.
QString formatKeys() {
    QStringList keys{QLatin1String(linesKey)};
    for (const PaletteFormat* format : paletteFormats())
        if (!keys.contains(formatKey(*format)))
            keys << formatKey(*format);
    return keys.join(QStringLiteral(", "));
}

// The palette format the word names, nullptr for lines; nothing for a word
// that names no output.
std::optional<const PaletteFormat*> outputOfKey(const QString& key) {
    if (key == QLatin1String(linesKey))
        return nullptr;
    // The first format with a matching key wins, so of two formats that share a key only the
    // earlier one can be chosen.
    for (const PaletteFormat* format : paletteFormats())
        if (formatKey(*format) == key)
            return format;
    return std::nullopt;
}

// One color a line, best first: its rank and its code.
QByteArray linesOf(const QStringList& codes) {
    QByteArray bytes;
    for (qsizetype i = 0; i < codes.size(); ++i)
        bytes += QByteArray::number(i + 1) + ' ' + codes[i].toLatin1() + '\n';
    return bytes;
}

// While it lives, standard error goes nowhere. Image decoders print their
// complaints about a damaged file straight to it ("libpng error: Read Error");
// the command tells the fault in one line of its own.
class StandardErrorSilenced {
public:
    // m_saved duplicates the real standard error before it is redirected, so the destructor can
    // restore it.
    StandardErrorSilenced() : m_saved(::dup(STDERR_FILENO)) {
        // Flushes what stdio still holds, so earlier output reaches the real standard error.
        std::fflush(stderr);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        // Redirects only when both descriptors exist. Without a saved copy the stream could not be
        // restored, so it is left alone.
        if (m_saved >= 0 && nowhere >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        // Descriptor 2 keeps /dev/null open after dup2, so this extra descriptor is no longer
        // needed.
        if (nowhere >= 0)
            ::close(nowhere);
    }
    ~StandardErrorSilenced() {
        // Nothing was redirected when dup failed.
        if (m_saved < 0)
            return;
        // Flushes what was written while silenced, so it goes to /dev/null and not to the restored
        // stream.
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StandardErrorSilenced(const StandardErrorSilenced&) = delete;
    StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;

private:
    int m_saved;
};

ImagePalette quietPaletteFromImage(const QString& path, int count) {
    // The guard lasts until the palette has been returned. When an Error is thrown, unwinding
    // still restores standard error before the fault is told.
    const StandardErrorSilenced silenced;
    return paletteFromImage(path, count);
}

int runExtract(const QStringList& arguments, CommandStreams& streams) {
    QCommandLineParser parser;
    const QCommandLineOption count(QStringLiteral("count"), QString(), QStringLiteral("N"),
                                   QString::number(defaultPaletteCount));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption file(QStringLiteral("o"), QString(), QStringLiteral("FILE"));
    parser.addOptions({count, format, file});
    if (!parseArguments(parser, extractCommand, arguments, 1, streams))
        return exitUsage;

    bool isNumber = false;
    // toInt fails on text that is not a whole number; the range is then checked against
    // maxPaletteCount.
    const int colorCount = parser.value(count).toInt(&isNumber);
    if (!isNumber || colorCount < 1 || colorCount > maxPaletteCount) {
        tellFault(streams, extractCommand,
                  QStringLiteral("--count takes a number 1..%1, not \"%2\"")
                      .arg(maxPaletteCount)
                      .arg(parser.value(count)));
        return exitUsage;
    }
    // Without --format, the output file's extension names the format.
    const std::optional<const PaletteFormat*> output = parser.isSet(format)
                                                           ? outputOfKey(parser.value(format))
                                                           : formatOfFileName(parser.value(file));
    // Only an unknown --format word reaches this point.
    if (!output) {
        tellFault(streams, extractCommand,
                  QStringLiteral("--format takes one of %1, not \"%2\"")
                      .arg(formatKeys(), parser.value(format)));
        return exitUsage;
    }

    const QString image = parser.positionalArguments().constFirst();
    QStringList codes;
    try {
        // Both outputs are built from these code strings.
        codes = colorCodes(quietPaletteFromImage(image, colorCount));
    } catch (const Error& error) {
        tellLine(streams, error.message());
        return exitRefused;
    }
    const QByteArray bytes =
        *output ? exportBytes(**output, {{paletteFromCodes(codes, paletteNameOfImage(image))}},
                              ExportShape::Palettes)
                : linesOf(codes);
    return writeResult(streams, optionValue(parser, file), bytes);
}

} // namespace

// The command table's row: name, usage, summary, help and runner.
constinit const Subcommand extractCommand{
    "extract", "IMAGE [--count N] [--format FORMAT] [-o FILE]",
    "prints the colors of an image that suit a color scheme best, as lines or a palette", help,
    runExtract};

} // namespace huevane
