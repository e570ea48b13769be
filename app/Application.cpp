#include "app/Application.h"

#include "app/ErrorBox.h"
#include "app/Unit1.h"
#include "pages/EngineSetup.h"
#include "support/ProgramPaths.h"

#include <QApplication>

namespace huevane {

int runApplication(int argc, char* argv[]) {
    prepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Huevane"));
    installErrorBox();

    TForm1 form(ProgramFolder());
    form.show();
    return QApplication::exec();
}

} // namespace huevane
