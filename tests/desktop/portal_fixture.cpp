// A screenshot portal of a test's own on the session bus: it owns
// org.freedesktop.portal.Desktop and answers PickColor with the portal's
// request and response protocol. What it answers is its argument:
//   pick RRGGBB   the Response signal with the color, as three doubles
//   cancel        the Response signal with response 1
//   silent        no Response at all
// It prints "ready" once it owns the name and "closed <path>" for every
// request a caller closes.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <cstdio>

namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// A request object: the caller may close it before it answers.
class Request : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    Request(const QString& path, QObject* parent) : QObject(parent), m_path(path) {}
public slots:
    void Close() {
        std::printf("closed %s\n", qPrintable(m_path));
        std::fflush(stdout);
        QDBusConnection::sessionBus().unregisterObject(m_path);
        deleteLater();
    }

private:
    QString m_path;
};

class Screenshot : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    Screenshot(QObject* parent, QStringList answer)
        : QDBusAbstractAdaptor(parent), m_answer(answer) {}

public slots:
    QDBusObjectPath PickColor(const QString&, const QVariantMap& options,
                              const QDBusMessage& message) {
        QString sender = message.service().mid(1);
        sender.replace('.', '_');
        const QString path =
            portalPath + "/request/" + sender + "/" + options.value("handle_token").toString();
        auto* request = new Request(path, this);
        QDBusConnection::sessionBus().registerObject(path, request,
                                                     QDBusConnection::ExportAllSlots);
        if (m_answer.value(0) != "silent")
            // After the reply, as a picker that waits for the user's click.
            QTimer::singleShot(50, request, [this, path] { respond(path); });
        return QDBusObjectPath(path);
    }

private:
    void respond(const QString& path) {
        QDBusMessage response =
            QDBusMessage::createSignal(path, "org.freedesktop.portal.Request", "Response");
        QVariantMap results;
        uint code = 1;
        if (m_answer.value(0) == "pick") {
            const uint rgb = m_answer.value(1).toUInt(nullptr, 16);
            QDBusArgument color;
            color.beginStructure();
            color << ((rgb >> 16) & 0xff) / 255.0 << ((rgb >> 8) & 0xff) / 255.0
                  << (rgb & 0xff) / 255.0;
            color.endStructure();
            results.insert("color", QVariant::fromValue(color));
            code = 0;
        }
        response << code << results;
        QDBusConnection::sessionBus().send(response);
    }

    QStringList m_answer;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QObject portal;
    new Screenshot(&portal, app.arguments().mid(1));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(portalPath, &portal) ||
        !bus.registerService("org.freedesktop.portal.Desktop"))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "portal_fixture.moc"
