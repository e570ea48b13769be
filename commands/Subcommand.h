#pragma once

#include "colorspace/Rgb.h"
#include "scheme/PreviewRoles.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

namespace huevane {

struct PaletteFormat;

// Where a command writes: its results, and the lines it tells standard error.
struct CommandStreams {
    QIODevice& out;
    QIODevice& err;
};

// The exit statuses every command keeps.
inline constexpr int exitDone = 0;
inline constexpr int exitRefused = 1; // a refused input or a failed write
inline constexpr int exitUsage = 2;   // the command line itself is wrong

// One subcommand of the command line: a row of the command table
// (Subcommands.h). Each command's pair of files defines its row.
struct Subcommand {
    const char* name;      // "convert"
    const char* arguments; // what follows the name in the usage line: "[options] IN OUT"
    const char* summary;   // one line for huevane --help
    const char* help;      // what huevane NAME --help tells after the usage line
    // Runs the command on the arguments after its name.
    int (*run)(const QStringList& arguments, CommandStreams& streams);
    // What the help tells after `help` that comes from a table (the formats);
    // nullptr when nothing does.
    QString (*helpFromTables)() = nullptr;
};

// Tells one line on standard error.
void tellLine(CommandStreams& streams, const QString& line);

// Tells one line of the command's own, a fault mostly: "huevane NAME: <text>".
void tellFault(CommandStreams& streams, const Subcommand& command, const QString& text);

// Parses a command's arguments with the options set up in the parser and
// checks the count of the others; a fault is told as one line "huevane NAME:
// <fault>" and gives false (the command then ends with exitUsage).
bool parseArguments(QCommandLineParser& parser, const Subcommand& command,
                    const QStringList& arguments, qsizetype positionalCount,
                    CommandStreams& streams);

// The value of an option, nothing when the command line does not give it.
std::optional<QString> optionValue(const QCommandLineParser& parser,
                                   const QCommandLineOption& option);

// The color of a color argument: six hex digits with or without "#", or a CSS
// rgb(), hsl() or oklch() text (see rgbFromColorText). Any other text is told
// as a fault of the command and gives nothing (the command then ends with
// exitRefused).
std::optional<Rgb8> colorArgument(CommandStreams& streams, const Subcommand& command,
                                  const QString& text);

// One output a command's --format names: the word and the row of a format
// table it writes, nullptr for the command's own lines.
struct OutputChoice {
    const char* word;
    const PaletteFormat* format;
};

// The output the word names among the choices; nullptr for any other word.
const OutputChoice* outputNamed(std::span<const OutputChoice> choices, const QString& word);

// The words of the choices as a fault tells them: "lines, css, scss".
QString outputWords(std::span<const OutputChoice> choices);

// The lines of a scheme: one role a line, its key, a blank and its code, in
// the order of the preview's roles ("BODY0 FFF7FF").
QByteArray roleLines(const PreviewScheme& scheme);

// Writes a command's result: to the file, whole or not at all, or without one
// to standard output. A failed write is told as one line naming the file and
// gives exitRefused; exitDone otherwise.
int writeResult(CommandStreams& streams, const std::optional<QString>& file,
                const QByteArray& bytes);

} // namespace huevane
