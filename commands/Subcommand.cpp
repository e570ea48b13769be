#include "commands/Subcommand.h"

namespace huevane {

void tellLine(CommandStreams& streams, const QString& line) {
    streams.err.write((line + u'\n').toLocal8Bit());
}

bool parseArguments(QCommandLineParser& parser, const Subcommand& command,
                    const QStringList& arguments, qsizetype positionalCount,
                    CommandStreams& streams) {
    const QString prefix =
        QStringLiteral("huevane ") + QLatin1String(command.name) + QStringLiteral(": ");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The parser takes the program's name first.
    if (!parser.parse(QStringList{QLatin1String(command.name)} + arguments)) {
        tellLine(streams, prefix + parser.errorText());
        return false;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != positionalCount) {
        tellLine(streams, prefix +
                              (positional.size() < positionalCount
                                   ? QStringLiteral("missing arguments; ")
                                   : QStringLiteral("too many arguments; ")) +
                              QStringLiteral("usage: huevane ") + QLatin1String(command.name) +
                              u' ' + QLatin1String(command.arguments));
        return false;
    }
    return true;
}

} // namespace huevane
