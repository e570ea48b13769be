#include "commands/ConvertCommand.h"

#include "language/LanguageFiles.h"

#include "exchange/PaletteFiles.h"
#include "exchange/PaletteTransfer.h"
#include "support/Error.h"
#include "support/TextFile.h"

#include <QDir>

namespace huevane {

namespace {

constexpr auto help =
    "Converts the palette file IN into the palette file OUT. The extension of each\n"
    "names its format: .gpl, .ase and .tokens.json (or .json) are read; these and\n"
    ".css and .scss are written. What the import found is told on standard error;\n"
    "OUT is written whole or not at all.\n"
    "\n"
    "Exit status: 0 done, 1 IN was refused or OUT could not be written, 2 a usage error.\n";

// Every extension a file can be written with, as a list to tell a user.
QString writtenExtensions() {
    QStringList extensions;
    for (const PaletteFormat* format : paletteFormats())
        extensions << u'.' + extensionsOf(*format).constFirst();
    return extensions.join(QStringLiteral(", "));
}

int runConvert(const QStringList& arguments, CommandStreams& streams) {
    QCommandLineParser parser;
    if (!parseArguments(parser, convertCommand, arguments, 2, streams))
        return exitUsage;
    return convertPaletteFile(parser.positionalArguments()[0], parser.positionalArguments()[1],
                              streams);
}

} // namespace

constinit const Subcommand convertCommand{
    "convert", "IN OUT", "converts a palette file into another format, by their extensions", help,
    runConvert};

int convertPaletteFile(const QString& in, const QString& out, CommandStreams& streams) {
    const PaletteFormat* format = formatOfFileName(out);
    if (!format) {
        tellLine(streams, QStringLiteral("huevane convert: \"%1\" names no palette format; "
                                         "OUT ends in one of %2")
                              .arg(QDir::toNativeSeparators(out), writtenExtensions()));
        return exitUsage;
    }
    try {
        const ImportedPalettes imported = readPaletteFile(in);
        writeFileOrThrow(out, exportBytes(*format, imported.document, ExportShape::Palettes));
        tellLine(streams, importSummary(builtInCaption("ImportDone1"), imported));
    } catch (const Error& error) {
        tellLine(streams, error.message());
        return exitRefused;
    }
    return exitDone;
}

} // namespace huevane
