#include "support/FileLocations.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

class TestFileLocations : public QObject {
    Q_OBJECT
private slots:
    void decided_data() {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("xdgConfigHome");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<QStringList>("languageFolders");

        QTest::newRow("build folder: everything beside the program")
            << "/src/huevane/build/bin/" << true << "/home/u/.cfg"
            << "/home/u"
            << "/src/huevane/build/bin/"
            << QStringList{"/src/huevane/build/bin/",
                           "/src/huevane/build/share/huevane/languages/"};
        QTest::newRow("installed: XDG_CONFIG_HOME")
            << "/usr/bin/" << false << "/home/u/.cfg"
            << "/home/u"
            << "/home/u/.cfg/huevane/"
            << QStringList{"/usr/bin/", "/home/u/.cfg/huevane/", "/usr/share/huevane/languages/"};
        QTest::newRow("installed: no XDG_CONFIG_HOME")
            << "/opt/hv/bin/" << false << ""
            << "/home/u/"
            << "/home/u/.config/huevane/"
            << QStringList{"/opt/hv/bin/", "/home/u/.config/huevane/",
                           "/opt/hv/share/huevane/languages/"};
        QTest::newRow("installed: a relative XDG_CONFIG_HOME is ignored")
            << "/usr/bin" << false << "cfg"
            << "/home/u"
            << "/home/u/.config/huevane/"
            << QStringList{"/usr/bin/", "/home/u/.config/huevane/",
                           "/usr/share/huevane/languages/"};
        QTest::newRow("installed: XDG_CONFIG_HOME ending in a slash")
            << "/usr/bin/" << false << "/c/"
            << "/home/u"
            << "/c/huevane/"
            << QStringList{"/usr/bin/", "/c/huevane/", "/usr/share/huevane/languages/"};
        QTest::newRow("program in the root folder")
            << "/" << false << "/c"
            << "/home/u"
            << "/c/huevane/" << QStringList{"/", "/c/huevane/", "/share/huevane/languages/"};
    }
    void decided() {
        QFETCH(QString, programFolder);
        QFETCH(bool, writable);
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, home);
        QFETCH(QString, dataFolder);
        QFETCH(QStringList, languageFolders);
        const FileLocations locations =
            decideFileLocations({programFolder, writable, xdgConfigHome, home});
        QCOMPARE(locations.dataFolder, dataFolder);
        QCOMPARE(locations.languageFolders, languageFolders);
        QCOMPARE(locations.portable, writable);
    }

    void besideKeepsOneFolder() {
        const FileLocations locations = FileLocations::beside("/tmp/x/");
        QCOMPARE(locations.dataFolder, QString("/tmp/x/"));
        QCOMPARE(locations.languageFolders, QStringList{"/tmp/x/"});
        QVERIFY(locations.portable);
    }

    // The running test's own folder is the build's, which the build wrote.
    void runningProgramFolderIsWritable() {
        const FileLocationFacts facts = runningProgramFacts();
        QVERIFY(facts.programFolder.endsWith('/'));
        QVERIFY(QDir(facts.programFolder).exists("test_filelocations"));
        QVERIFY(facts.programFolderWritable);
        QCOMPARE(facts.home, QDir::homePath());
    }

    void makeFolderMakesTheMissingFolders() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/config/huevane/";
        makeFolder(folder);
        QVERIFY(QDir(folder).exists());
        makeFolder(folder); // already there: nothing happens
        QVERIFY(QDir(folder).exists());
    }
};

QTEST_GUILESS_MAIN(TestFileLocations)
#include "test_filelocations.moc"
