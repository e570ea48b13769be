/*
 * Runs the generate subcommand. readOptions turns the command line into a GenerationRequest and an
 * output choice. runGenerate then draws and tells a random seed when none is given, and
 * generateScheme returns either colors for the roles or a refusal when the locks leave some text
 * pair below the contrast. The colors are written as role lines or exported as a scheme in the
 * CSS, SCSS or design tokens format. A fault in any option ends with exitUsage before generation;
 * a refusal ends with exitRefused.
 */
#include "commands/GenerateCommand.h"

#include "exchange/CssProperties.h"
#include "exchange/DesignTokens.h"
#include "exchange/PaletteFiles.h"
#include "exchange/ScssVariables.h"
#include "generate/Generation.h"

#include <QRandomGenerator>

namespace huevane {

namespace {

// The color the color wheel page shows at the first start.
constexpr Rgb8 firstStartColor{0x33, 0x66, 0xFF};

constexpr auto help =
    "Proposes colors for the nine roles of the preview page: texts readable on their\n"
    "backgrounds, hues from a harmony rule around the current color, the locked roles\n"
    "kept as given. The same seed and options give the same proposal.\n"
    "\n"
    "  --seed N              the proposal's number, 0 to 18446744073709551615; without\n"
    "                        it a random one, told on standard error to replay the run\n"
    "  --lock ROLE=CODE      keeps a role's color, e.g. --lock BODY0=FFF8E7; repeatable.\n"
    "                        Roles: BODY0, HEADER0, TABLEHEADER0, TABLELINK0, TABLEBODY0,\n"
    "                        TABLEHEADERTEXT0, LINKTEXT0, TABLEBODYCAPTION0, TABLEBODYTEXT0\n"
    "  --rule NAME           analogous, complementary, split-complementary, triadic,\n"
    "                        tetradic, monochromatic or any (the default: drawn by the seed)\n"
    "  --min-contrast 4.5|7  the WCAG ratio every text pair reaches (default 4.5)\n"
    "  --color CODE          the current color the hues start from (default 3366FF, the\n"
    "                        color wheel's color at the first start)\n"
    "  --format NAME         lines (the default: one role a line, its key and its six-digit\n"
    "                        code, in the role table's order), css, scss or tokens\n"
    "  -o, --output FILE     writes FILE whole instead of standard output\n"
    "\n"
    "Exit status: 0 done, 1 the locks keep a text pair below the ratio (one line names\n"
    "the pair) or FILE could not be written, 2 a usage error.\n";

// What the proposal is written as: one line a role, or a palette format's scheme.
constexpr OutputChoice schemeOutputs[] = {
    {"lines", nullptr},
    {"css", &cssPropertiesFormat},
    {"scss", &scssVariablesFormat},
    {"tokens", &designTokensFormat},
};

// Builds the preview scheme from the role colors. Lines need no document; a format gets a document
// holding one palette named "Generated" and exports it in the scheme shape.
QByteArray bytesOf(const OutputChoice& output, const RoleColors& colors) {
    const PreviewScheme scheme = previewSchemeOf(colors);
    if (!output.format)
        return roleLines(scheme);
    const PaletteDocument document{{paletteFromScheme(scheme, QStringLiteral("Generated"))}};
    return exportBytes(*output.format, document, ExportShape::Scheme);
}

// The request and output a command line asks for, or the fault to tell.
struct GenerateOptions {
    // Filled by readOptions. Its seed is replaced by a random one when seedGiven stays false.
    GenerationRequest request;
    bool seedGiven = false;
    // Points into schemeOutputs; its first entry, lines, is the default.
    const OutputChoice* output = &schemeOutputs[0];
    // Empty when -o is not given, which runGenerate takes as standard output.
    QString file;
};

// Reads each ROLE=CODE value into locks. The first bad value stops reading and its fault is
// returned.
std::optional<QString> readLocks(const QStringList& values, RoleLocks& locks) {
    for (const QString& value : values) {
        const qsizetype equals = value.indexOf(u'=');
        // Without "=", equals is -1 and left(-1) gives the whole value, but role is forced to -1
        // below, so a bare "BODY0" is refused. Keys are upper-cased, so body0 and BODY0 name the
        // same role.
        const QString key = value.left(equals).toUpper();
        const int role = equals < 0 ? -1 : roleIndex(key);
        if (role < 0)
            return QStringLiteral("--lock \"%1\": ROLE=CODE with a role key of the preview, "
                                  "e.g. BODY0=FFF8E7")
                .arg(value);
        // The code goes through rgbFromHex, so a code with a leading "#", such as "#FFF8E7", is
        // accepted too.
        const std::optional<Rgb8> color = rgbFromHex(QStringView(value).mid(equals + 1));
        if (!color)
            return QStringLiteral("--lock \"%1\": the code is not six hex digits").arg(value);
        // A role given twice is refused, even with the same code.
        if (locks[role])
            return QStringLiteral("--lock: %1 is locked twice").arg(key);
        locks[role] = color;
    }
    return std::nullopt;
}

// Reads the options into `options`; the fault otherwise.
std::optional<QString> readOptions(const QCommandLineParser& parser, GenerateOptions& options) {
    GenerationRequest& request = options.request;
    // The default current color is set first, so --color can override it.
    request.current = firstStartColor;
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        request.seed = parser.value(QStringLiteral("seed")).toULongLong(&ok);
        // A leading "-" is refused, whatever toULongLong makes of it.
        if (!ok || parser.value(QStringLiteral("seed")).startsWith(u'-'))
            return QStringLiteral("--seed \"%1\" is not a whole number from 0 to "
                                  "18446744073709551615")
                .arg(parser.value(QStringLiteral("seed")));
        options.seedGiven = true;
    }
    // Locks are read before the other options, so when several options are wrong, a bad lock is
    // the fault told.
    if (const auto fault = readLocks(parser.values(QStringLiteral("lock")), request.locks))
        return fault;
    if (parser.isSet(QStringLiteral("rule"))) {
        const std::optional<HarmonyRule> rule = harmonyRuleOf(parser.value(QStringLiteral("rule")));
        if (!rule)
            return QStringLiteral("--rule \"%1\" is none of %2")
                .arg(parser.value(QStringLiteral("rule")), harmonyRuleNames());
        request.rule = *rule;
    }
    if (parser.isSet(QStringLiteral("min-contrast"))) {
        bool ok = false;
        const double minimum = parser.value(QStringLiteral("min-contrast")).toDouble(&ok);
        // Only aaRatio and aaaRatio pass the exact comparison; any spelling that parses to the
        // same double, such as "7.0", is accepted.
        if (!ok || (minimum != aaRatio && minimum != aaaRatio))
            return QStringLiteral("--min-contrast \"%1\" is neither 4.5 nor 7")
                .arg(parser.value(QStringLiteral("min-contrast")));
        request.minimumContrast = minimum;
    }
    if (parser.isSet(QStringLiteral("color"))) {
        const std::optional<Rgb8> color = rgbFromHex(parser.value(QStringLiteral("color")));
        if (!color)
            return QStringLiteral("--color \"%1\" is not six hex digits")
                .arg(parser.value(QStringLiteral("color")));
        request.current = *color;
    }
    if (parser.isSet(QStringLiteral("format"))) {
        // outputNamed gives nullptr for a word it does not know, which becomes the fault below.
        options.output = outputNamed(schemeOutputs, parser.value(QStringLiteral("format")));
        if (!options.output)
            return QStringLiteral("--format \"%1\" is none of %2")
                .arg(parser.value(QStringLiteral("format")), outputWords(schemeOutputs));
    }
    // The value of an -o that was not given is empty.
    options.file = parser.value(QStringLiteral("output"));
    return std::nullopt;
}

int runGenerate(const QStringList& arguments, CommandStreams& streams) {
    QCommandLineParser parser;
    parser.addOptions({
        {QStringLiteral("seed"), {}, QStringLiteral("N")},
        {QStringLiteral("lock"), {}, QStringLiteral("ROLE=CODE")},
        {QStringLiteral("rule"), {}, QStringLiteral("NAME")},
        {QStringLiteral("min-contrast"), {}, QStringLiteral("RATIO")},
        {QStringLiteral("color"), {}, QStringLiteral("CODE")},
        {QStringLiteral("format"), {}, QStringLiteral("NAME")},
        {{QStringLiteral("o"), QStringLiteral("output")}, {}, QStringLiteral("FILE")},
    });
    if (!parseArguments(parser, generateCommand, arguments, 0, streams))
        return exitUsage;
    GenerateOptions options;
    // Options are checked before any seed is drawn, so a usage error tells no seed.
    if (const std::optional<QString> fault = readOptions(parser, options)) {
        tellFault(streams, generateCommand, *fault);
        return exitUsage;
    }
    GenerationRequest& request = options.request;
    if (!options.seedGiven) {
        // A random 64-bit seed covers the whole --seed range. It is told on standard error, so
        // standard output keeps only the scheme.
        request.seed = QRandomGenerator::system()->generate64();
        tellFault(streams, generateCommand, QStringLiteral("--seed %1").arg(request.seed));
    }

    const GenerationResult result = generateScheme(request);
    // refusalText names the text pair that the locks keep below the minimum contrast.
    if (const auto* refusal = std::get_if<GenerationRefusal>(&result)) {
        tellFault(streams, generateCommand,
                  QStringLiteral("these locks leave no proposal: ") +
                      refusalText(*refusal, request.locks, request.minimumContrast));
        return exitRefused;
    }
    // An empty FILE (-o "") is standard output too.
    return writeResult(streams, options.file.isEmpty() ? std::nullopt : std::optional(options.file),
                       bytesOf(*options.output, std::get<RoleColors>(result)));
}

} // namespace

// The usage line lists the --format words by hand, so they must agree with schemeOutputs.
constinit const Subcommand generateCommand{
    "generate",
    "[--seed N] [--lock ROLE=CODE]... [--rule NAME] [--min-contrast 4.5|7] [--color CODE] "
    "[--format lines|css|scss|tokens] [-o FILE]",
    "proposes a scheme for the preview's nine roles, keeping locked ones, every text readable",
    help, runGenerate};

} // namespace huevane
