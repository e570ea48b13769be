/*
 * Reads the program's own command line before the application exists. readCommandLine registers
 * Qt's own options as hidden so that they pass, and cuts off everything from --webEngineArgs on.
 * It then answers Run, Print with the help or version text, or Fail with a one-line fault.
 * exitStatusOf turns Fail into 2 and every other answer into 0. A positional argument is a
 * failure. If --help and --version come together, the help wins, because it is checked first.
 */
#include "desktop/CommandLine.h"

#include <QCommandLineParser>

namespace huevane {

namespace {

constexpr auto programName = "huevane";
constexpr auto webEngineArguments = "--webEngineArgs";

// The options Qt's application objects and their X11 platform take, with
// whether a value follows. They are read by Qt itself; here they only pass.
struct QtOption {
    const char* name;
    bool takesValue;
};
// Each entry is registered only so that the parser does not refuse it. takesValue decides whether
// the parser consumes the next argument as the value, so "-style fusion" stays a single option.
constexpr QtOption qtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},  {"testability", false},
    {"display", true},       {"geometry", true},
    {"title", true},         {"icon", true},
    {"name", true},          {"visual", true},
    {"nograb", false},       {"dograb", false},
    {"sync", false},
};

// Qt's help text begins with a line naming the program by its start path. That line is replaced
// with "Usage: huevane [options]", and the rest is kept from its first newline on.
QString helpText(const QCommandLineParser& parser, const FileLocations& locations) {
    // Qt's first line names the program by the path it was started with.
    const QString qtText = parser.helpText();
    QString text = QStringLiteral("Usage: ") + QLatin1String(programName) +
                   QStringLiteral(" [options]") + qtText.mid(qtText.indexOf(QLatin1Char('\n')));
    text += QStringLiteral("\nQt's own options (-platform, -style, -geometry, ...) are taken as "
                           "well;\narguments after --webEngineArgs go to the web engine.\n\n");
    // Folder names are joined in, never formatted: a "%1" in one stays text.
    text += QStringLiteral("Settings, history and palettes: ") + locations.dataFolder +
            (locations.portable ? QStringLiteral(" (beside the program)\n")
                                : QStringLiteral(" (the program's folder is not writable)\n"));
    text += QStringLiteral("Language files (*.lng), looked up in order: ") +
            locations.languageFolders.join(QStringLiteral(", ")) + QLatin1Char('\n');
    return text;
}

} // namespace

CommandLineAnswer readCommandLine(const QStringList& arguments, const FileLocations& locations,
                                  const QString& version, const QString& moreHelp) {
    QCommandLineParser parser;
    // This mode lets Qt's single-dash words, such as "-platform" or "-geometry", be read as long
    // options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Huevane: a color-scheme tool for web designers."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help."));
    const QCommandLineOption showVersion({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Displays the version."));
    parser.addOption(help);
    parser.addOption(showVersion);
    for (const QtOption& option : qtOptions) {
        QCommandLineOption qtOption(QString::fromLatin1(option.name));
        if (option.takesValue)
            qtOption.setValueName(QStringLiteral("value"));
        // Hidden options still parse; they are only left out of helpText.
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }

    QStringList own = arguments;
    // The --webEngineArgs marker and every argument after it are cut off before parsing, so flags
    // meant for the web engine are never checked here.
    if (const qsizetype engine = own.indexOf(QLatin1String(webEngineArguments)); engine >= 0)
        own.resize(engine);
    // The parser treats the first entry as the program's name. An empty list gets one, so that no
    // argument is lost to that slot.
    if (own.isEmpty())
        own << QLatin1String(programName);

    const QString name = QLatin1String(programName) + QStringLiteral(": ");
    if (!parser.parse(own))
        return {CommandLineAnswer::Action::Fail, name + parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        return {CommandLineAnswer::Action::Fail,
                name + QStringLiteral("Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst())};
    // Help is checked before version, so "-h -v" prints the help. moreHelp follows after a blank
    // line only when it is not empty.
    if (parser.isSet(help))
        return {CommandLineAnswer::Action::Print,
                helpText(parser, locations) + (moreHelp.isEmpty() ? QString() : u'\n' + moreHelp)};
    if (parser.isSet(showVersion))
        return {CommandLineAnswer::Action::Print,
                QLatin1String(programName) + ' ' + version + '\n'};
    // With no option that ends the program, the answer defaults to Action::Run with no text.
    return {};
}

int exitStatusOf(const CommandLineAnswer& answer) {
    return answer.action == CommandLineAnswer::Action::Fail ? 2 : 0;
}

} // namespace huevane
