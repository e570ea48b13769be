#include "commands/Subcommands.h"

#include "commands/ConvertCommand.h"
#include "commands/ExtractCommand.h"
#include "commands/GenerateCommand.h"
#include "commands/ScaleCommand.h"
#include "commands/SchemeCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace huevane {

namespace {

// The command table: every subcommand, in the order huevane --help lists
// them. A command is one row here and one pair of files.
constexpr const Subcommand* commandTable[] = {
    &convertCommand, &schemeCommand, &generateCommand, &scaleCommand, &extractCommand,
};

QString usageOf(const Subcommand& command) {
    return QStringLiteral("Usage: huevane ") + QLatin1String(command.name) + u' ' +
           QLatin1String(command.arguments) + u'\n';
}

// Runs a command on given arguments (those after the name) and streams: a
// usage error and "--help" are answered here, the rest by the command.
int runOnStreams(const Subcommand& command, const QStringList& arguments, CommandStreams& streams) {
    // Whatever else is given, --help answers: it is how a user finds out why
    // the rest is wrong.
    for (const QString& argument : arguments)
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            const QString more = command.helpFromTables ? command.helpFromTables() : QString();
            streams.out.write(
                (usageOf(command) + u'\n' + QLatin1String(command.help) + more).toUtf8());
            return exitDone;
        }
    return command.run(arguments, streams);
}

} // namespace

const Subcommand* subcommandOf(int argc, char* argv[]) {
    if (argc < 2)
        return nullptr;
    for (const Subcommand* command : commandTable)
        if (qstrcmp(argv[1], command->name) == 0)
            return command;
    return nullptr;
}

int runSubcommand(const Subcommand& command, int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.remove(0, qMin<qsizetype>(2, arguments.size()));
    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return exitRefused;
    CommandStreams streams{out, err};
    return runOnStreams(command, arguments, streams);
}

QString subcommandsHelp() {
    QString text = QStringLiteral("Commands, run without a window or a display "
                                  "(huevane COMMAND --help tells more):\n");
    for (const Subcommand* command : commandTable)
        text += QStringLiteral("  huevane %1 %2\n      %3\n")
                    .arg(QLatin1String(command->name), QLatin1String(command->arguments),
                         QLatin1String(command->summary));
    return text;
}

} // namespace huevane
