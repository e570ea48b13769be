#pragma once

#include <QCommandLineParser>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace huevane {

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

// Parses a command's arguments with the options set up in the parser and
// checks the count of the others; a fault is told as one line "huevane NAME:
// <fault>" and gives false (the command then ends with exitUsage).
bool parseArguments(QCommandLineParser& parser, const Subcommand& command,
                    const QStringList& arguments, qsizetype positionalCount,
                    CommandStreams& streams);

} // namespace huevane
