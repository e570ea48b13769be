#pragma once

#include <QString>
#include <QStringList>

namespace huevane {

// Where the program keeps its files, settled once at start-up.
//
// A program folder the user may write to (a build folder, a copy unpacked on
// a stick) keeps everything beside the program, as it always has: "portable"
// use. An installed copy (its folder belongs to the system) keeps the
// settings, history and palette files in the user's configuration folder,
// $XDG_CONFIG_HOME/huevane/ or ~/.config/huevane/, under the same names.
// Language files are looked up beside the program, then in the folder of the
// files, then in the installed data folder <prefix>/share/huevane/languages/.
// Every folder ends in "/".
struct FileLocations {
    QString dataFolder;          // the settings, history and palette files
    QStringList languageFolders; // in the order they are looked up, each once
    bool portable = true;        // dataFolder is the program folder

    // Everything in one folder: a program folder handed in as it is.
    static FileLocations beside(const QString& folder);

    bool operator==(const FileLocations&) const = default;
};

// What the decision is made from: the program folder, whether the user may
// create files in it, and the environment's XDG_CONFIG_HOME and HOME.
struct FileLocationFacts {
    QString programFolder;
    bool programFolderWritable = true;
    QString xdgConfigHome;
    QString home;
};

FileLocations decideFileLocations(const FileLocationFacts& facts);

// The facts of the running program: its folder, the system's answer whether
// the user may create files there, and the environment.
FileLocationFacts runningProgramFacts();

// The folder ends in "/"; "" gives "".
QString withTrailingSlash(const QString& folder);

// Creates the folder and any folder above it that is missing. A folder that
// cannot be made is left to the writes into it, which report their failure.
void makeFolder(const QString& folder);

} // namespace huevane
