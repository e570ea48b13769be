#include "support/FileLocations.h"

#include "support/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace huevane {

namespace {

constexpr auto folderName = "huevane";
constexpr auto installedLanguages = "share/huevane/languages/";

// The user's configuration folder: XDG_CONFIG_HOME when it is an absolute
// path (the base directory rules ignore a relative one), else ~/.config.
QString configHome(const FileLocationFacts& facts) {
    if (QDir::isAbsolutePath(facts.xdgConfigHome))
        return withTrailingSlash(facts.xdgConfigHome);
    return withTrailingSlash(facts.home) + QLatin1String(".config/");
}

} // namespace

QString withTrailingSlash(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

FileLocations FileLocations::beside(const QString& folder) {
    return {folder, {folder}, true};
}

FileLocations decideFileLocations(const FileLocationFacts& facts) {
    const QString program = withTrailingSlash(facts.programFolder);
    FileLocations locations;
    locations.portable = facts.programFolderWritable;
    locations.dataFolder =
        locations.portable ? program : configHome(facts) + QLatin1String(folderName) + '/';
    // The prefix is the folder above bin/; the root folder is its own parent.
    const QString prefix = withTrailingSlash(QFileInfo(QDir::cleanPath(program)).path());
    const QString installed = prefix + QLatin1String(installedLanguages);
    for (const QString& folder : {program, locations.dataFolder, installed})
        if (!locations.languageFolders.contains(folder))
            locations.languageFolders << folder;
    return locations;
}

FileLocationFacts runningProgramFacts() {
    const QString folder = ProgramFolder();
    // Creating a file takes the right to write to the folder and to enter it;
    // access() also answers no on a read-only file system.
    const bool writable = ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
    return {folder, writable, qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath()};
}

void makeFolder(const QString& folder) {
    QDir().mkpath(folder);
}

} // namespace huevane
