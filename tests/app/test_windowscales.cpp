/*
 * Tests the scales window that the main window opens on the current color: its rows of named steps
 * and tones, how they follow the wheel or the preview through the sync tick, the keyboard order,
 * the "Copy as" menu of a step, the export, and the captions after a language change. Each test
 * gets a form built by open() in a temporary folder whose settings file was removed first, with
 * fake pages and a scripted palette dialog. Expected codes come from colorScale itself, so the
 * tests check the window's wiring and not the scale math. cleanup closes the form and requires
 * that no errors were reported.
 */
#include "FakePages.h"
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "colorspace/CssText.h"
#include "colorspace/HexCode.h"
#include "exchange/GimpPalette.h"
#include "exchange/ScaleSheets.h"
#include "pages/PageBridge.h"
#include "scales/ScaleSwatch.h"
#include "scales/ScalesWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace huevane;
using namespace huevane::test;

// Lets the export test keep format pointers in a QTest data column.
Q_DECLARE_METATYPE(const huevane::PaletteFormat*)

namespace {

// Answers the export's file dialog as a script says.
struct ScriptedPaletteDialog : PaletteFileDialog {
    // Returned as it is by each export request: empty acts as a cancel, and a value names the file
    // and its format filter.
    std::optional<ChosenExportFile> exportAnswer;
    // Each export request adds its title here, so a test can check that exactly one dialog was
    // asked for.
    QStringList titles;

    std::optional<ChosenExportFile> chooseExportFile(const QString& title) override {
        titles << title;
        return exportAnswer;
    }
    // Import always answers as cancelled; these tests export only.
    std::optional<QStringList> chooseImportFiles(const QString&) override { return std::nullopt; }
};

Rgb8 rgb(const char* code) {
    // The result is dereferenced without a check, so callers pass only codes that rgbFromHex
    // accepts.
    return *rgbFromHex(QString::fromLatin1(code));
}

ScalesWindow& scalesWindow(TForm1& form) {
    return *part<ScalesWindow>(form, "ScalesWindow");
}

// The codes of one row of the window, as its swatches show them.
QStringList rowCodes(TForm1& form, qsizetype row) {
    QStringList codes;
    // QList::value gives an empty list for a row that does not exist, so such a row yields no
    // codes.
    for (const ScaleSwatch* swatch : scalesWindow(form).rows().value(row))
        codes << swatch->code();
    return codes;
}

QStringList rowNames(TForm1& form, qsizetype row) {
    QStringList names;
    for (const ScaleSwatch* swatch : scalesWindow(form).rows().value(row))
        names << swatch->stepName();
    return names;
}

// The codes of a scale as the generator gives them.
QStringList scaleCodes(const char* code, ScaleKind kind) {
    QStringList codes;
    // Built with the same generator and kind as the window, so the lists can be compared element
    // by element.
    for (const ScaleStep& step : colorScale(rgb(code), kind))
        codes << hexCode(step.color);
    return codes;
}

} // namespace

class TestWindowScales : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    QStringList& reports = errors.reports;
    QTemporaryDir dir;
    QString folder;
    // Assigned a fresh value in init, which clears both the scripted answer and the recorded
    // titles.
    ScriptedPaletteDialog dialog;
    std::unique_ptr<TForm1> form;

    void open() {
        // Unlike the pages tests, the form is shown here before finishStartUp.
        form = std::make_unique<TForm1>(folder, fakePages({.paletteDialog = &dialog}));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        finishStartUp(*form);
    }

private slots:
    void init() {
        errors.install();
        dialog = {};
        QVERIFY(dir.isValid());
        folder = dir.path() + "/";
        // Removing the settings file means each test starts from the default settings, whatever an
        // earlier test's close wrote.
        QFile::remove(settingsFileIn(folder));
        open();
    }

    void cleanup() {
        if (form)
            QVERIFY(form->close());
        form.reset();
        QVERIFY(reports.isEmpty());
    }

    // The menu item and the button beside the palette tools open one window,
    // on the steps and the tones of the current color.
    void opensOnTheCurrentColor() {
        QVERIFY(form->findChild<ScalesWindow*>() == nullptr);
        action(*form, "Scales1").trigger();
        ScalesWindow& window = scalesWindow(*form);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowTitle(), QString("Scales"));
        // One row of 11 steps (50 to 950) and one row of 13 Material tones (0 to 100).
        QCOMPARE(window.rows().size(), 2);
        QCOMPARE(rowNames(*form, 0),
                 QString("50 100 200 300 400 500 600 700 800 900 950").split(' '));
        QCOMPARE(rowNames(*form, 1), QString("0 10 20 30 40 50 60 70 80 90 95 99 100").split(' '));
        QCOMPARE(rowCodes(*form, 0), scaleCodes(wheelStartColor, ScaleKind::Steps));
        QCOMPARE(rowCodes(*form, 1), scaleCodes(wheelStartColor, ScaleKind::MaterialTones));
        // The current color is its own step.
        QVERIFY(rowCodes(*form, 0).contains(wheelStartColor));

        window.close();
        QVERIFY(!window.isVisible());
        auto* button = part<QToolButton>(*form, "SpeedButton3");
        QCOMPARE(button->toolTip(), QString("Scales: the steps and tones of the current color"));
        button->click();
        QVERIFY(window.isVisible());
        // The button shows the same window again; no second window is created.
        QCOMPARE(form->findChildren<ScalesWindow*>().size(), 1);
    }

    // A step pressed by the mouse or the keyboard becomes the current color:
    // the wheel shows it and the history gains it.
    void stepBecomesCurrent_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("step");
        // A nonzero key is sent as a key click on the focused swatch.
        QTest::addColumn<int>("key"); // 0: a mouse click
        QTest::newRow("step 50 clicked") << 0 << 0 << 0;
        // Step index 10 is the last of the 11 steps, 950; tone index 4 is 40, and index 12 is 100.
        QTest::newRow("step 950 by Space") << 0 << 10 << int(Qt::Key_Space);
        QTest::newRow("tone 40 by Enter") << 1 << 4 << int(Qt::Key_Return);
        QTest::newRow("tone 100 clicked") << 1 << 12 << 0;
    }
    void stepBecomesCurrent() {
        QFETCH(int, row);
        QFETCH(int, step);
        QFETCH(int, key);
        action(*form, "Scales1").trigger();
        ScaleSwatch* swatch = scalesWindow(*form).rows()[row][step];
        const QString code = swatch->code();
        // The chosen swatch must differ from the start color, so the checks below prove that the
        // color changed.
        QVERIFY(code != wheelStartColor);
        if (key) {
            swatch->setFocus();
            QTest::keyClick(swatch, Qt::Key(key));
        } else {
            QTest::mouseClick(swatch, Qt::LeftButton);
        }
        QCOMPARE(GetWheelColor(wheelPage(*form)), code);
        QCOMPARE(historyCodes(*form).value(0), code);
    }

    // From the name box the Tab key reaches the preview's box, the export and
    // then the steps in order, and Space on a step makes it current.
    void keyboardReachesTheSteps() {
        action(*form, "Scales1").trigger();
        ScalesWindow& window = scalesWindow(*form);
        part<QLineEdit>(window, "ScaleNameBox")->setFocus();
        const QList<QWidget*> chain = {part<QCheckBox>(window, "ScalesOfPreviewBox"),
                                       part<QPushButton>(window, "ScalesExportButton"),
                                       window.rows()[0][0], window.rows()[0][1]};
        for (QWidget* next : chain) {
            // The key goes to whichever widget has focus, so each press moves focus one place
            // along the chain.
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            QCOMPARE(window.focusWidget(), next);
        }
        QTest::keyClick(window.focusWidget(), Qt::Key_Space);
        QCOMPARE(GetWheelColor(wheelPage(*form)), window.rows()[0][1]->code());
    }

    // On the sync tick the swatches follow the current color, whatever made it
    // current; a code still being typed changes nothing, and a hidden window
    // takes the color when it opens again.
    void swatchesFollowTheCurrentColor() {
        action(*form, "Scales1").trigger();
        fakeWheel(*form).type("hex", "E54C00");
        form->Timer1Timer();
        QCOMPARE(rowCodes(*form, 0), scaleCodes("E54C00", ScaleKind::Steps));
        QCOMPARE(rowCodes(*form, 1), scaleCodes("E54C00", ScaleKind::MaterialTones));

        // "12" is an incomplete code, so the tick leaves the scales on E54C00.
        fakeWheel(*form).type("hex", "12");
        form->Timer1Timer();
        QCOMPARE(rowCodes(*form, 0), scaleCodes("E54C00", ScaleKind::Steps));

        // A step clicked makes the scales those of the step.
        QTest::mouseClick(scalesWindow(*form).rows()[0][1], Qt::LeftButton);
        const QString clicked = GetWheelColor(wheelPage(*form));
        form->Timer1Timer();
        QCOMPARE(rowCodes(*form, 0), scaleCodes(qPrintable(clicked), ScaleKind::Steps));

        scalesWindow(*form).close();
        // The color changes while the window is closed; the scales are checked only after the
        // button shows the window again.
        fakeWheel(*form).type("hex", "40FFD9");
        form->Timer1Timer();
        part<QToolButton>(*form, "SpeedButton3")->click();
        QCOMPARE(rowCodes(*form, 0), scaleCodes("40FFD9", ScaleKind::Steps));
    }

    // "Scales of the preview": both scales of each of the nine roles, named
    // by the roles, following the preview's colors.
    void scalesOfThePreview() {
        action(*form, "Scales1").trigger();
        ScalesWindow& window = scalesWindow(*form);
        part<QCheckBox>(window, "ScalesOfPreviewBox")->click();
        // Two rows per role: row 2i holds the steps of role i and row 2i+1 its tones.
        QCOMPARE(window.rows().size(), 2 * roleCount);
        const PreviewScheme defaults = PreviewScheme::defaults();
        for (int i = 0; i < roleCount; ++i) {
            const QByteArray code = defaults.codes[i].toLatin1();
            QCOMPARE(rowCodes(*form, 2 * i), scaleCodes(code, ScaleKind::Steps));
            QCOMPARE(rowCodes(*form, 2 * i + 1), scaleCodes(code, ScaleKind::MaterialTones));
        }
        const PaletteDocument shown = window.shownScales();
        QCOMPARE(shown.palettes.size(), 2 * roleCount);
        QCOMPARE(shown.palettes[0].name, QString("primary Page background"));
        QCOMPARE(shown.palettes[1].name, QString("primary Page background tone"));

        fakePreview(*form).type("TABLELINK0", "2E7D32");
        form->Timer1Timer();
        // Row 6 is the steps row of role index 3 (2 × 3), the role that TABLELINK0 feeds.
        QCOMPARE(rowCodes(*form, 6), scaleCodes("2E7D32", ScaleKind::Steps));

        part<QCheckBox>(window, "ScalesOfPreviewBox")->click();
        QCOMPARE(window.rows().size(), 2);
        // Unchecking the box goes back to the two rows of the wheel color.
        QCOMPARE(rowCodes(*form, 0), scaleCodes(wheelStartColor, ScaleKind::Steps));
    }

    // A right click, or the menu key, offers the step's "Copy as" texts.
    void stepMenuCopiesAs_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("item");
        QTest::newRow("right click, hex") << int(QContextMenuEvent::Mouse) << "CopyAsHex1";
        QTest::newRow("menu key, oklch") << int(QContextMenuEvent::Keyboard) << "CopyAsOklch1";
    }
    void stepMenuCopiesAs() {
        QFETCH(int, reason);
        QFETCH(QString, item);
        action(*form, "Scales1").trigger();
        // Row 1, index 3 is tone 30.
        ScaleSwatch* swatch = scalesWindow(*form).rows()[1][3];
        QContextMenuEvent event(QContextMenuEvent::Reason(reason), QPoint(4, 4),
                                swatch->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(swatch, &event);
        auto* menu = scalesWindow(*form).findChild<QMenu*>();
        QVERIFY(menu->isVisible());
        // The clipboard is filled first, so the comparison proves the menu item copied new text.
        QGuiApplication::clipboard()->setText("before");
        menu->findChild<QAction*>(item)->trigger();
        menu->hide();
        const QStringList texts = cssTexts(*swatch->color());
        // Of the swatch's cssTexts, the test expects index 0 for hex and index 3 for oklch.
        QCOMPARE(QGuiApplication::clipboard()->text(), item == "CopyAsHex1" ? texts[0] : texts[3]);
    }

    // The shown scales go to the chosen format under the name given; the
    // style sheets of scales share ".css", so the filter chosen decides.
    void exportsTheShownScales_data() {
        QTest::addColumn<const PaletteFormat*>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("tailwind") << &tailwindScaleFormat << "theme.css"
                                  << "theme.css";
        QTest::newRow("css custom properties") << &cssScaleFormat << "scales.css"
                                               << "scales.css";
        // A name typed with no extension gets the extension of the chosen filter.
        QTest::newRow("scss maps, extension added") << &scssScaleMapFormat << "scales"
                                                    << "scales.scss";
        QTest::newRow("gimp palette") << &gimpPaletteFormat << "scales.gpl"
                                      << "scales.gpl";
    }
    void exportsTheShownScales() {
        QFETCH(const PaletteFormat*, filter);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        action(*form, "Scales1").trigger();
        ScalesWindow& window = scalesWindow(*form);
        part<QLineEdit>(window, "ScaleNameBox")->setText("Brand");
        dialog.exportAnswer = ChosenExportFile{folder + typed, filter};
        part<QPushButton>(window, "ScalesExportButton")->click();
        QCOMPARE(dialog.titles, QStringList{"Export"});
        const PaletteDocument expected{
            {scalePalette("Brand", rgb(wheelStartColor), ScaleKind::Steps),
             scalePalette("Brand tone", rgb(wheelStartColor), ScaleKind::MaterialTones)}};
        // The file must match exportBytes for the chosen format, run on the steps and tones of the
        // start color named "Brand" and "Brand tone".
        QCOMPARE(readAll(folder + written), exportBytes(*filter, expected, ExportShape::Palettes));

        // Cancel writes nothing.
        QVERIFY(QFile::remove(folder + written));
        // An empty answer acts as a cancel in the dialog, and no file must appear.
        dialog.exportAnswer.reset();
        part<QPushButton>(window, "ScalesExportButton")->click();
        QVERIFY(!QFile::exists(folder + written));
    }

    // The window's captions follow the language, also once it is open.
    void captionsFollowTheLanguage() {
        // The language file is copied into the folder, and the form is closed and opened again so
        // that the new start picks it up.
        QVERIFY(QFile::copy(QStringLiteral(HUEVANE_FIXTURES "/../../languages/Russian.lng"),
                            folder + "Russian.lng"));
        QVERIFY(form->close());
        open();
        action(*form, "Scales1").trigger();
        // The first item of the language menu switches the language while the scales window is
        // already open.
        part<QMenu>(*form, "language1")->actions().first()->trigger();
        ScalesWindow& window = scalesWindow(*form);
        QCOMPARE(window.windowTitle(), QString("Шкалы"));
        QCOMPARE(part<QCheckBox>(window, "ScalesOfPreviewBox")->text(),
                 QString("Шкалы &просмотра"));
        QCOMPARE(action(*form, "Scales1").text(), QString("Шкалы..."));
        QCOMPARE(part<QToolButton>(*form, "SpeedButton3")->toolTip(),
                 QString("Шкалы: ступени и тона текущего цвета"));
        QVERIFY(window.rows()[0][0]->toolTip().startsWith("Щелчок"));
        part<QCheckBox>(window, "ScalesOfPreviewBox")->click();
        // With the preview scales on, the label of a role's row and the exported palette names
        // also follow the language.
        QCOMPARE(window.rows()[1][0]->parentWidget()->findChild<QLabel*>()->text(),
                 QString("Фон страницы: Тона Material от 0 до 100"));
        QCOMPARE(window.shownScales().palettes[0].name, QString("primary Фон страницы"));
    }
};

QTEST_MAIN(TestWindowScales)
#include "test_windowscales.moc"
