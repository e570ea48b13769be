#include "desktop/PortalColorPicker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariant>
#include <optional>

namespace huevane {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
// The user picks at leisure; a portal that never answers must not keep the
// program waiting for ever.
constexpr int answerMilliseconds = 60000;
constexpr int callMilliseconds = 10000;
constexpr uint responseSuccess = 0;
constexpr uint responseCancelled = 1;

// The request object's path the portal documents: the caller's unique bus
// name without its colon, dots as underscores, then the token.
QString requestPathFor(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

// The "color" result: three doubles from 0 to 1.
std::optional<QColor> colorOf(const QVariantMap& results) {
    const QVariant value = results.value(QStringLiteral("color"));
    if (!value.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double channels[3] = {0, 0, 0};
    argument.beginStructure();
    argument >> channels[0] >> channels[1] >> channels[2];
    argument.endStructure();
    int levels[3];
    for (int i = 0; i < 3; ++i)
        levels[i] = qRound(qBound(0.0, channels[i], 1.0) * 255);
    return QColor(levels[0], levels[1], levels[2]);
}

} // namespace

PortalColorPicker::PortalColorPicker(QObject* parent) : DesktopColorPicker(parent) {
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(answerMilliseconds);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        end(true);
        emit unanswered();
    });
}

void PortalColorPicker::pick() {
    if (m_running)
        end(true);
    m_running = true;
    const int serial = ++m_serial;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Answered from the event loop, as every other answer.
        QTimer::singleShot(0, this, [this, serial] {
            if (m_running && serial == m_serial) {
                end(false);
                emit unanswered();
            }
        });
        return;
    }
    const QString token = QStringLiteral("huevane%1").arg(serial);
    // Listening before the call, so a quick answer is not missed.
    listenTo(requestPathFor(bus, token));

    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalPath, screenshotInterface, QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, callMilliseconds), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, serial] {
        watcher->deleteLater();
        if (!m_running || serial != m_serial)
            return;
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            end(false);
            emit unanswered();
            return;
        }
        // Older portals chose the path themselves.
        const QString handle = reply.value().path();
        if (handle != m_requestPath)
            listenTo(handle);
    });
    m_timeout.start();
}

void PortalColorPicker::cancel() {
    if (!m_running)
        return;
    end(true);
    emit cancelled();
}

void PortalColorPicker::onResponse(uint response, const QVariantMap& results) {
    if (!m_running)
        return;
    end(false);
    if (response == responseCancelled) {
        emit cancelled();
        return;
    }
    const std::optional<QColor> color =
        response == responseSuccess ? colorOf(results) : std::nullopt;
    if (color)
        emit picked(*color);
    else
        emit unanswered();
}

void PortalColorPicker::listenTo(const QString& requestPath) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!m_requestPath.isEmpty())
        bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"),
                       this, SLOT(onResponse(uint, QVariantMap)));
    m_requestPath = requestPath;
    bus.connect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                SLOT(onResponse(uint, QVariantMap)));
}

void PortalColorPicker::end(bool closeRequest) {
    m_running = false;
    m_timeout.stop();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (m_requestPath.isEmpty())
        return;
    bus.disconnect(portalService, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                   SLOT(onResponse(uint, QVariantMap)));
    if (closeRequest && bus.isConnected())
        bus.send(QDBusMessage::createMethodCall(portalService, m_requestPath, requestInterface,
                                                QStringLiteral("Close")));
    m_requestPath.clear();
}

} // namespace huevane
