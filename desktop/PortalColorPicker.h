#pragma once

#include "desktop/DesktopColorPicker.h"

#include <QString>
#include <QTimer>
#include <QVariantMap>

namespace huevane {

// The desktop's color picker through the XDG desktop portal on the session
// bus: org.freedesktop.portal.Screenshot.PickColor with the portal's request
// and response protocol. The answer comes as the Response signal of the
// request object, whose path follows from the bus name and the handle token.
class PortalColorPicker : public DesktopColorPicker {
    Q_OBJECT
public:
    explicit PortalColorPicker(QObject* parent = nullptr);

    void pick() override;
    void cancel() override;

    // How long a request may stay unanswered before it ends as unanswered.
    void setTimeout(int milliseconds) { m_timeout.setInterval(milliseconds); }

private slots:
    void onResponse(uint response, const QVariantMap& results);

private:
    void listenTo(const QString& requestPath);
    // Ends the running request: stops listening, and asks the portal to close
    // it where it may still run.
    void end(bool closeRequest);

    QTimer m_timeout;
    QString m_requestPath;
    bool m_running = false;
    int m_serial = 0;
};

} // namespace huevane
