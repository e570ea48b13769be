#include "desktop/CommandLine.h"

#include <QTest>

using namespace huevane;

namespace {

using Action = CommandLineAnswer::Action;

const FileLocations installed{
    "/home/u/.config/huevane/",
    {"/usr/bin/", "/home/u/.config/huevane/", "/usr/share/huevane/languages/"},
    false};

CommandLineAnswer read(const QStringList& arguments, const FileLocations& locations = installed) {
    return readCommandLine(QStringList{"/usr/bin/huevane"} + arguments, locations, "0.11");
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void answers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text"); // the whole text, or for help its start
        QTest::newRow("nothing") << QStringList{} << int(Action::Run) << "";
        QTest::newRow("--version")
            << QStringList{"--version"} << int(Action::Print) << "huevane 0.11\n";
        QTest::newRow("-v") << QStringList{"-v"} << int(Action::Print) << "huevane 0.11\n";
        QTest::newRow("--help") << QStringList{"--help"} << int(Action::Print)
                                << "Usage: huevane [options]\n";
        QTest::newRow("-h among Qt options") << QStringList{"-platform", "xcb", "-h"}
                                             << int(Action::Print) << "Usage: huevane [options]\n";
        QTest::newRow("Qt options")
            << QStringList{"-platform",        "offscreen",     "-style=Fusion", "--reverse",
                           "-qwindowgeometry", "640x480+10+10", "-display",      ":3",
                           "-nograb"}
            << int(Action::Run) << "";
        QTest::newRow("web engine arguments")
            << QStringList{"--webEngineArgs", "--remote-debugging-port=9222", "stray"}
            << int(Action::Run) << "";
        QTest::newRow("unknown long option") << QStringList{"--frobnicate"} << int(Action::Fail)
                                             << "huevane: Unknown option 'frobnicate'.";
        QTest::newRow("unknown single-dash option")
            << QStringList{"-x"} << int(Action::Fail) << "huevane: Unknown option 'x'.";
        QTest::newRow("unknown option after --help")
            << QStringList{"--help", "--frobnicate"} << int(Action::Fail)
            << "huevane: Unknown option 'frobnicate'.";
        QTest::newRow("a Qt option without its value")
            << QStringList{"-platform"} << int(Action::Fail)
            << "huevane: Missing value after '-platform'.";
        QTest::newRow("an argument") << QStringList{"colors.gpl"} << int(Action::Fail)
                                     << "huevane: Unexpected argument 'colors.gpl'.";
        QTest::newRow("a value for --version") << QStringList{"--version=2"} << int(Action::Fail)
                                               << "huevane: Unexpected value after '--version'.";
    }
    void answers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, text);
        const CommandLineAnswer answer = read(arguments);
        QCOMPARE(int(answer.action), action);
        if (action == int(Action::Print))
            QVERIFY2(answer.text.startsWith(text), qPrintable(answer.text));
        else
            QCOMPARE(answer.text, text);
        QCOMPARE(exitStatusOf(answer), action == int(Action::Fail) ? 2 : 0);
        QVERIFY(!answer.text.trimmed().contains('\n') || action == int(Action::Print));
    }

    void helpTellsTheFoldersInUse() {
        const QString installedHelp = read({"--help"}).text;
        QVERIFY2(installedHelp.contains("--version"), qPrintable(installedHelp));
        QVERIFY(installedHelp.contains(
            "Settings, history and palettes: /home/u/.config/huevane/ (the program's folder is "
            "not writable)\n"));
        QVERIFY(
            installedHelp.contains("Language files (*.lng), looked up in order: /usr/bin/, "
                                   "/home/u/.config/huevane/, /usr/share/huevane/languages/\n"));
        QVERIFY(!installedHelp.contains("--platform")); // Qt's options are not listed

        const QString portableHelp = read({"--help"}, FileLocations::beside("/opt/hv/")).text;
        QVERIFY(portableHelp.contains(
            "Settings, history and palettes: /opt/hv/ (beside the program)\n"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
