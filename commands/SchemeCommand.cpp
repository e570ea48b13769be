/*
 * Runs "huevane scheme". It checks the contrast level and the format word, reads the seed color,
 * builds the light and dark role sets, and writes either role lines or an export of the chosen
 * format. The usage faults (parsing, contrast, format) end with exitUsage before the seed is read,
 * and a seed that is no color ends with exitRefused. --dark works in two ways. For lines it picks
 * which set is listed. For the other formats it decides whether the dark set stays in the exported
 * document.
 */
#include "commands/SchemeCommand.h"

#include "exchange/CssProperties.h"
#include "exchange/DesignTokens.h"
#include "exchange/PaletteFiles.h"
#include "exchange/SchemeExport.h"
#include "exchange/ScssVariables.h"
#include "exchange/TailwindTheme.h"
#include "generate/SchemeFromColor.h"

#include <cmath>

namespace huevane {

namespace {

constexpr auto help =
    "Makes the preview's nine role colors from the seed color SEED, six hex digits\n"
    "with or without \"#\" or a CSS rgb(), hsl() or oklch() text: the tonal spot\n"
    "scheme of the Material color system.\n"
    "\n"
    "  --contrast LEVEL  from -1 (reduced) through 0 (standard, the default) to 1 (high)\n"
    "  --dark            the dark set too: \"lines\" lists the dark set alone; the other\n"
    "                    formats hold the light set with its dark counterpart, as the\n"
    "                    window's exports of a preview with a dark set do: CSS for both\n"
    "                    color schemes (prefers-color-scheme), the SCSS maps $light and\n"
    "                    $dark, the token groups light and dark, a Tailwind theme with\n"
    "                    the dark set under its dark variant. Without it they hold the\n"
    "                    light set alone.\n"
    "  --format FORMAT   lines (the default), css, scss, tokens or tailwind\n"
    "  -o FILE           writes FILE, whole or not at all, instead of standard output\n"
    "\n"
    "lines: one role a line, its key, a blank and its code, in the order of the\n"
    "preview's roles (\"BODY0 FFF7FF\").\n"
    "\n"
    "Exit status: 0 done, 1 SEED is no color or FILE could not be written,\n"
    "2 a usage error.\n";

// These are the inclusive bounds of --contrast. For example, "0.5" is taken, while "1.5" and "-2"
// are usage errors.
constexpr double leastLevel = -1.0;
constexpr double mostLevel = 1.0;

// What --format names: one of the format table's rows, or the plain lines.
constexpr OutputChoice schemeOutputs[] = {
    {"lines", nullptr},
    {"css", &cssPropertiesFormat},
    {"scss", &scssVariablesFormat},
    {"tokens", &designTokensFormat},
    {"tailwind", &tailwindThemeFormat},
};

int runScheme(const QStringList& arguments, CommandStreams& streams) {
    QCommandLineParser parser;
    const QCommandLineOption dark(QStringLiteral("dark"));
    // The default is "0", so a scheme without --contrast is the standard contrast level.
    const QCommandLineOption contrast(QStringLiteral("contrast"), QString(),
                                      QStringLiteral("LEVEL"), QStringLiteral("0"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"),
                                    QStringLiteral("lines"));
    const QCommandLineOption output(QStringLiteral("o"), QString(), QStringLiteral("FILE"));
    parser.addOptions({dark, contrast, format, output});
    if (!parseArguments(parser, schemeCommand, arguments, 1, streams))
        return exitUsage;

    bool isNumber = false;
    const double level = parser.value(contrast).toDouble(&isNumber);
    if (!isNumber || !std::isfinite(level) || level < leastLevel || level > mostLevel) {
        tellFault(streams, schemeCommand,
                  QStringLiteral("the contrast level is a number from -1 to 1, not \"%1\"")
                      .arg(parser.value(contrast)));
        return exitUsage;
    }
    // The default format is "lines", so chosen is null only for a word that none of schemeOutputs
    // names.
    const OutputChoice* chosen = outputNamed(schemeOutputs, parser.value(format));
    if (!chosen) {
        tellFault(streams, schemeCommand,
                  QStringLiteral("no format \"%1\"; FORMAT is one of %2")
                      .arg(parser.value(format), outputWords(schemeOutputs)));
        return exitUsage;
    }
    const std::optional<Rgb8> seed =
        colorArgument(streams, schemeCommand, parser.positionalArguments().constFirst());
    if (!seed)
        return exitRefused;

    // The dark set is dereferenced below without a check when --dark is given. This relies on
    // schemeSetsFromColor filling it.
    SchemeSets sets = schemeSetsFromColor(*seed, level);
    QByteArray bytes;
    if (!chosen->format) {
        // The lines list a single set: the dark one with --dark, or the light one without it.
        bytes = roleLines(parser.isSet(dark) ? *sets.dark : sets.light);
    } else {
        // Dropping the dark set changes both the document and schemeExportShape, so an export
        // without --dark holds the light set alone.
        if (!parser.isSet(dark))
            sets.dark.reset();
        bytes = exportBytes(*chosen->format, schemeExportDocument(sets), schemeExportShape(sets));
    }
    return writeResult(streams, optionValue(parser, output), bytes);
}

} // namespace

constinit const Subcommand schemeCommand{
    "scheme",
    "SEED [--dark] [--contrast LEVEL] [--format lines|css|scss|tokens|tailwind] [-o FILE]",
    "the preview's nine role colors from one seed color, light or with a dark set", help,
    runScheme};

} // namespace huevane
