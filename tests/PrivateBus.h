#pragma once

// A session bus of a test's own and a screenshot portal of its own on it
// (tests/desktop/portal_fixture). The bus must start before the application
// first connects to a bus: in main, before the application object.
#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace huevane::test {

// The bus, without the machine's services; ended with the object.
class PrivateBus {
public:
    bool start() {
        const QByteArray command = "dbus-daemon --config-file='" HUEVANE_FIXTURES
                                   "/private_session_bus.conf' --fork --print-address=1 "
                                   "--print-pid=1";
        FILE* daemon = popen(command.constData(), "r");
        if (!daemon)
            return false;
        char address[512] = {};
        char pid[32] = {};
        const bool read =
            std::fgets(address, sizeof address, daemon) && std::fgets(pid, sizeof pid, daemon);
        pclose(daemon);
        if (!read)
            return false;
        m_pid = std::atoi(pid);
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(address).trimmed());
        return m_pid > 0;
    }
    ~PrivateBus() {
        if (m_pid > 0)
            ::kill(m_pid, SIGTERM);
    }

private:
    int m_pid = 0;
};

// The portal fixture with its answer ("pick RRGGBB", "cancel", "silent");
// gone with the object.
class Portal {
public:
    explicit Portal(const QStringList& answer) {
        m_process.start(QStringLiteral(PORTAL_FIXTURE), answer);
        m_ready = m_process.waitForReadyRead(10000) &&
                  m_process.readLine().trimmed() == QByteArrayLiteral("ready");
    }
    ~Portal() {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    bool ready() const { return m_ready; }
    // The requests callers closed, as the fixture printed them.
    QByteArray closed() {
        m_process.waitForReadyRead(200);
        return m_process.readAll();
    }

private:
    QProcess m_process;
    bool m_ready = false;
};

// Starts the bus, then runs the test object's slots in an application.
template <class Test, class Application> int runOnPrivateBus(int argc, char* argv[]) {
    PrivateBus bus;
    if (!bus.start()) {
        std::fprintf(stderr, "no private session bus: dbus-daemon did not start\n");
        return 1;
    }
    Application app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace huevane::test
