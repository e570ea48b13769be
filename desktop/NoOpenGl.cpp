#include "desktop/NoOpenGl.h"

#include <QString>
#include <QtGlobal>

namespace huevane {

namespace {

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

void loadNoOpenGlIntegration() {
    if (qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        return;
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    previousHandler = qInstallMessageHandler(dropNoContextWarning);
}

} // namespace huevane
