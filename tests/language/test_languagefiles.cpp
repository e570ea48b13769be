/*
 * Exercises the language-file functions: listing .lng files in one folder or several, deriving a
 * menu caption and a name from a file name, matching a caption to the current file, finding the
 * file for a caption, and applying a file's captions and preview texts. Captions holds a
 * name-to-caption map seeded from languageRows and gives applyLanguageFile a getter and a setter
 * over it. Several tests apply files one after another to the same Captions, so each read starts
 * from the captions the previous read left, which is how kept and replaced captions are checked.
 */
#include "language/LanguageFiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

using namespace huevane;

namespace {

// Ends in a slash so tests append file names directly; the empty-CurrentLangFile row passes this
// folder alone as the path.
const QString languageFixtures = QStringLiteral(HUEVANE_FIXTURES "/languages/");
// The program's own languages folder, two levels above the fixtures.
const QString sampleLanguages = QStringLiteral(HUEVANE_FIXTURES "/../../languages/");

// The controls' captions as the main window holds them, answered by name.
struct Captions {
    // A QMap, so whole maps compare entry by entry, as missingFileChangesNothing does against a
    // fresh builtIn().
    QMap<QString, QString> byName;

    // Every control the language table names, with its built-in caption.
    static Captions builtIn() {
        Captions captions;
        // Rows without a control name are skipped; the English text is stored as UTF-8 bytes.
        for (const LanguageRow& row : languageRows)
            if (row.control)
                captions.byName.insert(row.control, QString::fromUtf8(row.english));
        return captions;
    }

    // The getter and the setter both call qFatal on a name the map lacks, which ends the whole
    // test program, so a file or table that reaches an unknown control cannot pass quietly. Each
    // set caption is written into byName and stays for the next apply.
    PreviewTexts apply(const QString& path, LanguageRead when) {
        return applyLanguageFile(
            path, when,
            [this](const QString& name) {
                if (!byName.contains(name))
                    qFatal("caption of an unknown control asked: %s", qPrintable(name));
                return byName.value(name);
            },
            [this](const QString& name, const QString& caption) {
                if (!byName.contains(name))
                    qFatal("caption of an unknown control set: %s", qPrintable(name));
                byName[name] = caption;
            });
    }
};

// Creates an empty file; a failed QVERIFY here marks the test failed and returns from touch only,
// not from the test.
void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestLanguageFiles : public QObject {
    Q_OBJECT
private slots:
    // Only regular files ending in .lng in any letter case count: the hidden file, the .bak and
    // .txt files and the folder named folder.lng are left out, and the rest sort ignoring case, so
    // "deutsch" comes before "English".
    void listsLanguageFilesSortedWithoutCase() {
        QTemporaryDir folder;
        for (const char* name : {"English.lng", "deutsch.lng", "ZULU.LNG", ".hidden.lng",
                                 "notes.txt", "English.lng.bak"})
            touch(folder.filePath(name));
        QVERIFY(QDir(folder.path()).mkdir("folder.lng"));
        QCOMPARE(languageFileNames(folder.path()),
                 QStringList({"deutsch.lng", "English.lng", "ZULU.LNG"}));
    }

    void folderWithoutLanguageFiles() {
        QTemporaryDir folder;
        touch(folder.filePath("huevane.ini"));
        QVERIFY(languageFileNames(folder.path()).isEmpty());
        // A folder that does not exist gives an empty list, not an error.
        QVERIFY(languageFileNames(folder.filePath("missing")).isEmpty());
    }

    // The caption is the file name without its last ".lng", so "en.us.lng" keeps "en.us"; the name
    // then drops the ampersand, "Fr&ench" giving "French".
    void captionAndName_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "English.lng"
                               << "English"
                               << "English";
        QTest::newRow("upper-case extension") << "ZULU.LNG"
                                              << "ZULU"
                                              << "ZULU";
        QTest::newRow("two dots") << "en.us.lng"
                                  << "en.us"
                                  << "en.us";
        QTest::newRow("ampersand") << "Fr&ench.lng"
                                   << "Fr&ench"
                                   << "French";
    }
    void captionAndName() {
        QFETCH(QString, fileName);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QCOMPARE(languageCaption(fileName), caption);
        QCOMPARE(languageName(caption), name);
    }

    // A match needs the .lng extension ("English" against "English" is false), ignores a leading
    // ampersand, and compares only a to z without regard to case.
    void currentLanguage_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("currentLangFile");
        QTest::addColumn<bool>("current");
        QTest::newRow("same") << "English"
                              << "English.lng" << true;
        QTest::newRow("other case") << "English"
                                    << "ENGLISH.LNG" << true;
        QTest::newRow("accelerator marker") << "&English"
                                            << "English.lng" << true;
        QTest::newRow("other language") << "deutsch"
                                        << "English.lng" << false;
        QTest::newRow("no current file") << "English"
                                         << "" << false;
        QTest::newRow("without extension") << "English"
                                           << "English" << false;
        QTest::newRow("prefix only") << "Eng"
                                     << "English.lng" << false;
        // Only the letters a to z compare without regard to case.
        QTest::newRow("Cyrillic case") << "Русский"
                                       << "РУССКИЙ.lng" << false;
        QTest::newRow("Cyrillic same") << "Русский"
                                       << "Русский.LNG" << true;
    }
    void currentLanguage() {
        QFETCH(QString, caption);
        QFETCH(QString, currentLangFile);
        QFETCH(bool, current);
        QCOMPARE(isCurrentLanguage(caption, currentLangFile), current);
    }

    // The folder holds English.lng, Fr&ench.lng and a folder named folder.lng; "&English" finds
    // English.lng, while "Fr&ench" finds nothing although Fr&ench.lng is there, and the folder
    // never counts as a file.
    void fileForCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("fileName"); // empty: no file
        QTest::newRow("item") << "English"
                              << "English.lng";
        QTest::newRow("item with marker") << "&English"
                                          << "English.lng";
        QTest::newRow("name with ampersand") << "Fr&ench"
                                             << "";
        QTest::newRow("the submenu entry") << "Language"
                                           << "";
        QTest::newRow("a folder") << "folder"
                                  << "";
    }
    void fileForCaption() {
        QFETCH(QString, caption);
        QFETCH(QString, fileName);
        QTemporaryDir folder;
        touch(folder.filePath("English.lng"));
        touch(folder.filePath("Fr&ench.lng"));
        QVERIFY(QDir(folder.path()).mkdir("folder.lng"));
        const auto found = languageFileForCaption(folder.path() + '/', caption);
        QCOMPARE(found.value_or(QString()), fileName);
    }

    // Beside the program, the user's folder, the installed data folder: each
    // name is listed once, and the first folder that holds it gives the file.
    void severalFolders() {
        QTemporaryDir program, user, installed;
        for (const char* name : {"English.lng", "mine.lng"})
            touch(program.filePath(name));
        for (const char* name : {"English.lng", "Deutsch.lng", "ENGLISH.lng"})
            touch(user.filePath(name));
        for (const char* name : {"English.lng", "Russian.lng", "zulu.LNG"})
            touch(installed.filePath(name));
        const QStringList folders = {program.path() + '/', user.path() + '/',
                                     installed.path() + '/'};
        // Names are merged over the three folders and sorted ignoring case: English.lng, present
        // everywhere, is listed once, while ENGLISH.lng, differing only in case, is its own entry.
        QCOMPARE(languageFileNames(folders),
                 QStringList({"Deutsch.lng", "English.lng", "ENGLISH.lng", "mine.lng",
                              "Russian.lng", "zulu.LNG"}));
        QCOMPARE(languageFileForCaption(folders, "&Russian").value_or(""), QString("Russian.lng"));
        QVERIFY(!languageFileForCaption(folders, "French"));
        // English.lng is in all three folders; the program folder, searched first, gives the path.
        QCOMPARE(languageFilePath(folders, "English.lng"), program.filePath("English.lng"));
        // ENGLISH.lng exists only in the user's folder, and the exact name wins over English.lng
        // in the program folder.
        QCOMPARE(languageFilePath(folders, "ENGLISH.lng"), user.filePath("ENGLISH.lng"));
        QCOMPARE(languageFilePath(folders, "Russian.lng"), installed.filePath("Russian.lng"));
        // A name that differs in letter case only: an exact name anywhere first.
        QCOMPARE(languageFilePath(folders, "zulu.lng"), installed.filePath("zulu.LNG"));
        // No folder holds "russian.LNG" exactly, so the case-blind match in the installed folder
        // is taken.
        QCOMPARE(languageFilePath(folders, "russian.LNG"), installed.filePath("Russian.lng"));
        // A name found nowhere still gets a path, in the first folder.
        QCOMPARE(languageFilePath(folders, "French.lng"), program.filePath("French.lng"));
        // An empty name gives the first folder itself.
        QCOMPARE(languageFilePath(folders, ""), program.path() + '/');
    }

    void startUpReadsEveryRow() {
        Captions captions = Captions::builtIn();
        const PreviewTexts texts =
            captions.apply(languageFixtures + "Full.lng", LanguageRead::StartUp);
        // Save1 and Savehtml1 below end with the same caption from one row.
        QCOMPARE(captions.byName["RxLabel2"], "Verlauf");
        QCOMPARE(captions.byName["Changethiscolor1"], "Farbe einfügen");
        QCOMPARE(captions.byName["language1"], "Sprache");
        QCOMPARE(captions.byName["Save1"], "Als html speichern");
        QCOMPARE(captions.byName["Savehtml1"], "Als html speichern");
        QCOMPARE(captions.byName["Setpalette1"], "Palette in die Vorschau");
        QCOMPARE(captions.byName["Getpalette1"], "In die Palette");
        QCOMPARE(captions.byName["ImportPalettes2"], "Paletten importieren...");
        QCOMPARE(captions.byName["ExchangeHint1"], "Farben tauschen");
        QCOMPARE(captions.byName["PaletteColumn9"], "Fließtext");
        // The expected texts keep the double quotes, the &nbsp; entity and a backslash followed by
        // n as two plain characters.
        const PreviewTexts expected{"Sag \"hallo\" zur Vorschau", "Kopf&nbsp;Text", "W",
                                    "Unter\"titel\"", "Der Text \\n bleibt"};
        QCOMPARE(texts, expected);
        // Every built-in caption must have changed, so Full.lng reaches every control in the
        // table.
        for (auto it = captions.byName.cbegin(); it != captions.byName.cend(); ++it)
            QVERIFY2(it.value() != Captions::builtIn().byName[it.key()], qPrintable(it.key()));
    }

    void switchSkipsThePaletteItems() {
        Captions captions = Captions::builtIn();
        captions.apply(languageFixtures + "Full.lng", LanguageRead::StartUp);
        const PreviewTexts texts =
            captions.apply(languageFixtures + "NoTexts.lng", LanguageRead::Switch);
        // RxLabel2 goes from Full.lng's "Verlauf" to "Historie", so a switch does replace
        // captions.
        QCOMPARE(captions.byName["RxLabel2"], "Historie");
        // Missing keys keep the previous language's captions.
        QCOMPARE(captions.byName["N3"], "Datei");
        // Rows 16 and 17 are read at start-up only.
        QCOMPARE(captions.byName["Setpalette1"], "Palette in die Vorschau");
        QCOMPARE(captions.byName["Getpalette1"], "In die Palette");
        QCOMPARE(texts, PreviewTexts());

        // Reading the same file at start-up does set the two palette items, which shows the file
        // holds them and only the switch skipped them.
        captions.apply(languageFixtures + "NoTexts.lng", LanguageRead::StartUp);
        QCOMPARE(captions.byName["Setpalette1"], "Not read at a switch");
        QCOMPARE(captions.byName["Getpalette1"], "Not read either");
    }

    void previewMenuItemFollowsTheFileMenuItem() {
        // Without a Save1 key the preview's item takes the File menu item's
        // caption, not its own.
        Captions captions = Captions::builtIn();
        // Both captions are set first so the result shows which one Savehtml1 copies.
        captions.byName["Save1"] = "Save page";
        captions.byName["Savehtml1"] = "something else";
        const PreviewTexts texts =
            captions.apply(languageFixtures + "NoSave.lng", LanguageRead::Switch);
        QCOMPARE(captions.byName["N3"], "Fichier");
        QCOMPARE(captions.byName["Save1"], "Save page");
        QCOMPARE(captions.byName["Savehtml1"], "Save page");
        QCOMPARE(texts.bodyText, "Texte");
        // Preview texts are taken one by one: the body text is set while the page header stays
        // empty.
        QVERIFY(texts.pageHeader.isEmpty());
    }

    // A path to a missing file, or to the folder alone as with an empty CurrentLangFile, must
    // return empty texts and leave every caption as built in.
    void missingFileChangesNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing file") << languageFixtures + "Missing.lng";
        QTest::newRow("empty CurrentLangFile") << languageFixtures;
    }
    void missingFileChangesNothing() {
        QFETCH(QString, path);
        Captions captions = Captions::builtIn();
        QCOMPARE(captions.apply(path, LanguageRead::StartUp), PreviewTexts());
        QCOMPARE(captions.byName, Captions::builtIn().byName);
    }

    void fileWithoutTextsGivesNoTexts() {
        Captions captions = Captions::builtIn();
        const PreviewTexts texts =
            captions.apply(languageFixtures + "NoTexts.lng", LanguageRead::StartUp);
        QCOMPARE(texts, PreviewTexts());
        QCOMPARE(captions.byName["RxLabel2"], "Historie");
    }

    void sampleLanguagesSetEverything_data() {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("English") << "English.lng";
        QTest::newRow("Russian") << "Russian.lng";
    }
    void sampleLanguagesSetEverything() {
        QFETCH(QString, fileName);
        QVERIFY(languageFileNames(sampleLanguages).contains(fileName));
        // Every caption comes from the file: none keeps the marker it had.
        Captions captions = Captions::builtIn();
        // Every caption is first set to "unset" so that any control the sample file misses still
        // shows the marker afterwards.
        for (auto it = captions.byName.begin(); it != captions.byName.end(); ++it)
            it.value() = "unset";
        const PreviewTexts texts =
            captions.apply(sampleLanguages + fileName, LanguageRead::StartUp);
        for (auto it = captions.byName.cbegin(); it != captions.byName.cend(); ++it)
            QVERIFY2(it.value() != "unset", qPrintable(it.key()));
        // Each of the five preview texts must be set and hold no double quote.
        for (const QString& text : {texts.pageHeader, texts.tableHeader, texts.linkWord,
                                    texts.bodyCaption, texts.bodyText})
            QVERIFY(!text.isEmpty() && !text.contains('"'));
    }

    // The Cyrillic captions come through intact only if the file is decoded as UTF-8.
    void russianSampleIsReadAsUtf8() {
        Captions captions = Captions::builtIn();
        const PreviewTexts texts =
            captions.apply(sampleLanguages + "Russian.lng", LanguageRead::StartUp);
        QCOMPARE(captions.byName["RxLabel2"], "История");
        QCOMPARE(texts.linkWord, "Ссылка");
    }
};

// Runs with a QCoreApplication only, so the tests need no display.
QTEST_GUILESS_MAIN(TestLanguageFiles)
#include "test_languagefiles.moc"
