#pragma once

#include "support/FileLocations.h"

#include <QString>
#include <QStringList>

namespace huevane {

// What the program's command line asks for, read before anything heavy (the
// application object, the window, the web engine) exists.
struct CommandLineAnswer {
    enum class Action {
        Run,   // start the program
        Print, // print the text on standard output and exit with 0
        Fail,  // print the one-line text on standard error and exit with 2
    };
    Action action = Action::Run;
    QString text;
};

// Reads the arguments (the program's name first). --help tells the options and
// the folders in use, --version the version. The options Qt's application
// objects take (-platform, -style, -geometry, ...) pass, and so does whatever
// follows --webEngineArgs, which belongs to the web engine. Any other option or
// argument fails. The help ends with moreHelp (the subcommands).
CommandLineAnswer readCommandLine(const QStringList& arguments, const FileLocations& locations,
                                  const QString& version, const QString& moreHelp = QString());

// The exit status of an answer that ends the program.
int exitStatusOf(const CommandLineAnswer& answer);

} // namespace huevane
