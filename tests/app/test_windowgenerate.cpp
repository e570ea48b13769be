#include "FakePages.h"
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/ContrastStrip.h"
#include "app/GenerateDialog.h"
#include "app/LockToggle.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "collections/RoleLockHeader.h"
#include "generate/Generation.h"
#include "pages/PageBridge.h"
#include "scheme/RoleLockSet.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace huevane;
using namespace huevane::test;

namespace {

// The color the fake wheel page shows: the current color of every proposal here.
constexpr Rgb8 wheelStart{0x33, 0x66, 0xFF};

int role(const char* key) {
    return roleIndex(key);
}

// The role colors the preview page holds now.
PreviewScheme pageColors(TForm1& form) {
    PreviewScheme shown;
    GetColorsFromWeb2(previewPage(form), shown);
    return shown;
}

// What the window should show for a proposal of this seed around the locked
// codes of `before`: the generation's colors, the locked roles as they were.
PreviewScheme expectedProposal(const PreviewScheme& before, const RoleLockSet& locks,
                               GenerationChoices choices, std::uint64_t seed) {
    GenerationRequest request{wheelStart, {}, choices.rule, choices.minimumContrast, seed};
    for (int i = 0; i < roleCount; ++i)
        if (locks.isLocked(i))
            request.locks[i] = rgbFromHex(before.codes[i]);
    const GenerationResult result = generateScheme(request);
    if (!std::holds_alternative<RoleColors>(result))
        return before;
    PreviewScheme proposal = previewSchemeOf(std::get<RoleColors>(result));
    for (int i = 0; i < roleCount; ++i)
        if (locks.isLocked(i))
            proposal.codes[i] = before.codes[i];
    return proposal;
}

ContrastStrip& strip(TForm1& form) {
    return *part<ContrastStrip>(form, "ContrastStrip");
}

RoleLockHeader& lockHeader(TForm1& form) {
    return *dynamic_cast<RoleLockHeader*>(paletteGrid(form).horizontalHeader());
}

// A click on the padlock over a palette column.
void clickHeaderColumn(TForm1& form, int column) {
    RoleLockHeader& header = lockHeader(form);
    const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2,
                        header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, middle);
}

GenerateDialog& openDialog(TForm1& form) {
    action(form, "GenerateWindow1").trigger();
    return *part<GenerateDialog>(form, "GenerateForm");
}

LockToggle& dialogLock(TForm1& form, const char* key) {
    return *part<LockToggle>(form, (QByteArray("GenerateLock") + key).constData());
}

// Every padlock of the window that shows a role: in the strip (the table body
// twice) and in the generation window once it is made.
QList<LockToggle*> togglesOf(TForm1& form, int shownRole) {
    QList<LockToggle*> toggles;
    for (LockToggle* toggle : form.findChildren<LockToggle*>())
        if (toggle->role() == shownRole)
            toggles << toggle;
    return toggles;
}

} // namespace

class TestWindowGenerate : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    QStringList& reports = errors.reports;
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<TForm1> form;
    std::uint64_t nextSeed = 1;
    QList<std::uint64_t> drawnSeeds;

    WindowSeams seams(WindowSeams given = {}) {
        given.drawSeed = [this] {
            drawnSeeds << nextSeed;
            return nextSeed++;
        };
        return given;
    }

    void open() {
        form = std::make_unique<TForm1>(folder, fakePages(seams()));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        finishStartUp(*form);
    }

    // The proposal the next seed gives around the page's colors now.
    PreviewScheme nextExpected(GenerationChoices choices = {}) {
        return expectedProposal(pageColors(*form), form->roleLocks(), choices, nextSeed);
    }

private slots:
    void init() {
        errors.install();
        QVERIFY(dir.isValid());
        folder = dir.path() + "/";
        QFile::remove(settingsFileIn(folder));
        nextSeed = 1;
        drawnSeeds.clear();
        open();
    }

    void cleanup() {
        if (form)
            QVERIFY(form->close());
        form.reset();
        QCOMPARE(reports, QStringList());
    }

    // Every way of asking puts the proposal of a new seed on the page, in the
    // strip and in the shown set.
    void everyWayOfAskingGenerates_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("menu item") << "menu";
        QTest::newRow("palette title strip button") << "button";
        QTest::newRow("generation window's button") << "dialog";
        QTest::newRow("Space on the window") << "space";
    }
    void everyWayOfAskingGenerates() {
        QFETCH(QString, way);
        const PreviewScheme expected = nextExpected();
        QVERIFY(expected != PreviewScheme::defaults());
        if (way == "menu") {
            action(*form, "Generate1").trigger();
        } else if (way == "button") {
            part<QToolButton>(*form, "SpeedButton4")->click();
        } else if (way == "dialog") {
            openDialog(*form).findChild<QPushButton*>("GenerateButton")->click();
        } else {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            form->setFocus();
            QTest::keyClick(form.get(), Qt::Key_Space);
        }
        QCOMPARE(drawnSeeds, QList<std::uint64_t>{1});
        QCOMPARE(pageColors(*form), expected);
        QCOMPARE(form->previewScheme(), expected);
        QCOMPARE(strip(*form).scheme(), expected.codes);
        QCOMPARE(form->schemeSets(), (SchemeSets{expected, std::nullopt, false}));
        // Space is no longer a character for the window's caption.
        QCOMPARE(form->windowTitle(), QString("Huevane program v 0.11"));
    }

    // Space asks for a proposal only where no text box or page takes it.
    void spaceGeneratesOnlyOutsideTextBoxesAndPages_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("generates");
        QTest::newRow("the window") << "window" << true;
        QTest::newRow("a panel that takes no keys") << "panel" << true;
        QTest::newRow("the wheel page with its code box") << "wheel" << false;
        QTest::newRow("the preview page") << "preview" << false;
        QTest::newRow("a palette cell being edited") << "cell editor" << false;
    }
    void spaceGeneratesOnlyOutsideTextBoxesAndPages() {
        QFETCH(QString, focus);
        QFETCH(bool, generates);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QWidget* target = form.get();
        if (focus == "panel") {
            target = part<QWidget>(*form, "Panel7");
        } else if (focus == "wheel") {
            target = wheelPage(*form).control();
        } else if (focus == "preview") {
            target = previewPage(*form).control();
        } else if (focus == "cell editor") {
            ColorGrid& grid = paletteGrid(*form);
            grid.selectCell(2, 0);
            grid.edit(grid.currentIndex());
            target = grid.findChild<QLineEdit*>();
            QVERIFY(target);
        }
        target->setFocusPolicy(Qt::StrongFocus);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        const PreviewScheme before = pageColors(*form);
        const PreviewScheme expected = nextExpected();
        QTest::keyClick(target, Qt::Key_Space);
        QCOMPARE(pageColors(*form), generates ? expected : before);
        QCOMPARE(drawnSeeds.size(), generates ? 1 : 0);
    }

    // Locked roles keep their codes byte for byte across proposals, whichever
    // padlock locked them; the free roles take each proposal's colors.
    void lockedRolesKeepTheirCodes() {
        FakeBrowser& preview = fakePreview(*form);
        preview.type("BODY0", "fdf6e3"); // as typed, in small letters
        preview.type("TABLEHEADER0", "264F78");
        strip(*form).backgroundLock(0)->click(); // BODY0
        clickHeaderColumn(*form, previewRoles[role("TABLEHEADER0")].paletteColumn);
        openDialog(*form);
        dialogLock(*form, "LINKTEXT0").click();
        QVERIFY(form->roleLocks().isLocked(role("BODY0")));
        QVERIFY(form->roleLocks().isLocked(role("TABLEHEADER0")));
        QVERIFY(form->roleLocks().isLocked(role("LINKTEXT0")));
        const PreviewScheme first = pageColors(*form);

        PreviewScheme last = first;
        for (int proposal = 0; proposal < 5; ++proposal) {
            const PreviewScheme expected = nextExpected();
            action(*form, "Generate1").trigger();
            const PreviewScheme shown = pageColors(*form);
            QCOMPARE(shown, expected);
            for (const char* locked : {"BODY0", "TABLEHEADER0", "LINKTEXT0"})
                QCOMPARE(shown.codes[role(locked)], first.codes[role(locked)]);
            QCOMPARE(shown.codes[role("BODY0")], QString("fdf6e3"));
            QVERIFY(shown != last);
            last = shown;
        }
        QCOMPARE(drawnSeeds.size(), 5);
    }

    // The three kinds of padlocks show one lock set: a change in any of them
    // shows in all, and the next proposal keeps that role.
    void padlocksStayInStep_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("key");
        QTest::newRow("strip text lock") << "strip text"
                                         << "LINKTEXT0";
        QTest::newRow("strip background lock of two pairs") << "strip background"
                                                            << "TABLEBODY0";
        QTest::newRow("palette header") << "header"
                                        << "HEADER0";
        QTest::newRow("generation window") << "dialog"
                                           << "TABLEHEADER0";
    }
    void padlocksStayInStep() {
        QFETCH(QString, place);
        QFETCH(QString, key);
        const int locked = roleIndex(key);
        openDialog(*form);
        const auto press = [&] {
            if (place == "header")
                clickHeaderColumn(*form, previewRoles[locked].paletteColumn);
            else if (place == "dialog")
                dialogLock(*form, previewRoles[locked].name).click();
            for (int pair = 0; pair < rolePairCount && place.startsWith("strip"); ++pair) {
                if (place == "strip text" && roleIndex(rolePairs[pair].textRole) == locked)
                    return strip(*form).textLock(pair)->click();
                if (place == "strip background" &&
                    roleIndex(rolePairs[pair].backgroundRole) == locked)
                    return strip(*form).backgroundLock(pair)->click();
            }
        };
        // The strip shows the table body twice, the generation window every role.
        const QList<LockToggle*> toggles = togglesOf(*form, locked);
        QCOMPARE(toggles.size(), key == "TABLEBODY0" ? 3 : 2);

        for (const bool state : {true, false}) {
            press();
            QCOMPARE(form->roleLocks().isLocked(locked), state);
            for (LockToggle* toggle : toggles)
                QVERIFY2(toggle->isChecked() == state, qPrintable(toggle->objectName()));
            for (int other = 0; other < roleCount; ++other)
                if (other != locked)
                    QVERIFY(!form->roleLocks().isLocked(other));
        }
        press();
        const PreviewScheme before = pageColors(*form);
        action(*form, "Generate1").trigger();
        QCOMPARE(pageColors(*form).codes[locked], before.codes[locked]);
    }

    // A press on the header toggles the lock and leaves the grid's selection
    // alone; the name column has no padlock.
    void headerPressSelectsNothing() {
        ColorGrid& grid = paletteGrid(*form);
        grid.selectCell(3, 0);
        clickHeaderColumn(*form, 0);
        for (int i = 0; i < roleCount; ++i)
            QVERIFY(!form->roleLocks().isLocked(i));
        clickHeaderColumn(*form, 5);
        QVERIFY(form->roleLocks().isLocked(roleOfPaletteColumn(5)));
        QCOMPARE(grid.selectedCell(), (GridCell{3, 0}));
        QCOMPARE(lockHeader(*form).lockTip(5),
                 QString("Lock %1 when generating").arg(roleHumanNames()[roleOfPaletteColumn(5)]));
        QCOMPARE(strip(*form).textLock(0)->accessibleName(),
                 QString("Lock %1 when generating").arg(roleHumanNames()[role("HEADER0")]));
    }

    // The generation window's rule and minimum reach the proposal; Space and
    // the menu use them too, also once the window is closed.
    void windowChoicesReachTheProposal_data() {
        QTest::addColumn<int>("ruleRow");
        QTest::addColumn<HarmonyRule>("rule");
        QTest::addColumn<int>("contrastRow");
        QTest::addColumn<double>("minimum");
        QTest::newRow("triadic at 7:1") << 4 << HarmonyRule::Triadic << 1 << aaaRatio;
        QTest::newRow("monochromatic at 4.5:1") << 6 << HarmonyRule::Monochromatic << 0 << aaRatio;
        QTest::newRow("any at 7:1") << 0 << HarmonyRule::Any << 1 << aaaRatio;
    }
    void windowChoicesReachTheProposal() {
        QFETCH(int, ruleRow);
        QFETCH(HarmonyRule, rule);
        QFETCH(int, contrastRow);
        QFETCH(double, minimum);
        GenerateDialog& dialog = openDialog(*form);
        dialog.findChild<QComboBox*>("GenerateRuleBox")->setCurrentIndex(ruleRow);
        dialog.findChild<QComboBox*>("GenerateContrastBox")->setCurrentIndex(contrastRow);
        const GenerationChoices choices{rule, minimum};
        QCOMPARE(dialog.choices(), choices);
        PreviewScheme expected = nextExpected(choices);
        dialog.findChild<QPushButton*>("GenerateButton")->click();
        QCOMPARE(pageColors(*form), expected);
        dialog.close();
        expected = nextExpected(choices);
        action(*form, "Generate1").trigger();
        QCOMPARE(pageColors(*form), expected);
    }

    // Locks that leave a pair below the minimum change nothing and say which
    // pair, in the window and in the generation window; a proposal clears it.
    void refusalIsShown() {
        GenerateDialog& dialog = openDialog(*form);
        FakeBrowser& preview = fakePreview(*form);
        preview.type("TABLEBODY0", "FFFFFF");
        preview.type("TABLEBODYCAPTION0", "AAAAAA");
        form->roleLocks().setLocked(role("TABLEBODY0"), true);
        form->roleLocks().setLocked(role("TABLEBODYCAPTION0"), true);
        const PreviewScheme before = pageColors(*form);
        action(*form, "Generate1").trigger();
        QCOMPARE(pageColors(*form), before);
        const QString told = "No proposal: pair \"Caption\" (TABLEBODYCAPTION0 on TABLEBODY0): "
                             "the locked TABLEBODYCAPTION0 AAAAAA on the locked TABLEBODY0 FFFFFF "
                             "reads 2.32:1, below 4.5:1";
        QCOMPARE(form->statusBar()->currentMessage(), told);
        QCOMPARE(dialog.status(), told);

        form->roleLocks().setLocked(role("TABLEBODYCAPTION0"), false);
        const PreviewScheme expected = nextExpected();
        action(*form, "Generate1").trigger();
        QCOMPARE(pageColors(*form), expected);
        QCOMPARE(form->statusBar()->currentMessage(), QString());
        QCOMPARE(dialog.status(), QString());
    }

    // A held Space makes one proposal: the key's repeats make none.
    void heldSpaceMakesOneProposal() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->setFocus();
        const PreviewScheme expected = nextExpected();
        QTest::keyPress(form.get(), Qt::Key_Space);
        for (int repeat = 0; repeat < 3; ++repeat) {
            QKeyEvent again(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
            QApplication::sendEvent(form.get(), &again);
        }
        QTest::keyRelease(form.get(), Qt::Key_Space);
        QCOMPARE(drawnSeeds.size(), 1);
        QCOMPARE(pageColors(*form), expected);
    }

    // The generation window and the padlocks speak the interface's language.
    void captionsFollowTheLanguage() {
        QVERIFY(QFile::copy(QStringLiteral(HUEVANE_FIXTURES "/../../languages/Russian.lng"),
                            folder + "Russian.lng"));
        QVERIFY(form->close());
        open();
        GenerateDialog& dialog = openDialog(*form);
        part<QMenu>(*form, "language1")->actions().first()->trigger();
        QCOMPARE(dialog.windowTitle(), QString("Создать схему"));
        QCOMPARE(dialog.findChild<QComboBox*>("GenerateRuleBox")->itemText(0), QString("Любая"));
        QCOMPARE(dialog.findChild<QComboBox*>("GenerateRuleBox")->itemText(4), QString("Триада"));
        const QString pageName = roleHumanNames()[role("BODY0")];
        QVERIFY(!pageName.isEmpty() && pageName != "Page background");
        QCOMPARE(strip(*form).backgroundLock(0)->toolTip(),
                 QString("Закрепить: %1 при создании").arg(pageName));
        QCOMPARE(dialogLock(*form, "BODY0").text(), pageName);
        QCOMPARE(part<QToolButton>(*form, "SpeedButton4")->toolTip(),
                 QString("Создать: новые цвета для незакреплённых ролей (Пробел)"));
    }

    // With the dark set shown the proposal replaces the dark set alone.
    void proposalReplacesTheShownSet() {
        action(*form, "DarkTwin1").trigger();
        const SchemeSets before = form->schemeSets();
        QVERIFY(before.darkShown);
        const PreviewScheme expected = nextExpected();
        action(*form, "Generate1").trigger();
        QCOMPARE(form->schemeSets(), (SchemeSets{before.light, expected, true}));
    }

    // Before the pages show there is no current color to build on: nothing
    // happens and no seed is drawn.
    void nothingBeforeThePagesShow() {
        QVERIFY(form->close());
        HeldPages held;
        form = std::make_unique<TForm1>(folder, held.seams(seams()));
        action(*form, "Generate1").trigger();
        QVERIFY(drawnSeeds.isEmpty());
        QCOMPARE(form->previewScheme(), PreviewScheme::defaults());
        held.start();
    }
};

QTEST_MAIN(TestWindowGenerate)
#include "test_windowgenerate.moc"
