#include "FakePages.h"
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/ContrastStrip.h"
#include "app/SchemeFromColorDialog.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "exchange/CssProperties.h"
#include "exchange/DesignTokens.h"
#include "exchange/TailwindTheme.h"
#include "generate/DarkTwin.h"
#include "generate/RoleColors.h"
#include "pages/PageArea.h"
#include "pages/PageBridge.h"
#include "pages/PreviewTextLines.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace huevane;
using namespace huevane::test;

namespace {

PreviewScheme schemeOf(const std::array<const char*, roleCount>& codes) {
    PreviewScheme scheme;
    for (int i = 0; i < roleCount; ++i)
        scheme.codes[i] = QLatin1String(codes[i]);
    return scheme;
}

// The tonal spot scheme of 6750A4 at contrast level 0.5, as the Material color
// utilities 0.4.0 give it (tools/reference-colors), in the role table's order.
const PreviewScheme materialLight = schemeOf(
    {"FDF7FF", "121016", "3C2D63", "716A80", "FFFFFF", "FFFFFF", "FFFFFF", "502B38", "121016"});
const PreviewScheme materialDark = schemeOf(
    {"141218", "FFFFFF", "E3D6FF", "958DA4", "08070B", "2B1B52", "000000", "FFD0DD", "FFFFFF"});

// The dark twin of the page template's colors.
PreviewScheme twinOfDefaults() {
    return previewSchemeOf(darkTwin(*roleColorsOf(PreviewScheme::defaults())));
}

// The role colors the preview page holds now.
PreviewScheme pageColors(TForm1& form) {
    PreviewScheme shown;
    GetColorsFromWeb2(previewPage(form), shown);
    return shown;
}

SchemeCodes stripCodes(TForm1& form) {
    return part<ContrastStrip>(form, "ContrastStrip")->scheme();
}

// What the next "Scheme from color" dialog showed when it opened.
struct DialogSeen {
    QString seed;
    QString title;
    QString lightSwatchName;
};

// Answers the next "Scheme from color" dialog as a user does: types the seed,
// sets the level and presses OK, then cancels if OK did not close it.
void answerSchemeDialog(const QString& seed, double level, DialogSeen* seen) {
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<SchemeFromColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* edit = dialog->findChild<QLineEdit*>("SchemeSeedEdit");
        seen->seed = edit->text();
        seen->title = dialog->windowTitle();
        edit->setText(seed);
        dialog->findChild<QDoubleSpinBox*>("SchemeContrastBox")->setValue(level);
        seen->lightSwatchName = dialog->findChild<QWidget*>("LightSwatch1")->accessibleName();
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Answers the file dialogs of "Save html" and of the exports with one path.
struct ScriptedDialogs : ExportFileDialog, PaletteFileDialog {
    QString path;
    const PaletteFormat* filter = &cssPropertiesFormat;
    std::optional<QString> chooseFileName() override { return path; }
    std::optional<ChosenExportFile> chooseExportFile(const QString&) override {
        return ChosenExportFile{path, filter};
    }
    std::optional<QStringList> chooseImportFiles(const QString&) override { return std::nullopt; }
};

} // namespace

class TestWindowDarkScheme : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    QStringList& reports = errors.reports;
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<TForm1> form;
    ScriptedDialogs dialogs;

    void open() {
        form = std::make_unique<TForm1>(
            folder, fakePages({.exportDialog = &dialogs, .paletteDialog = &dialogs}));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        finishStartUp(*form);
    }

    void closeAndOpen() {
        QVERIFY(form->close());
        open();
    }

private slots:
    void init() {
        errors.install();
        QVERIFY(dir.isValid());
        folder = dir.path() + "/";
        QFile::remove(settingsFileIn(folder));
        open();
    }

    void cleanup() {
        if (form)
            QVERIFY(form->close());
        form.reset();
        QCOMPARE(reports, QStringList());
    }

    // Until a dark set is made the item cannot be chosen and nothing changes.
    void firstStartHasNoDarkSet() {
        QAction& dark = action(*form, "DarkScheme1");
        QVERIFY(!dark.isEnabled());
        QVERIFY(!dark.isChecked());
        QCOMPARE(form->schemeSets(), SchemeSets{});
        QVERIFY(part<QMenu>(*form, "View1")->actions().contains(&dark));
    }

    void darkTwinIsMadeFromTheLightSetAndShown() {
        FakeBrowser& preview = fakePreview(*form);
        preview.type("BODY0", "FFFFFF"); // the user's own light set
        action(*form, "DarkTwin1").trigger();
        PreviewScheme light = PreviewScheme::defaults();
        light.codes[0] = "FFFFFF";
        const PreviewScheme twin = previewSchemeOf(darkTwin(*roleColorsOf(light)));
        QCOMPARE(form->schemeSets(), (SchemeSets{light, twin, true}));
        QCOMPARE(pageColors(*form), twin);
        QCOMPARE(form->previewScheme(), twin);
        QCOMPARE(stripCodes(*form), twin.codes);
        QVERIFY(action(*form, "DarkScheme1").isEnabled());
        QVERIFY(action(*form, "DarkScheme1").isChecked());
        QCOMPARE(preview.scripts.last(), QString("Setcolorsfromform();"));
    }

    // View > Dark scheme puts the other set into the page's inputs and the
    // strip, and each set keeps what the user did to it while it showed.
    void viewSwitchesTheShownSet() {
        action(*form, "DarkTwin1").trigger();
        const PreviewScheme twin = twinOfDefaults();
        FakeBrowser& preview = fakePreview(*form);
        QAction& dark = action(*form, "DarkScheme1");

        dark.trigger(); // to the light set
        QVERIFY(!dark.isChecked());
        QCOMPARE(pageColors(*form), PreviewScheme::defaults());
        QCOMPARE(stripCodes(*form), PreviewScheme::defaults().codes);
        preview.type("HEADER0", "102030");

        dark.trigger(); // to the dark set
        QVERIFY(dark.isChecked());
        QCOMPARE(pageColors(*form), twin);
        QCOMPARE(stripCodes(*form), twin.codes);
        QCOMPARE(part<PageArea>(*form, "PreviewPageArea")->background(), previewBackground(twin));
        preview.type("TABLEBODY0", "0A0B0C");

        dark.trigger();
        PreviewScheme light = PreviewScheme::defaults();
        light.codes[1] = "102030";
        QCOMPARE(pageColors(*form), light);
        PreviewScheme darkEdited = twin;
        darkEdited.codes[4] = "0A0B0C";
        QCOMPARE(form->schemeSets(), (SchemeSets{light, darkEdited, false}));
    }

    // A click on a role colors the shown set; the strip follows at the tick.
    void roleClicksAndPalettesActOnTheShownSet() {
        action(*form, "DarkTwin1").trigger();
        const PreviewScheme twin = twinOfDefaults();
        FakeBrowser& preview = fakePreview(*form);
        preview.type("LINKTEXT0", "FFFFFF"); // the page's click handler
        form->Timer1Timer();
        QCOMPARE(stripCodes(*form)[6], QString("FFFFFF"));
        action(*form, "DarkScheme1").trigger();
        QCOMPARE(form->schemeSets().dark->codes[6], QString("FFFFFF"));
        QCOMPARE(form->schemeSets().light, PreviewScheme::defaults());
        action(*form, "DarkScheme1").trigger();

        // "Send to palette" takes the shown set, "Send palette to preview"
        // fills the shown set alone.
        action(*form, "Getpalette1").trigger();
        QCOMPARE(paletteGrid(*form).cellText(1, 1), twin.codes[0]);
        QCOMPARE(paletteGrid(*form).cellText(7, 1), QString("FFFFFF"));
        paletteGrid(*form).setCellText(1, 1, "123456");
        paletteGrid(*form).selectCell(3, 1);
        part<QMenu>(*form, "PopupMenu1")->findChild<QAction*>("Setpalette1")->trigger();
        QCOMPARE(pageColors(*form).codes[0], QString("123456"));
        QCOMPARE(form->schemeSets().dark->codes[0], QString("123456"));
        QCOMPARE(form->schemeSets().light, PreviewScheme::defaults());
    }

    // Both sets and the choice are stored in a last section of their own and
    // come back; the next close writes the same bytes.
    void bothSetsAndTheChoiceSurviveAReopen() {
        action(*form, "DarkTwin1").trigger();
        fakePreview(*form).type("TABLEBODY0", "0A0B0C"); // the close takes it from the page
        SchemeSets before{PreviewScheme::defaults(), twinOfDefaults(), true};
        before.dark->codes[4] = "0A0B0C";
        QVERIFY(form->close());
        const QString path = settingsFileIn(folder);
        const QByteArray written = readAll(path);
        QByteArray section = "[DarkScheme]\r\nShown=1\r\n";
        for (int i = 0; i < roleCount; ++i)
            section +=
                QByteArray(previewRoles[i].name) + '=' + before.dark->codes[i].toLatin1() + "\r\n";
        QVERIFY(written.endsWith("VisionMode=normal\r\n" + section));

        open();
        QCOMPARE(form->schemeSets(), before);
        QVERIFY(action(*form, "DarkScheme1").isChecked());
        QCOMPARE(pageColors(*form), *before.dark);
        QCOMPARE(stripCodes(*form), before.dark->codes);
        closeAndOpen();
        QCOMPARE(readAll(path), written);

        // The light set shown is kept as well.
        action(*form, "DarkScheme1").trigger();
        closeAndOpen();
        QCOMPARE(form->schemeSets(), (SchemeSets{before.light, before.dark, false}));
        QCOMPARE(pageColors(*form), before.light);
        QVERIFY(readAll(path).contains("[DarkScheme]\r\nShown=0\r\n"));
    }

    // A file written before the dark set existed reads as it did, and stays
    // as it was until a dark set is made.
    void olderFileReadsWithoutADarkSet() {
        QVERIFY(form->close());
        const QString path = settingsFileIn(folder);
        const QByteArray older = readAll(path);
        QVERIFY(!older.contains("DarkScheme"));
        QVERIFY(older.endsWith("[Accessibility]\r\nContrastStrip=1\r\nVisionMode=normal\r\n"));
        open();
        QVERIFY(!action(*form, "DarkScheme1").isEnabled());
        QCOMPARE(form->schemeSets(), SchemeSets{});
        QVERIFY(form->close());
        QCOMPARE(readAll(path), older);
        open();
    }

    // With a dark set the preview's exports carry both sets, whichever shows:
    // a style sheet for both color schemes, and a second page beside the first.
    void exportsCarryBothSets_data() {
        QTest::addColumn<const PaletteFormat*>("filter");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("css") << &cssPropertiesFormat << "scheme-dark.css";
        QTest::newRow("tokens") << &designTokensFormat << "scheme-dark.tokens.json";
        QTest::newRow("tailwind") << &tailwindThemeFormat << "scheme-dark.tailwind.css";
    }
    void exportsCarryBothSets() {
        QFETCH(const PaletteFormat*, filter);
        QFETCH(QString, fixture);
        action(*form, "DarkTwin1").trigger();
        QVERIFY(action(*form, "DarkScheme1").isChecked());
        dialogs.path = dir.filePath("scheme");
        dialogs.filter = filter;
        part<QMenu>(*form, "Export1")->findChild<QAction*>("ExportPreview1")->trigger();
        const QString written = dir.filePath("scheme." + extensionsOf(*filter).constFirst());
        QCOMPARE(readAll(written), readAll(HUEVANE_FIXTURES "/exchange/" + fixture));

        // The page of the light set has the bytes it always had.
        dialogs.path = dir.filePath("page.html");
        action(*form, "Save1").trigger();
        const PreviewTexts texts = ownPreviewTexts(form->previewLines());
        QCOMPARE(readAll(dialogs.path),
                 exportedPageText(PreviewScheme::defaults(), texts).toUtf8());
        QCOMPARE(readAll(dir.filePath("page-dark.html")),
                 exportedPageText(twinOfDefaults(), texts).toUtf8());
    }

    // Without a dark set "Save html" writes its one page, as ever.
    void saveHtmlWithoutADarkSetWritesOnePage() {
        dialogs.path = dir.filePath("single.html");
        action(*form, "Save1").trigger();
        QVERIFY(QFile::exists(dialogs.path));
        QVERIFY(!QFile::exists(dir.filePath("single-dark.html")));
    }

    // "Scheme from color" opens on the wheel's color and fills both sets at
    // once; the page goes on showing the set it showed.
    void schemeFromColorFillsBothSets() {
        DialogSeen seen;
        answerSchemeDialog("#6750a4", 0.5, &seen);
        action(*form, "SchemeFromColor1").trigger();
        QCOMPARE(seen.seed, QString(wheelStartColor));
        QCOMPARE(seen.title, QString("Scheme from color"));
        QCOMPARE(seen.lightSwatchName, QString("Page background, Light: FDF7FF"));
        QCOMPARE(form->schemeSets(), (SchemeSets{materialLight, materialDark, false}));
        QCOMPARE(pageColors(*form), materialLight);
        QCOMPARE(stripCodes(*form), materialLight.codes);

        action(*form, "DarkScheme1").trigger();
        QCOMPARE(pageColors(*form), materialDark);
        // Made again while the dark set shows, the page shows the new dark set.
        answerSchemeDialog("0000FF", 0.0, &seen);
        action(*form, "SchemeFromColor1").trigger();
        QCOMPARE(seen.seed, QString(wheelStartColor));
        QVERIFY(form->schemeSets().darkShown);
        QCOMPARE(pageColors(*form).codes[0], QString("131318"));
        QCOMPARE(form->schemeSets().light.codes[0], QString("FBF8FF"));
    }

    // A seed that is no color code leaves OK disabled: nothing changes.
    void schemeFromColorRefusesNoCode_data() {
        QTest::addColumn<QString>("seed");
        QTest::newRow("short") << "12345";
        QTest::newRow("name") << "blue";
        QTest::newRow("empty") << "";
    }
    void schemeFromColorRefusesNoCode() {
        QFETCH(QString, seed);
        DialogSeen seen;
        answerSchemeDialog(seed, 0.0, &seen);
        action(*form, "SchemeFromColor1").trigger();
        QCOMPARE(seen.seed, QString(wheelStartColor));
        QCOMPARE(form->schemeSets(), SchemeSets{});
        QVERIFY(!action(*form, "DarkScheme1").isEnabled());
    }

    // The dialog's words come from the language file.
    void dialogSpeaksTheInterfaceLanguage() {
        QVERIFY(QFile::copy(QStringLiteral(HUEVANE_FIXTURES "/../../languages/Russian.lng"),
                            folder + "Russian.lng"));
        closeAndOpen();
        part<QMenu>(*form, "language1")->actions().first()->trigger();
        finishStartUp(*form);
        QCOMPARE(action(*form, "DarkScheme1").text(), QString("Тёмная схема"));
        QCOMPARE(action(*form, "DarkTwin1").text(), QString("Тёмный двойник этой схемы"));
        DialogSeen seen;
        answerSchemeDialog("", 0.0, &seen);
        action(*form, "SchemeFromColor1").trigger();
        QCOMPARE(seen.title, QString("Схема из цвета"));
        QCOMPARE(seen.lightSwatchName, QString("Фон страницы, Светлая: "));
    }
};

QTEST_MAIN(TestWindowDarkScheme)
#include "test_windowdarkscheme.moc"
