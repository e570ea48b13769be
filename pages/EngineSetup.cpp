#include "pages/EngineSetup.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QtGlobal>

namespace huevane {

namespace {

constexpr auto rendererFlag = "--renderer-process-limit=1";

// Qt WebEngine asks for an OpenGL context at start-up whatever it renders
// with; without an OpenGL integration the platform says so in one line.
constexpr auto noContextWarning = "QXcbIntegration: Cannot create platform OpenGL context";

QtMessageHandler previousHandler = nullptr;

void dropNoContextWarning(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String(noContextWarning)))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void prepareWebEngine() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
        previousHandler = qInstallMessageHandler(dropNoContextWarning);
    }
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--renderer-process-limit")) {
        if (!flags.isEmpty())
            flags += ' ';
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + rendererFlag);
    }
}

} // namespace huevane
