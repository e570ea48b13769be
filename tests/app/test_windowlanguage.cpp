#include "StartedWindow.h"
#include "TestFiles.h"
#include "WebTestMain.h"
#include "WindowParts.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "pages/PageBridge.h"
#include "pages/WebEngineBrowser.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace huevane;
using namespace huevane::test;

namespace {

void copyFixture(const QString& name, const QString& folder, const QString& as) {
    QVERIFY(QFile::copy(QString(HUEVANE_FIXTURES) + "/languages/" + name, folder + as));
}

QStringList itemCaptions(TForm1& form) {
    QStringList captions;
    for (const QAction* item : part<QMenu>(form, "language1")->actions())
        captions << item->text();
    return captions;
}

QAction* item(TForm1& form, const QString& caption) {
    for (QAction* action : part<QMenu>(form, "language1")->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

QString headerText(TForm1& form) {
    return previewPage(form).evaluate("document.getElementById('HEADER0').textContent").toString();
}

// Answers the save dialog in place of the user.
class AnsweringDialog : public ExportFileDialog {
public:
    std::optional<QString> answer;
    int asked = 0;
    std::optional<QString> chooseFileName() override {
        ++asked;
        return answer;
    }
};

} // namespace

class TestWindowLanguage : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    QStringList& reports = errors.reports;

private slots:
    void init() { errors.install(); }

    void menuListsLanguageFilesAndMarksTheCurrentOne() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        copyFixture("Full.lng", folder, "English.lng");
        copyFixture("NoTexts.lng", folder, "deutsch.lng");
        QFile settings(settingsFileIn(folder));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Str]\r\nLangFile=ENGLISH.LNG\r\n");
        settings.close();

        TForm1 form(folder, pagesAtOnce());
        finishStartUp(form);
        QCOMPARE(itemCaptions(form), QStringList({"deutsch", "English"}));
        QVERIFY(item(form, "English")->isChecked());
        QVERIFY(!item(form, "deutsch")->isChecked());
        // The file was applied at start-up, the page written with its texts.
        QCOMPARE(part<QLabel>(form, "RxLabel2")->text(), QString("Verlauf"));
        QCOMPARE(form.findChild<QAction*>("Setpalette1")->text(),
                 QString("Palette in die Vorschau"));
        QCOMPARE(headerText(form), QString("Sag hallo zur Vorschau\u00a0"));
        QCOMPARE(form.previewTexts().linkWord, QString("W"));
        QVERIFY(reports.isEmpty());
    }

    void switchingAppliesTheFileAndBringsColorsBack() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        copyFixture("Full.lng", folder, "Full.lng");
        copyFixture("NoTexts.lng", folder, "NoTexts.lng");
        TForm1 form(folder, pagesAtOnce());
        finishStartUp(form);
        previewPage(form).evaluate("document.forms[0].elements['BODY0'].value = '0A0B0C'");

        item(form, "Full")->trigger();
        QVERIFY(item(form, "Full")->isChecked());
        QCOMPARE(form.currentLangFile(), QString("Full.lng"));
        QCOMPARE(action(form, "N1").text(), QString("Pipette"));
        QCOMPARE(action(form, "Savehtml1").text(), QString("Als html speichern"));
        // Rows 16 and 17 are read at start-up only.
        QCOMPARE(action(form, "Getpalette1").text(), QString("Send to palette"));
        QCOMPARE(headerText(form), QString("Sag hallo zur Vorschau\u00a0"));
        QCOMPARE(previewPage(form)
                     .evaluate("document.getElementById('LINKTEXT0').innerHTML")
                     .toString()
                     .count("<u>"),
                 4);
        QVERIFY(timer(form, "Timer4").isActive());
        QTRY_COMPARE(
            previewPage(form).evaluate("document.forms[0].elements['BODY0'].value").toString(),
            QString("0A0B0C"));

        // A file without texts keeps the page's texts; the held texts become empty.
        item(form, "NoTexts")->trigger();
        QCOMPARE(form.previewTexts(), PreviewTexts{});
        QCOMPARE(headerText(form), QString("Sag hallo zur Vorschau\u00a0"));
        QCOMPARE(part<QLabel>(form, "RxLabel2")->text(), QString("Historie"));
        QCOMPARE(form.findChild<QAction*>("Setpalette1")->text(),
                 QString("Send palette to preview"));

        // Clicking the marked item unmarks it and applies the file again.
        QVERIFY(item(form, "NoTexts")->isChecked());
        part<QLabel>(form, "RxLabel2")->setText("changed");
        item(form, "NoTexts")->trigger();
        QVERIFY(!item(form, "NoTexts")->isChecked());
        QCOMPARE(part<QLabel>(form, "RxLabel2")->text(), QString("Historie"));
        QVERIFY(reports.isEmpty());
    }

    void aNameWithAmpersandFindsNoFile() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        copyFixture("Full.lng", folder, "R&D.lng");
        TForm1 form(folder, pagesAtOnce());
        finishStartUp(form);
        QCOMPARE(itemCaptions(form), QStringList({"R&D"}));
        item(form, "R&D")->trigger();
        QCOMPARE(form.currentLangFile(), QString());
        QCOMPARE(part<QLabel>(form, "RxLabel2")->text(), QString("History"));
    }

    void openingTheSubmenuAppliesTheFileNamedAfterTheEntry() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        copyFixture("NoTexts.lng", folder, "Language.lng");
        TForm1 form(folder, pagesAtOnce());
        finishStartUp(form);
        emit part<QMenu>(form, "language1")->aboutToShow();
        QCOMPARE(form.currentLangFile(), QString("Language.lng"));
        QCOMPARE(part<QLabel>(form, "RxLabel2")->text(), QString("Historie"));
    }

    void bothSaveCommandsWriteTheSameFile() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        AnsweringDialog dialog;
        TForm1 form(folder, pagesAtOnce({.exportDialog = &dialog}));
        finishStartUp(form);

        dialog.answer = folder + "one.html";
        action(form, "Save1").trigger();
        dialog.answer = folder + "two.html";
        action(form, "Savehtml1").trigger();
        QCOMPARE(dialog.asked, 2);
        const QByteArray one = readAll(folder + "one.html");
        QCOMPARE(one.count("\r\n"), 82); // with the template's four links
        QVERIFY(one.endsWith("\r\n"));
        QCOMPARE(readAll(folder + "two.html"), one);

        dialog.answer.reset();
        action(form, "Save1").trigger();
        QCOMPARE(QDir(folder).entryList({"*.html"}).size(), 2);

        QVERIFY(QDir(folder).mkdir("blocked.html"));
        dialog.answer = folder + "blocked.html";
        action(form, "Save1").trigger();
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports[0].contains(folder + "blocked.html"));
    }

    void exportTakesThePagesCurrentColors() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        AnsweringDialog dialog;
        TForm1 form(folder, pagesAtOnce({.exportDialog = &dialog}));
        finishStartUp(form);
        previewPage(form).evaluate("document.forms[0].elements['BODY0'].value = '123ABC'");
        dialog.answer = folder + "page.html";
        action(form, "Save1").trigger();
        QVERIFY(readAll(folder + "page.html").contains("#123ABC"));
        QCOMPARE(form.previewScheme().codes[0], QString("123ABC"));
    }

    // Without a language file the preview shows its template's texts, and the
    // exported page shows the same.
    void exportWithoutLanguageFileHasThePreviewsTexts() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        AnsweringDialog dialog;
        TForm1 form(folder, pagesAtOnce({.exportDialog = &dialog}));
        finishStartUp(form);
        QVERIFY(headerText(form).startsWith("Web Page Color Preview"));
        dialog.answer = folder + "page.html";
        action(form, "Save1").trigger();
        const QByteArray page = readAll(folder + "page.html");
        for (const char* text :
             {"  Web Page Color Preview\r\n", "Header&nbsp;Text\r\n", ">Link&nbsp;1</a><br>",
              ">Link&nbsp;4</a><br>", "Body&nbsp;Caption \r\n",
              "This is the main text of the body of your page\r\n"})
            QVERIFY2(page.contains(text), text);
        QVERIFY(reports.isEmpty());
    }
};

HUEVANE_WEB_TEST_MAIN(TestWindowLanguage)
#include "test_windowlanguage.moc"
