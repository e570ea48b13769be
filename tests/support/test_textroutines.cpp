#include "support/DecimalDigits.h"
#include "support/FileNames.h"
#include "support/ProgramPaths.h"
#include "support/StrMan.h"
#include "support/TextCodec.h"
#include "support/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

class TestTextRoutines : public QObject {
    Q_OBJECT
private slots:
    void textBeforeLast_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file name") << "."
                                   << "English.lng"
                                   << "English";
        QTest::newRow("two dots") << "."
                                  << "en.us.lng"
                                  << "en.us";
        QTest::newRow("no dot") << "."
                                << "English"
                                << "English";
        QTest::newRow("empty text") << "."
                                    << ""
                                    << "";
        QTest::newRow("backslash") << "\\"
                                   << "C:\\A\\B"
                                   << "C:\\A";
        QTest::newRow("no backslash") << "\\"
                                      << "C:"
                                      << "C:";
        QTest::newRow("empty separator") << ""
                                         << "abc"
                                         << "abc";
        QTest::newRow("separator longer than text") << "abcd"
                                                    << "abc"
                                                    << "abc";
        QTest::newRow("multi-character separator") << "ab"
                                                   << "xabyabz"
                                                   << "xaby";
        QTest::newRow("separator at the start") << "."
                                                << ".lng"
                                                << "";
    }
    void textBeforeLast() {
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(StrMan.TextBeforeLast(separator, text), expected);
    }

    void removeChars_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accelerator") << "&English"
                                     << "&"
                                     << "English";
        QTest::newRow("nothing to remove") << "English"
                                           << "&"
                                           << "English";
        QTest::newRow("only set characters") << "&&\"&"
                                             << "&\""
                                             << "";
        QTest::newRow("quotes inside") << "say \"hi\""
                                       << "\""
                                       << "say hi";
        QTest::newRow("empty") << ""
                               << "&"
                               << "";
    }
    void removeChars() {
        QFETCH(QString, text);
        QFETCH(QString, set);
        QFETCH(QString, expected);
        QCOMPARE(StrMan.RemoveChars(text, set), expected);
    }

    void dialogTitleOf_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accelerator and dots") << "&Export..."
                                              << "Export";
        QTest::newRow("ellipsis character")
            << QStringLiteral("Generate scheme\u2026") << "Generate scheme";
        QTest::newRow("accelerator inside") << "Scheme from &color..."
                                            << "Scheme from color";
        QTest::newRow("plain caption") << "Scales"
                                       << "Scales";
        QTest::newRow("dots inside stay") << "Save as v1.2"
                                          << "Save as v1.2";
        QTest::newRow("colon stays") << "&Name:"
                                     << "Name:";
        QTest::newRow("only dots") << "..."
                                   << "";
    }
    void dialogTitleOf() {
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        QCOMPARE(huevane::dialogTitleOf(caption), expected);
    }

    void changeFileExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("replace") << "C:\\Tools\\TOOL.EXE"
                                 << ".ini"
                                 << "C:\\Tools\\TOOL.ini";
        QTest::newRow("add") << "C:\\Tools\\prog"
                             << ".ini"
                             << "C:\\Tools\\prog.ini";
        QTest::newRow("dot in folder") << "C:\\My.Tools\\prog"
                                       << ".ini"
                                       << "C:\\My.ini";
        QTest::newRow("empty name") << ""
                                    << ".ini"
                                    << ".ini";
        QTest::newRow("blanks and no dot") << "a.b"
                                           << "  ini "
                                           << "a.ini";
        QTest::newRow("several dots") << "a.b"
                                      << "..ini"
                                      << "a.ini";
        QTest::newRow("empty extension keeps dot") << "a.b"
                                                   << ""
                                                   << "a.";
        QTest::newRow("empty extension adds dot") << "ab"
                                                  << " . "
                                                  << "ab.";
        QTest::newRow("NUL in name") << QString("a.b") + QChar(u'\0') + "c.d"
                                     << ".ini"
                                     << "a.ini";
        QTest::newRow("NUL in extension") << "ab" << QString(".ini") + QChar(u'\0') + "x"
                                          << "ab.ini";
    }
    void changeFileExtension() {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QCOMPARE(ChangeFileExtension(name, extension), expected);
    }

    void iniPathOfProgramIsBesideTheProgram_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/opt/huevane/huevane"
                               << "/opt/huevane/huevane.ini";
        QTest::newRow("dot in folder") << "/home/u/src/huevane-0.11/build/bin/huevane"
                                       << "/home/u/src/huevane-0.11/build/bin/huevane.ini";
        QTest::newRow("program with extension") << "/opt/x/huevane.bin"
                                                << "/opt/x/huevane.ini";
    }
    void iniPathOfProgramIsBesideTheProgram() {
        QFETCH(QString, program);
        QFETCH(QString, expected);
        QCOMPARE(iniPathOfProgram(program), expected);
    }

    void programFolderIsTheExecutablesFolder() {
        const QString folder = ProgramFolder();
        QVERIFY(folder.endsWith('/'));
        QVERIFY(!folder.endsWith("//"));
        QCOMPARE(folder, QDir(QCoreApplication::applicationDirPath()).canonicalPath() + '/');
        QCOMPARE(ProgramPath(), folder + QFileInfo(ProgramPath()).fileName());
        QCOMPARE(ProgramFolder(), folder);
    }

    void writeTextFileWritesExactBytesAndReportsFailure() {
        QTemporaryDir dir;
        const QString path = dir.filePath("out.html");
        const QByteArray bytes("a\r\nb\nc\xD0\x96", 8);
        QVERIFY(WriteTextFile(path, bytes));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        file.close();
        QVERIFY(WriteTextFile(path, QByteArray("x")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("x"));

        // A folder where the file should go cannot be replaced by a file.
        QVERIFY(QDir(dir.path()).mkdir("blocked"));
        QString reason;
        QVERIFY(!WriteTextFile(dir.filePath("blocked"), bytes, &reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(QFileInfo(dir.filePath("blocked")).isDir());
    }

    void decodeText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii") << QByteArray("abc") << "abc";
        QTest::newRow("utf-8 cyrillic")
            << QByteArray("\xD0\x9F\xD0\xB0") << QString::fromUtf8("Па");
        QTest::newRow("windows-1251 cyrillic") << QByteArray("\xCF\xE0") << QString::fromUtf8("Па");
        QTest::newRow("windows-1251 yo") << QByteArray("\xA8\xB8") << QString::fromUtf8("Ёё");
    }
    void decodeText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(huevane::decodeText(bytes), expected);
    }

    void byteOrderMarkDropped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("mark") << QStringLiteral("\uFEFFGIMP") << "GIMP";
        QTest::newRow("no mark") << "GIMP"
                                 << "GIMP";
        QTest::newRow("mark alone") << QStringLiteral("\uFEFF") << "";
        QTest::newRow("only the first")
            << QStringLiteral("\uFEFF\uFEFFa") << QStringLiteral("\uFEFFa");
        QTest::newRow("mark later") << QStringLiteral("a\uFEFF") << QStringLiteral("a\uFEFF");
    }
    void byteOrderMarkDropped() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(withoutByteOrderMark(text), expected);
    }

    void asciiNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("digits") << "0123456789" << true;
        QTest::newRow("one digit") << "7" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("sign") << "-5" << false;
        QTest::newRow("letter") << "12a" << false;
        QTest::newRow("space") << "1 2" << false;
        QTest::newRow("arabic-indic digits") << QStringLiteral("\u0665\u0660") << false;
        QTest::newRow("full-width digit") << QStringLiteral("\uFF15") << false;
    }
    void asciiNumbers() {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(isAsciiNumber(text), expected);
    }

    void windows1251Codes() {
        QCOMPARE(windows1251Code(QChar('a')), 97);
        QCOMPARE(windows1251Code(QChar(u'А')), 0xC0);
        QCOMPARE(windows1251Code(QChar(u'я')), 0xFF);
        QCOMPARE(windows1251Code(QChar(u'€')), 0x88);
        QCOMPARE(windows1251Code(QChar(u'\u4E2D')), -1);
    }
};

QTEST_GUILESS_MAIN(TestTextRoutines)
#include "test_textroutines.moc"
