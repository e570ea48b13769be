#include "app/Application.h"

#include "app/ErrorBox.h"
#include "app/Unit1.h"
#include "support/ProgramPaths.h"

#include <QApplication>

namespace huevane {

int runApplication(int argc, char* argv[]) {
    // Qt WebEngine needs shared OpenGL contexts set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Huevane"));
    installErrorBox();

    TForm1 form(ProgramFolder());
    form.show();
    return QApplication::exec();
}

} // namespace huevane
