/*
 * Holds the helpers every subcommand shares. They tell faults on standard error, parse the options
 * and count the positional arguments, read color arguments, look up --format words in a command's
 * table of outputs, and write the result either to standard output or whole to a file. A command
 * calls parseArguments first and stops on false with exitUsage. Only then does it read its values
 * and call writeResult.
 */
#include "commands/Subcommand.h"

#include "colorspace/ColorText.h"
#include "support/Error.h"
#include "support/TextFile.h"

namespace huevane {

void tellLine(CommandStreams& streams, const QString& line) {
    // Fault lines are encoded in the local 8-bit encoding, while results on out are written as the
    // bytes the command gives.
    streams.err.write((line + u'\n').toLocal8Bit());
}

void tellFault(CommandStreams& streams, const Subcommand& command, const QString& text) {
    tellLine(streams, QStringLiteral("huevane ") + QLatin1String(command.name) +
                          QStringLiteral(": ") + text);
}

bool parseArguments(QCommandLineParser& parser, const Subcommand& command,
                    const QStringList& arguments, qsizetype positionalCount,
                    CommandStreams& streams) {
    // A single dash with a word, such as "-tones", is read as the long option rather than as a row
    // of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The parser takes the program's name first.
    if (!parser.parse(QStringList{QLatin1String(command.name)} + arguments)) {
        tellFault(streams, command, parser.errorText());
        return false;
    }
    const QStringList positional = parser.positionalArguments();
    // The count must be exact. For example, "huevane scale" with no COLOR tells "missing
    // arguments; usage: huevane scale COLOR ...", and two colors tell "too many arguments".
    if (positional.size() != positionalCount) {
        tellFault(streams, command,
                  (positional.size() < positionalCount ? QStringLiteral("missing arguments; ")
                                                       : QStringLiteral("too many arguments; ")) +
                      QStringLiteral("usage: huevane ") + QLatin1String(command.name) + u' ' +
                      QLatin1String(command.arguments));
        return false;
    }
    return true;
}

std::optional<QString> optionValue(const QCommandLineParser& parser,
                                   const QCommandLineOption& option) {
    return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
}

std::optional<Rgb8> colorArgument(CommandStreams& streams, const Subcommand& command,
                                  const QString& text) {
    const std::optional<Rgb8> color = rgbFromColorText(text);
    if (!color)
        tellFault(streams, command,
                  QStringLiteral("\"%1\" is no color; give six hex digits or a CSS rgb(), hsl() "
                                 "or oklch() text")
                      .arg(text));
    return color;
}

// The search is linear and matches whole words with case. The first row with an equal word wins.
const OutputChoice* outputNamed(std::span<const OutputChoice> choices, const QString& word) {
    for (const OutputChoice& choice : choices)
        if (word == QLatin1String(choice.word))
            return &choice;
    return nullptr;
}

QString outputWords(std::span<const OutputChoice> choices) {
    QStringList words;
    for (const OutputChoice& choice : choices)
        words << QLatin1String(choice.word);
    return words.join(QStringLiteral(", "));
}

QByteArray roleLines(const PreviewScheme& scheme) {
    QByteArray lines;
    // The codes are taken by index, so scheme.codes must hold one code for each of the roleCount
    // preview roles, in the same order.
    for (int i = 0; i < roleCount; ++i)
        lines += QByteArray(previewRoles[i].name) + ' ' + scheme.codes[i].toLatin1() + '\n';
    return lines;
}

int writeResult(CommandStreams& streams, const std::optional<QString>& file,
                const QByteArray& bytes) {
    if (!file) {
        streams.out.write(bytes);
        return exitDone;
    }
    // Only Error is caught. Its message is told as it stands, without the "huevane NAME:" prefix,
    // because it already names the file.
    try {
        writeFileOrThrow(*file, bytes);
    } catch (const Error& error) {
        tellLine(streams, error.message());
        return exitRefused;
    }
    return exitDone;
}

} // namespace huevane
