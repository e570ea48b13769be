/*
 * Runs "huevane scale": it reads the options, picks the output, reads COLOR, then builds the named
 * scale and writes its bytes. The output comes from --format when that is given, and otherwise
 * from the extension of the -o file. Every usage check comes before the color is read. A bad
 * option therefore ends with exitUsage even when COLOR is no color either. One table of outputs
 * serves three jobs: --format lookup, extension lookup and the fault text that lists the words.
 */
#include "commands/ScaleCommand.h"

#include "colorspace/HexCode.h"
#include "exchange/DesignTokens.h"
#include "exchange/GimpPalette.h"
#include "exchange/HexList.h"
#include "exchange/PaletteFiles.h"
#include "exchange/ScaleSheets.h"
#include "exchange/SwatchExchange.h"

#include <QDir>

namespace huevane {

namespace {

constexpr auto help =
    "Prints the scale of COLOR: the steps 50..950 of web design systems, or the\n"
    "Material tones 0..100. COLOR is six hex digits, with or without \"#\", or a CSS\n"
    "rgb(), hsl() or oklch() text (quote it for the shell).\n"
    "\n"
    "  --tones steps|material   which scale (steps)\n"
    "  --name NAME              the scale's name in style sheets and palettes (primary),\n"
    "                           made an identifier\n"
    "  --format FORMAT          lines: one step a line, its name and its code RRGGBB;\n"
    "                           css: CSS custom properties; scss: an SCSS map;\n"
    "                           tailwind: a Tailwind CSS v4 theme in OKLCH;\n"
    "                           tokens, gpl, ase, hex: the palette formats\n"
    "  -o FILE                  writes FILE, whole or not at all, instead of standard\n"
    "                           output; without --format its extension names the format\n"
    "                           (.css custom properties, .scss, .tokens.json, .gpl, .ase,\n"
    "                           .hex), any other is lines\n"
    "\n"
    "Exit status: 0 done, 1 COLOR is no color or FILE could not be written, 2 a usage error.\n";

constexpr auto defaultName = "primary";

// Each step becomes one UTF-8 line: its name, a blank and its hexCode, in the palette's order of
// steps.
QByteArray linesOf(const NamedPalette& scale) {
    QByteArray bytes;
    for (const NamedColor& step : scale.colors)
        bytes += (step.name + u' ' + hexCode(step.rgb) + u'\n').toUtf8();
    return bytes;
}

// The formats the command writes, by the word --format takes: a row of the
// format table or of the scale style sheets; none for the lines of names and codes.
constexpr OutputChoice outputs[] = {
    {"lines", nullptr},
    {"css", &cssScaleFormat},
    {"scss", &scssScaleMapFormat},
    {"tailwind", &tailwindScaleFormat},
    {"tokens", &designTokensFormat},
    {"gpl", &gimpPaletteFormat},
    {"ase", &swatchExchangeFormat},
    {"hex", &hexListFormat},
};

// A row with a format exports a document holding this one palette in the Palettes shape. The
// "lines" row has no format and gets linesOf.
QByteArray bytesOf(const OutputChoice& output, const NamedPalette& scale) {
    return output.format ? exportBytes(*output.format, {{scale}}, ExportShape::Palettes)
                         : linesOf(scale);
}

// The output a file's extension names, the first row of equals (".css" is
// custom properties); any other name gets lines.
const OutputChoice& outputOfFileName(const QString& path) {
    // Only the rows that have a format are gathered, in table order, so formatOfFileName chooses
    // among the formats this command writes. The first row that matches wins.
    QList<const PaletteFormat*> formats;
    for (const OutputChoice& output : outputs)
        if (output.format)
            formats << output.format;
    const PaletteFormat* format = formatOfFileName(path, formats);
    // The format found is mapped back to its row. A null format is skipped so that it cannot match
    // the "lines" row's nullptr.
    for (const OutputChoice& output : outputs)
        if (format && output.format == format)
            return output;
    // An extension that names none of the gathered formats falls back to lines, the first row.
    return outputs[0];
}

// "steps or material": the words --tones takes.
QString toneWords() {
    QStringList words;
    for (ScaleKind kind : scaleKinds)
        words << scaleKindKey(kind);
    return words.join(QStringLiteral(" or "));
}

int runScale(const QStringList& arguments, CommandStreams& streams) {
    QCommandLineParser parser;
    // The default kind is the key of ScaleKind::Steps, so a scale without --tones gives the
    // 50..950 steps.
    const QCommandLineOption tones(QStringLiteral("tones"), QString(), QStringLiteral("KIND"),
                                   scaleKindKey(ScaleKind::Steps));
    const QCommandLineOption name(QStringLiteral("name"), QString(), QStringLiteral("NAME"),
                                  QLatin1String(defaultName));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption file(QStringLiteral("o"), QString(), QStringLiteral("FILE"));
    parser.addOptions({tones, name, format, file});
    if (!parseArguments(parser, scaleCommand, arguments, 1, streams))
        return exitUsage;

    // A --tones word that scaleKindOfKey does not know is a usage error. The fault lists the known
    // words, such as "steps or material".
    const std::optional<ScaleKind> kind = scaleKindOfKey(parser.value(tones));
    if (!kind) {
        tellFault(
            streams, scaleCommand,
            QStringLiteral("--tones takes %1, not \"%2\"").arg(toneWords(), parser.value(tones)));
        return exitUsage;
    }
    // --format is read before the extension, so "-o out.css --format hex" writes a hex list into
    // out.css. Without -o, the extension lookup gets the option's empty value.
    const OutputChoice* output = parser.isSet(format) ? outputNamed(outputs, parser.value(format))
                                                      : &outputOfFileName(parser.value(file));
    if (!output) {
        tellFault(streams, scaleCommand,
                  QStringLiteral("--format takes one of %1, not \"%2\"")
                      .arg(outputWords(outputs), parser.value(format)));
        return exitUsage;
    }
    // parseArguments has already made sure there is exactly one positional argument, so constFirst
    // always has a value to read. A text that is no color ends with exitRefused, after
    // colorArgument has told the fault.
    const std::optional<Rgb8> color =
        colorArgument(streams, scaleCommand, parser.positionalArguments().constFirst());
    if (!color)
        return exitRefused;

    const NamedPalette scale = scalePalette(parser.value(name), *color, *kind);
    // Without -o, optionValue gives nothing and the bytes go to standard output.
    return writeResult(streams, optionValue(parser, file), bytesOf(*output, scale));
}

} // namespace

// The row leaves helpFromTables at its nullptr default, so the help ends with the text above.
constinit const Subcommand scaleCommand{
    "scale", "COLOR [--tones steps|material] [--name NAME] [--format FORMAT] [-o FILE]",
    "prints the 50..950 steps or the Material tones of a color, as lines, style sheets or "
    "palettes",
    help, runScale};

} // namespace huevane
