#include "pages/HtmlExport.h"
#include "support/Error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

namespace {

// Answers the save dialog with a prepared name, or cancels; logs that it was asked.
class ScriptedDialog : public ExportFileDialog {
public:
    ScriptedDialog(std::optional<QString> answer, QStringList& log)
        : m_answer(std::move(answer)), m_log(log) {}
    std::optional<QString> chooseFileName() override {
        m_log << QStringLiteral("dialog");
        return m_answer;
    }

private:
    std::optional<QString> m_answer;
    QStringList& m_log;
};

// One distinct code per role, so a role written at another role's place shows.
PreviewScheme distinctScheme() {
    PreviewScheme scheme;
    scheme.codes = {"B0D001", "4EAD02", "7AB003", "714C04", "7B0D05",
                    "7E7706", "11AA07", "CA7108", "7E8709"};
    return scheme;
}

QStringList linesOf(const QString& page) {
    QStringList lines = page.split(QStringLiteral("\r\n"));
    if (lines.last().isEmpty())
        lines.removeLast(); // the part after the last line end
    return lines;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int roleNumber(const char* name) {
    for (int i = 0; i < roleCount; ++i)
        if (qstrcmp(previewRoles[i].name, name) == 0)
            return i;
    return -1;
}

} // namespace

class TestHtmlExport : public QObject {
    Q_OBJECT
private slots:
    void pageMatchesReferenceFile() {
        // Quotes stay in the page header, table header, body caption and body text,
        // and leave the link word only in the links.
        const PreviewTexts texts{"Header \"one\"", "Table&nbsp;\"two\"", "Go \"there\"",
                                 "Caption \"four\"", "Body \"five\""};
        const QString page = exportedPageText(distinctScheme(), texts);
        QCOMPARE(page.toUtf8(), readFile(HUEVANE_FIXTURES "/export_distinct_roles.html"));
        QCOMPARE(linesOf(page).size(), 82);
    }

    void defaultSchemeWithoutTexts_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("page header color") << 6 << "    Page Header: #000000";
        QTest::newRow("page background rule") << 20 << "    Body{background-color:#FFD940;}";
        QTest::newRow("s1: two blanks") << 33 << QString(2, ' ');
        QTest::newRow("s2: fourteen blanks") << 46 << QString(14, ' ');
        QTest::newRow("no links: nine blanks") << 57 << QString(9, ' ');
        QTest::newRow("line after the links") << 58 << "      </TD>";
        QTest::newRow("s4: ten blanks") << 63 << QString(10, ' ');
        QTest::newRow("s5: ten blanks") << 67 << QString(10, ' ');
        QTest::newRow("last line") << 78 << "</HTML>";
    }
    void defaultSchemeWithoutTexts() {
        QFETCH(int, line);
        QFETCH(QString, expected);
        const QStringList lines = linesOf(exportedPageText(PreviewScheme::defaults(), {}));
        QCOMPARE(lines.size(), 78);
        QCOMPARE(lines[line - 1], expected);
    }

    void everyLineEndsWithCrLf() {
        const QString page = exportedPageText(PreviewScheme::defaults(), {});
        QVERIFY(page.endsWith(QStringLiteral("</HTML>\r\n")));
        QCOMPARE(page.count(QStringLiteral("\r\n")), 78);
        QCOMPARE(page.count(QLatin1Char('\n')), 78);
        QCOMPARE(page.count(QLatin1Char('\r')), 78);
    }

    void linkWordAloneAddsTheLinksBlock() {
        PreviewTexts texts;
        texts.linkWord = QStringLiteral("\"Link\"");
        const QStringList lines = linesOf(exportedPageText(PreviewScheme::defaults(), texts));
        QCOMPARE(lines.size(), 82);
        QCOMPARE(lines[56],
                 "         <!-- LINKS LINKS LINKS LINKS LINKS LINKS LINKS LINKS LINKS LINKS -->");
        QCOMPARE(lines[57], "         <a Class=NavLinks href=#>Link&nbsp;1</a><br>");
        QCOMPARE(lines[60], "         <a Class=NavLinks href=#>Link&nbsp;4</a><br>");
        QCOMPARE(lines[61], "      </TD>");
        QCOMPARE(lines[32], "  "); // the page header stays empty
    }

    void roleValuesArePassedOn_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("commentLine");
        QTest::addColumn<QString>("ruleLine");
        QTest::newRow("color code") << "3366FF"
                                    << "    Page Background: #3366FF"
                                    << "    Body{background-color:#3366FF;}";
        QTest::newRow("lower case code") << "ffd940"
                                         << "    Page Background: #ffd940"
                                         << "    Body{background-color:#ffd940;}";
        QTest::newRow("empty") << ""
                               << "    Page Background: #"
                               << "    Body{background-color:#;}";
        QTest::newRow("no color code") << "red & blue"
                                       << "    Page Background: #red & blue"
                                       << "    Body{background-color:#red & blue;}";
    }
    void roleValuesArePassedOn() {
        QFETCH(QString, value);
        QFETCH(QString, commentLine);
        QFETCH(QString, ruleLine);
        PreviewScheme scheme = PreviewScheme::defaults();
        scheme.codes[roleNumber("BODY0")] = value;
        const QStringList lines = linesOf(exportedPageText(scheme, {}));
        QCOMPARE(lines.size(), 78);
        QCOMPARE(lines[12], commentLine);
        QCOMPARE(lines[19], ruleLine);
    }

    // Texts and values that look like the template's own placeholders are
    // written as they are, never filled in a second time.
    void placeholderLookalikesStayText() {
        PreviewScheme scheme = PreviewScheme::defaults();
        scheme.codes[roleNumber("BODY0")] = QStringLiteral("{{HEADER0}}");
        PreviewTexts texts;
        texts.pageHeader = QStringLiteral("{{BODY0}} and {{BODYTEXT}}");
        texts.bodyText = QStringLiteral("{{UNKNOWN}}");
        const QStringList lines = linesOf(exportedPageText(scheme, texts));
        QCOMPARE(lines[12], "    Page Background: #{{HEADER0}}");
        QCOMPARE(lines[32], "  {{BODY0}} and {{BODYTEXT}}");
        QVERIFY(lines.contains("          {{UNKNOWN}}"));
    }

    void roleValueCannotEndCommentOrStyle_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("closes the style") << "</style><script>alert(1)</script>";
        QTest::newRow("closes the comment") << "--><script>alert(1)</script><!--";
        QTest::newRow("closes the comment with bang") << "--!><img src=x onerror=alert(1)>";
    }
    void roleValueCannotEndCommentOrStyle() {
        QFETCH(QString, value);
        for (int role = 0; role < roleCount; ++role) {
            PreviewScheme scheme = PreviewScheme::defaults();
            scheme.codes[role] = value;
            const QString page = exportedPageText(scheme, {});
            const QString head = page.left(page.indexOf(QStringLiteral("</HEAD>")));
            // The comment ends only with its own closing line, the style element
            // only with its own end tag, and no element starts inside either.
            const QRegularExpression commentEnd(QStringLiteral("--!?>"));
            QCOMPARE(head.indexOf(commentEnd), head.indexOf(QStringLiteral("-->\r\n  <STYLE")));
            QCOMPARE(head.count(QStringLiteral("</style"), Qt::CaseInsensitive), 1);
            QCOMPARE(page.count(QStringLiteral("<script"), Qt::CaseInsensitive), 0);
            QCOMPARE(page.count(QStringLiteral("<img"), Qt::CaseInsensitive), 0);
            QVERIFY(head.contains(QStringLiteral("&lt;")));
            QCOMPARE(linesOf(page).size(), 78);
        }
    }

    void saveWritesThePageAfterTheDialog() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("scheme.html"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, 'x')); // longer than the page: must not survive
        old.close();

        QStringList log;
        ScriptedDialog dialog(path, log);
        const PreviewTexts texts{QStringLiteral("Просмотр"), {}, QStringLiteral("Ссылка"), {}, {}};
        const bool saved = saveSchemeAsHtml(
            dialog,
            [&] {
                log << QStringLiteral("colors");
                return distinctScheme();
            },
            texts);
        QVERIFY(saved);
        QCOMPARE(log, QStringList({"dialog", "colors"}));
        QCOMPARE(readFile(path), exportedPageText(distinctScheme(), texts).toUtf8());
    }

    void cancelChangesNothing() {
        QTemporaryDir folder;
        QStringList log;
        ScriptedDialog dialog(std::nullopt, log);
        const bool saved = saveSchemeAsHtml(dialog,
                                            [&] {
                                                log << QStringLiteral("colors");
                                                return distinctScheme();
                                            },
                                            {});
        QVERIFY(!saved);
        QCOMPARE(log, QStringList{"dialog"});
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    void unwritableTargetIsReported() {
        QTemporaryDir folder;
        // A directory where the file should go: fails also for root.
        const QString path = folder.filePath(QStringLiteral("taken.html"));
        QVERIFY(QDir().mkdir(path));
        QStringList log;
        ScriptedDialog dialog(path, log);
        try {
            saveSchemeAsHtml(dialog, [] { return PreviewScheme::defaults(); }, {});
            QFAIL("no error raised");
        } catch (const Error& error) {
            QVERIFY2(error.message().contains(path), qPrintable(error.message()));
            QVERIFY(error.message().size() > path.size() + 20); // carries the reason too
        }
        QVERIFY(QFileInfo(path).isDir());
    }

    void darkPagePath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("dark");
        QTest::newRow("html") << "/a/scheme.html"
                              << "/a/scheme-dark.html";
        QTest::newRow("two dots") << "/a/my.scheme.htm"
                                  << "/a/my.scheme-dark.htm";
        QTest::newRow("dot in the folder only") << "/a.b/scheme"
                                                << "/a.b/scheme-dark";
        QTest::newRow("no extension") << "scheme"
                                      << "scheme-dark";
    }
    void darkPagePath() {
        QFETCH(QString, path);
        QFETCH(QString, dark);
        QCOMPARE(huevane::darkPagePath(path), dark);
    }

    // The light set's page goes where it always went; a dark set's page goes
    // beside it, and only when there is a dark set.
    void bothSetsGoToTwoPages() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("scheme.html"));
        const QString darkPath = folder.filePath(QStringLiteral("scheme-dark.html"));
        QStringList log;
        ScriptedDialog dialog(path, log);
        const PreviewTexts texts{QStringLiteral("Header"), {}, QStringLiteral("Link"), {}, {}};
        PreviewScheme dark = distinctScheme();
        std::reverse(dark.codes.begin(), dark.codes.end());

        QVERIFY(saveSchemeSetsAsHtml(
            dialog,
            [] {
                return SchemeSets{PreviewScheme::defaults(), {}, false};
            },
            texts));
        QCOMPARE(readFile(path), exportedPageText(PreviewScheme::defaults(), texts).toUtf8());
        QVERIFY(!QFile::exists(darkPath));

        QVERIFY(saveSchemeSetsAsHtml(
            dialog,
            [&] {
                return SchemeSets{distinctScheme(), dark, true};
            },
            texts));
        QCOMPARE(readFile(path), exportedPageText(distinctScheme(), texts).toUtf8());
        QCOMPARE(readFile(darkPath), exportedPageText(dark, texts).toUtf8());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList({"scheme-dark.html", "scheme.html"}));
    }
};

QTEST_GUILESS_MAIN(TestHtmlExport)
#include "test_htmlexport.moc"
