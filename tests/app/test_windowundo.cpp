#include "AnsweringColorAsker.h"
#include "FakePages.h"
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/ContrastStrip.h"
#include "app/SchemeFromColorDialog.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/GridFile.h"
#include "collections/History.h"
#include "exchange/PaletteTransfer.h"
#include "scales/ScaleSwatch.h"
#include "scales/ScalesWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

using namespace huevane;
using namespace huevane::test;

namespace {

using Change = std::function<void(TForm1&)>;

const QByteArray historyFile = "\tFF0000\t\r\n\t00FF00\t\r\n";
const QByteArray paletteFile =
    "Ocean\t102030\t405060\t708090\tA0B0C0\tD0E0F0\t010203\t040506\t070809\t0A0B0C\t\r\n"
    "Sand\tEEDDCC\t\t\t\t\t\t\t\t\t\r\n";

// Every text and own color of a grid's cells, one line per cell.
QStringList gridDump(const ColorGrid& grid) {
    QStringList lines;
    for (int row = 0; row < grid.rowCount(); ++row)
        for (int column = 0; column < grid.columnCount(); ++column)
            lines << QString("%1,%2 %3 %4 %5")
                         .arg(row)
                         .arg(column)
                         .arg(grid.cellText(column, row), grid.cellBackground(column, row).name(),
                              grid.cellTextColor(column, row).name());
    return lines;
}

// What the user sees of the colors: the window's sets, the preview page's role
// inputs, the strip, both grids and the wheel's color.
struct WholeState {
    SchemeSets sets;
    QStringList pageRoles;
    SchemeCodes strip;
    QStringList history;
    QStringList palette;
    QString wheel;
    bool darkChecked = false;
    bool operator==(const WholeState&) const = default;
};

WholeState wholeState(TForm1& form) {
    WholeState state{.sets = form.schemeSets(),
                     .pageRoles = {},
                     .strip = part<ContrastStrip>(form, "ContrastStrip")->scheme(),
                     .history = gridDump(historyGrid(form)),
                     .palette = gridDump(paletteGrid(form)),
                     .wheel = fakeWheel(form).value("hex"),
                     .darkChecked = action(form, "DarkScheme1").isChecked()};
    for (const PreviewRole& role : previewRoles)
        state.pageRoles << fakePreview(form).value(QLatin1String(role.name));
    return state;
}

char* describe(const WholeState& state) {
    QStringList parts;
    parts << "light " + QStringList(state.sets.light.codes.begin(), state.sets.light.codes.end())
                            .join(' ');
    parts << "dark " + (state.sets.dark ? QStringList(state.sets.dark->codes.begin(),
                                                      state.sets.dark->codes.end())
                                              .join(' ')
                                        : QString("none"));
    parts << "page " + state.pageRoles.join(' ');
    parts << "strip " + QStringList(state.strip.begin(), state.strip.end()).join(' ');
    parts << "history " + state.history.join(" | ");
    parts << "palette " + state.palette.join(" | ");
    parts << "wheel " + state.wheel;
    return qstrdup(qPrintable(parts.join('\n')));
}

QAction& paletteItem(TForm1& form, const char* name) {
    return *part<QMenu>(form, "PopupMenu1")->findChild<QAction*>(QLatin1String(name));
}

// Answers the next modal dialog of type Dialog with answer, then accepts it.
template <class Dialog> void answerNextDialog(std::function<void(Dialog&)> answer) {
    QTimer::singleShot(0, [answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            answer(*dialog);
            if (dialog->isVisible())
                dialog->accept();
        }
    });
}

// Drags a row of the grid by its fixed cell to another row.
void dragRow(ColorGrid& grid, int from, int to) {
    const auto at = [&grid](int row) {
        return grid.visualRect(grid.model()->index(row, 0)).center();
    };
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, at(from));
    QTest::mouseMove(grid.viewport(), at(to));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, at(to));
}

// A click on a role of the preview: its input takes the color the page's
// handler gives it, and the sync ticks learn of it.
void clickRole(TForm1& form, const char* role, const QString& code) {
    fakePreview(form).type(QLatin1String(role), code);
    form.Timer1Timer();
    form.Timer1Timer();
}

struct ImportAnswer : PaletteFileDialog {
    std::optional<ChosenExportFile> chooseExportFile(const QString&) override { return {}; }
    std::optional<QStringList> chooseImportFiles(const QString&) override {
        return QStringList{QStringLiteral(HUEVANE_FIXTURES "/exchange/row.gpl")};
    }
};

} // namespace

namespace QTest {
template <> char* toString(const WholeState& state) {
    return describe(state);
}
} // namespace QTest

Q_DECLARE_METATYPE(Change)

class TestWindowUndo : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    QTemporaryDir dir;
    AnsweringColorAsker asker;
    ImportAnswer importAnswer;
    std::unique_ptr<TForm1> form;

    void open() {
        form = std::make_unique<TForm1>(dir.path() + "/",
                                        fakePages({.colorAsker = &asker,
                                                   // The eyedropper closes at once, on black.
                                                   .applicationActive = [] { return false; },
                                                   .paletteDialog = &importAnswer,
                                                   .inform = [](const QString&) {}}));
        finishStartUp(*form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The tick knows the pages as they are before a test changes them.
        form->Timer1Timer();
        form->Timer1Timer();
    }

private slots:
    void init() {
        errors.install();
        QVERIFY(dir.isValid());
        QFile::remove(dir.filePath("Huevane.ini"));
        writeAll(dir.filePath(historyFileName), historyFile);
        writeAll(dir.filePath(paletteFileName), paletteFile);
        asker = {};
        open();
    }

    void cleanup() {
        if (form)
            form->close();
        form.reset();
        QVERIFY(errors.reports.isEmpty());
    }

    // Each kind of change is one step named in the Edit menu: undo brings back
    // the whole state from before it, redo the whole state after it.
    void eachChangeIsUndoneAndRedone_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("step");

        QTest::newRow("role click")
            << Change([](TForm1& form) { clickRole(form, "LINKTEXT0", "000000"); })
            << "Color of “Link text”";
        QTest::newRow("palette sent to the preview") << Change([](TForm1& form) {
            paletteGrid(form).selectCell(2, 0);
            paletteItem(form, "Setpalette1").trigger();
        }) << "Send palette “Ocean” to preview";
        QTest::newRow("contrast fix") << Change([](TForm1& form) {
            QMetaObject::invokeMethod(part<QObject>(form, "ContrastStrip"), "pairMenuRequested",
                                      Q_ARG(int, 2), Q_ARG(QPoint, QPoint(0, 0)));
            part<QMenu>(form, "PopupMenu4")->hide();
            action(form, "Applysuggestion1").trigger();
        }) << "Apply suggested color";
        QTest::newRow("scheme from a color") << Change([](TForm1& form) {
            answerNextDialog<SchemeFromColorDialog>([](SchemeFromColorDialog& dialog) {
                dialog.findChild<QLineEdit*>("SchemeSeedEdit")->setText("0000FF");
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            action(form, "SchemeFromColor1").trigger();
        }) << "Scheme from color";
        QTest::newRow("dark twin")
            << Change([](TForm1& form) { action(form, "DarkTwin1").trigger(); }) << "Dark twin";
        QTest::newRow("generated proposal")
            << Change([](TForm1& form) { action(form, "Generate1").trigger(); })
            << "Generated scheme";
        QTest::newRow("palette cell typed")
            << Change([](TForm1& form) { paletteGrid(form).editHook()(3, 1, "#123456"); })
            << "Edit color in palette “Sand”";
        QTest::newRow("color pasted into a cell") << Change([](TForm1& form) {
            paletteGrid(form).selectCell(2, 0); // takes the wheel's start color
            paletteItem(form, "Changethiscolor1").trigger();
        }) << "Paste color into palette “Ocean”";
        QTest::newRow("color moved") << Change([](TForm1& form) {
            paletteGrid(form).selectCell(2, 0);
            paletteItem(form, "Moveright1").trigger();
        }) << "Move color in palette “Ocean”";
        QTest::newRow("new palette")
            << Change([](TForm1& form) { paletteItem(form, "NewPalette1").trigger(); })
            << "New palette";
        QTest::newRow("palette renamed") << Change([](TForm1& form) {
            paletteGrid(form).selectCell(1, 1);
            answerNextDialog<QInputDialog>(
                [](QInputDialog& dialog) { dialog.setTextValue("Dune"); });
            paletteItem(form, "Renamethispa1").trigger();
        }) << "Rename palette “Sand”";
        QTest::newRow("palette dragged")
            << Change([](TForm1& form) { dragRow(paletteGrid(form), 1, 0); })
            << "Move palette “Sand”";
        QTest::newRow("palette deleted") << Change([](TForm1& form) {
            paletteGrid(form).selectCell(1, 0);
            paletteItem(form, "Deletepalette1").trigger();
        }) << "Delete palette “Ocean”";
        QTest::newRow("palette from the preview")
            << Change([](TForm1& form) { action(form, "Getpalette1").trigger(); })
            << "Palette from preview";
        QTest::newRow("palettes imported")
            << Change([](TForm1& form) { action(form, "ImportPalettes1").trigger(); })
            << "Import palettes";
        QTest::newRow("history typed") << Change([](TForm1& form) {
            historyGrid(form).editHook()(HistoryList::codeColumn, 1, "abcdef");
        }) << "Edit history";
        QTest::newRow("history entry dragged") << Change([](TForm1& form) {
            // The current color's row: its press makes nothing new current.
            dragRow(historyGrid(form), 0, 2);
        }) << "Move in history";
        QTest::newRow("history entry made current") << Change([](TForm1& form) {
            emit historyGrid(form).fixedCellPressed(2); // under 3366FF and FF0000
        }) << "Current color 00FF00";
        QTest::newRow("palette color copied") << Change([](TForm1& form) {
            paletteGrid(form).selectCell(4, 0);
            paletteItem(form, "Copycolor1").trigger();
        }) << "Current color A0B0C0";
        QTest::newRow("color dialog") << Change([](TForm1& form) {
            action(form, "ColorDialog2").trigger(); // answered blue
        }) << "Current color 0000FF";
        QTest::newRow("eyedropper")
            << Change([](TForm1& form) { action(form, "N1").trigger(); }) << "EyeDropper";
        QTest::newRow("gamma panel")
            << Change([](TForm1& form) { form.JvGammaPanel1ChangeColor(0x00FF00, 0x112233); })
            << "Color spectrum";
        QTest::newRow("step of the Scales window") << Change([](TForm1& form) {
            action(form, "Scales1").trigger();
            QTest::mouseClick(part<ScalesWindow>(form, "ScalesWindow")->rows()[0][0],
                              Qt::LeftButton);
        }) << "";
        QTest::newRow("suggested color") << Change([](TForm1& form) {
            QMetaObject::invokeMethod(part<QObject>(form, "ContrastStrip"), "pairMenuRequested",
                                      Q_ARG(int, 2), Q_ARG(QPoint, QPoint(0, 0)));
            part<QMenu>(form, "PopupMenu4")->hide();
            action(form, "Suggestcolor1").trigger();
        }) << "";
    }
    void eachChangeIsUndoneAndRedone() {
        QFETCH(Change, change);
        QFETCH(QString, step);
        asker.answer = 0xFF0000; // blue, as the platform's TColor holds it

        const WholeState before = wholeState(*form);
        QVERIFY(!action(*form, "EditUndo1").isEnabled());
        change(*form);
        const WholeState after = wholeState(*form);
        QVERIFY2(after != before, "the change changed nothing");
        QCOMPARE(form->undoStack().count(), 1);
        if (!step.isEmpty())
            QCOMPARE(action(*form, "EditUndo1").text(), "Undo " + step);

        action(*form, "EditUndo1").trigger();
        QCOMPARE(wholeState(*form), before);
        QCOMPARE(action(*form, "EditUndo1").text(), QString("Undo"));
        QVERIFY(!action(*form, "EditUndo1").isEnabled());
        if (!step.isEmpty())
            QCOMPARE(action(*form, "EditRedo1").text(), "Redo " + step);

        action(*form, "EditRedo1").trigger();
        QCOMPARE(wholeState(*form), after);
        // The sync ticks that follow find nothing new: no step of their own.
        form->Timer1Timer();
        form->Timer1Timer();
        QCOMPARE(form->undoStack().count(), 1);
        QCOMPARE(form->undoStack().index(), 1);

        action(*form, "EditUndo1").trigger();
        QCOMPARE(wholeState(*form), before);
    }
    // Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo.
    void keysUndoAndRedo_data() {
        QTest::addColumn<QKeyCombination>("redoKey");
        QTest::newRow("Ctrl+Shift+Z") << QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
        QTest::newRow("Ctrl+Y") << QKeyCombination(Qt::CTRL, Qt::Key_Y);
    }
    void keysUndoAndRedo() {
        QFETCH(QKeyCombination, redoKey);
        const int rows = paletteGrid(*form).rowCount();
        paletteItem(*form, "NewPalette1").trigger();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(paletteGrid(*form).rowCount(), rows);
        QTest::keyClick(form.get(), redoKey.key(), redoKey.keyboardModifiers());
        QCOMPARE(paletteGrid(*form).rowCount(), rows + 1);
    }

    // At least two hundred steps are kept, the oldest go first.
    void twoHundredStepsAreKept() {
        const int rows = paletteGrid(*form).rowCount();
        constexpr int steps = 201;
        for (int i = 0; i < steps; ++i)
            paletteItem(*form, "NewPalette1").trigger();
        int undone = 0;
        while (action(*form, "EditUndo1").isEnabled()) {
            action(*form, "EditUndo1").trigger();
            ++undone;
        }
        QCOMPARE(undone, 200);
        QCOMPARE(paletteGrid(*form).rowCount(), rows + steps - 200);
    }

    // Undo changes the real state: the files written at close are of what the
    // user sees, not of the last change made.
    void filesAtCloseAreOfTheStateShown() {
        clickRole(*form, "BODY0", "123456");
        paletteGrid(*form).selectCell(1, 0);
        paletteItem(*form, "Deletepalette1").trigger();
        emit historyGrid(*form).fixedCellPressed(2);
        for (int i = 0; i < 3; ++i)
            action(*form, "EditUndo1").trigger();
        QVERIFY(form->FormClose());
        QCOMPARE(readAll(dir.filePath(paletteFileName)), paletteFile);
        QCOMPARE(readAll(dir.filePath(historyFileName)), "\t3366FF\t\r\n" + historyFile);
        QVERIFY(readAll(settingsFileIn(dir.path() + "/")).contains("BODY0=FFD940"));
    }

    // The items name their steps in the language the step was made in.
    void stepsAreNamedInTheInterfaceLanguage() {
        QVERIFY(QFile::copy(QStringLiteral(HUEVANE_FIXTURES "/../../languages/Russian.lng"),
                            dir.filePath("Russian.lng")));
        form->close();
        open();
        part<QMenu>(*form, "language1")->actions().first()->trigger();
        finishStartUp(*form);
        paletteGrid(*form).selectCell(1, 0);
        paletteItem(*form, "Deletepalette1").trigger();
        QCOMPARE(action(*form, "EditUndo1").text(), QString("Отменить: Удаление палитры «Ocean»"));
        QCOMPARE(part<QMenu>(*form, "Edit1")->title(), QString("Правка"));
        action(*form, "EditUndo1").trigger();
        QCOMPARE(action(*form, "EditRedo1").text(), QString("Повторить: Удаление палитры «Ocean»"));
        QCOMPARE(action(*form, "EditUndo1").text(), QString("Отменить"));
        QFile::remove(dir.filePath("Russian.lng"));
    }
};

QTEST_MAIN(TestWindowUndo)
#include "test_windowundo.moc"
