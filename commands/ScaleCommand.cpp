#include "commands/ScaleCommand.h"

#include "colorspace/HexCode.h"
#include "exchange/DesignTokens.h"
#include "exchange/GimpPalette.h"
#include "exchange/HexList.h"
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

QByteArray linesOf(const NamedPalette& scale) {
    QByteArray bytes;
    for (const NamedColor& step : scale.colors)
        bytes += (step.name + u' ' + hexCode(step.rgb) + u'\n').toUtf8();
    return bytes;
}

// The formats the command writes, by the word --format takes: a row of the
// format table or of the scale style sheets; none for the lines of names and codes.
struct ScaleOutput {
    const char* key;
    const PaletteFormat* format;

    QByteArray bytes(const NamedPalette& scale) const {
        return format ? exportBytes(*format, {{scale}}, ExportShape::Palettes) : linesOf(scale);
    }
};

constexpr ScaleOutput outputs[] = {
    {"lines", nullptr},
    {"css", &cssScaleFormat},
    {"scss", &scssScaleMapFormat},
    {"tailwind", &tailwindScaleFormat},
    {"tokens", &designTokensFormat},
    {"gpl", &gimpPaletteFormat},
    {"ase", &swatchExchangeFormat},
    {"hex", &hexListFormat},
};

QString outputKeys() {
    QStringList keys;
    for (const ScaleOutput& output : outputs)
        keys << QLatin1String(output.key);
    return keys.join(QStringLiteral(", "));
}

const ScaleOutput* outputOfKey(const QString& key) {
    for (const ScaleOutput& output : outputs)
        if (key == QLatin1String(output.key))
            return &output;
    return nullptr;
}

// The output a file's extension names; the first row wins (".css" is custom
// properties), any other name gets lines.
const ScaleOutput& outputOfFileName(const QString& path) {
    for (const ScaleOutput& output : outputs)
        if (output.format)
            for (const QString& extension : extensionsOf(*output.format))
                if (path.endsWith(u'.' + extension, Qt::CaseInsensitive))
                    return output;
    return outputs[0];
}

int runScale(const QStringList& arguments, CommandStreams& streams) {
    QCommandLineParser parser;
    const QCommandLineOption tones(QStringLiteral("tones"), QString(), QStringLiteral("KIND"),
                                   scaleKindKey(ScaleKind::Steps));
    const QCommandLineOption name(QStringLiteral("name"), QString(), QStringLiteral("NAME"),
                                  QLatin1String(defaultName));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("FORMAT"));
    const QCommandLineOption file(QStringLiteral("o"), QString(), QStringLiteral("FILE"));
    parser.addOptions({tones, name, format, file});
    if (!parseArguments(parser, scaleCommand, arguments, 1, streams))
        return exitUsage;

    const std::optional<ScaleKind> kind = scaleKindOfKey(parser.value(tones));
    if (!kind) {
        tellFault(
            streams, scaleCommand,
            QStringLiteral("--tones takes steps or material, not \"%1\"").arg(parser.value(tones)));
        return exitUsage;
    }
    const ScaleOutput* output = parser.isSet(format) ? outputOfKey(parser.value(format))
                                                     : &outputOfFileName(parser.value(file));
    if (!output) {
        tellFault(streams, scaleCommand,
                  QStringLiteral("--format takes one of %1, not \"%2\"")
                      .arg(outputKeys(), parser.value(format)));
        return exitUsage;
    }
    const std::optional<Rgb8> color =
        colorArgument(streams, scaleCommand, parser.positionalArguments().constFirst());
    if (!color)
        return exitRefused;

    const NamedPalette scale = scalePalette(parser.value(name), *color, *kind);
    return writeResult(streams, optionValue(parser, file), output->bytes(scale));
}

} // namespace

constinit const Subcommand scaleCommand{
    "scale", "COLOR [--tones steps|material] [--name NAME] [--format FORMAT] [-o FILE]",
    "prints the 50..950 steps or the Material tones of a color, as lines, style sheets or "
    "palettes",
    help, runScale};

} // namespace huevane
