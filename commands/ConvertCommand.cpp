#include "commands/ConvertCommand.h"

#include "exchange/DesignTokens.h"
#include "exchange/ImportMessage.h"
#include "exchange/PaletteFiles.h"
#include "support/Error.h"
#include "support/TextFile.h"

#include <QDir>

namespace huevane {

namespace {

constexpr auto help =
    "Converts the palette file IN into the palette file OUT. The extension of each\n"
    "names its format (the formats follow); a .css file is read when it holds a\n"
    "Tailwind @theme block, and written as CSS custom properties unless it is named\n"
    ".tailwind.css. What the import found is told on standard error; OUT is\n"
    "written whole or not at all.\n"
    "\n"
    "Options:\n"
    "  --tokens-hex   writes a .tokens.json or .json OUT with hex strings as color\n"
    "                 values, for tools that read no other form\n"
    "\n"
    "Exit status: 0 done, 1 IN was refused or OUT could not be written, 2 a usage error.\n";

// Every extension a file can be written with, as a list to tell a user.
QString writtenExtensions() {
    QStringList extensions;
    for (const PaletteFormat* format : paletteFormats())
        if (!extensions.contains(u'.' + extensionsOf(*format).constFirst()))
            extensions << u'.' + extensionsOf(*format).constFirst();
    return extensions.join(QStringLiteral(", "));
}

// The format table as the help tells it: each format, its extensions, and
// whether it is read.
QString formatsHelp() {
    QString text = QStringLiteral("\nFormats:\n");
    for (const PaletteFormat* format : paletteFormats()) {
        QStringList extensions = extensionsOf(*format);
        for (QString& extension : extensions)
            extension.prepend(u'.');
        text +=
            QStringLiteral("  %1: %2, %3\n")
                .arg(QLatin1String(format->name), extensions.join(QStringLiteral(" ")),
                     format == &designTokensHexFormat ? QStringLiteral("written with --tokens-hex")
                     : format->read                   ? QStringLiteral("read and written")
                                                      : QStringLiteral("written"));
    }
    return text;
}

// Converts the palette file IN into OUT, each format named by its file's
// extension, through the format table the window's import and export use:
// the import message goes to standard error and OUT is written whole or not at
// all. A refused input or a failed write is one line naming the file, and
// exitRefused; an OUT whose extension names no format is a usage error.
// tokensHex writes design tokens with hex strings as color values.
int convertPaletteFile(const QString& in, const QString& out, CommandStreams& streams,
                       bool tokensHex) {
    const PaletteFormat* format = formatOfFileName(out);
    if (!format) {
        tellFault(streams, convertCommand,
                  QStringLiteral("\"%1\" names no palette format; OUT ends in one of %2")
                      .arg(QDir::toNativeSeparators(out), writtenExtensions()));
        return exitUsage;
    }
    if (tokensHex) {
        if (format != &designTokensFormat) {
            tellFault(streams, convertCommand,
                      QStringLiteral("--tokens-hex needs a design tokens OUT (.tokens.json or "
                                     ".json)"));
            return exitUsage;
        }
        format = &designTokensHexFormat;
    }
    try {
        const ImportedPalettes imported = readPaletteFile(in);
        writeFileOrThrow(out, exportBytes(*format, imported.document, ExportShape::Palettes));
        tellLine(streams, importMessage(imported));
    } catch (const Error& error) {
        tellLine(streams, error.message());
        return exitRefused;
    }
    return exitDone;
}

int runConvert(const QStringList& arguments, CommandStreams& streams) {
    QCommandLineParser parser;
    const QCommandLineOption tokensHex(QStringLiteral("tokens-hex"));
    parser.addOption(tokensHex);
    if (!parseArguments(parser, convertCommand, arguments, 2, streams))
        return exitUsage;
    return convertPaletteFile(parser.positionalArguments()[0], parser.positionalArguments()[1],
                              streams, parser.isSet(tokensHex));
}

} // namespace

constinit const Subcommand convertCommand{
    "convert",
    "[--tokens-hex] IN OUT",
    "converts a palette file into another format, by their extensions",
    help,
    runConvert,
    formatsHelp};

} // namespace huevane
