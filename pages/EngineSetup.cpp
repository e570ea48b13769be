#include "pages/EngineSetup.h"

#include "desktop/NoOpenGl.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QtGlobal>

namespace huevane {

namespace {
constexpr auto rendererFlag = "--renderer-process-limit=1";
} // namespace

void prepareWebEngine() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, false);
    // Qt WebEngine asks for an OpenGL context at start-up whatever it renders
    // with; the platform answers without loading a driver.
    loadNoOpenGlIntegration();
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--renderer-process-limit")) {
        if (!flags.isEmpty())
            flags += ' ';
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + rendererFlag);
    }
}

} // namespace huevane
