#include "app/Application.h"

#include "app/ErrorBox.h"
#include "app/Unit1.h"
#include "commands/Subcommands.h"
#include "desktop/CommandLine.h"
#include "desktop/SessionEnd.h"
#include "pages/EngineSetup.h"
#include "support/FileLocations.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>

// The icon lives in the static library: nothing would pull it into the
// program unless it is registered by name.
static void registerIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace huevane {

namespace {

// The name of the desktop entry and the AppStream component.
constexpr auto desktopId = "io.github.huevane.Huevane";
constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QIcon programIcon() {
    registerIconResources();
    QIcon icon;
    for (int size : iconSizes)
        icon.addFile(QStringLiteral(":/icons/huevane-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace

int runApplication(int argc, char* argv[]) {
    // Where the files live is settled once, before anything else runs.
    const FileLocations locations = decideFileLocations(runningProgramFacts());

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineAnswer answer =
        readCommandLine(arguments, locations, QStringLiteral(HUEVANE_VERSION), subcommandsHelp());
    if (answer.action != CommandLineAnswer::Action::Run) {
        const QByteArray text = answer.text.toLocal8Bit();
        if (answer.action == CommandLineAnswer::Action::Print)
            std::fputs(text.constData(), stdout);
        else
            std::fprintf(stderr, "%s\n", text.constData());
        return exitStatusOf(answer);
    }

    prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Huevane"));
    QApplication::setApplicationVersion(QStringLiteral(HUEVANE_VERSION));
    QGuiApplication::setDesktopFileName(QLatin1String(desktopId));
    QApplication::setWindowIcon(programIcon());
    installErrorBox();

    TForm1 form(locations);
    // The session's end stores what a close stores, and the program exits.
    SessionEnd sessionEnd([&form] { form.storeAtSessionEnd(); });
    QObject::connect(&sessionEnd, &SessionEnd::ended, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    form.show();
    return QApplication::exec();
}

} // namespace huevane
