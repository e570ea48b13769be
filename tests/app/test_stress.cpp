// Long runs of the window's everyday work: the history stays within its cap,
// large palettes go to their file and back unchanged, language switches
// leave nothing behind.
#include "StartedWindow.h"
#include "TestFiles.h"
#include "WebTestMain.h"
#include "WindowParts.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/GridFile.h"
#include "collections/History.h"
#include "collections/PaletteCommands.h"
#include "pages/PageBridge.h"
#include "pages/WebEngineBrowser.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using namespace huevane;
using namespace huevane::test;

namespace {

constexpr int historyColors = 10000;
constexpr int warmUpColors = 1000;
// Each tick, with the wheel set through the page before it, takes 2 to 3 ms
// here (ten thousand take about 26 s): 2 500 keep the run to a few seconds on
// two cores and still push the history past its cap twenty times over.
constexpr int syncTicks = 2500;
constexpr int warmUpTicks = 500;
constexpr int paletteRows = 1000;
constexpr int languageSwitches = 100;
// After the warm-up the resident size of this process moves by less than 0.5 MB
// over ten thousand colors or ticks; a leak of a few hundred bytes per color
// would pass this limit. (The page's own process is not measured.)
constexpr qint64 residentGrowthLimit = 4 * 1024 * 1024;

qint64 residentBytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// The i-th color of a run: distinct for every i below 2^24.
TColor colorNumber(int i) {
    return TColor((i * 2654435761u) & 0xFFFFFF);
}

QString hexCode(TColor color) {
    return QString::asprintf("%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                             (color >> 16) & 0xFF);
}

// The history as it must be: newest first, no code twice, at most 100 codes.
void listCode(QStringList& history, const QString& code) {
    if (history.contains(code))
        return;
    history.prepend(code);
    if (history.size() > HistoryList::maxEntries)
        history.removeLast();
}

QByteArray historyFileOf(const QStringList& codes) {
    QByteArray bytes;
    for (const QString& code : codes)
        bytes += "\t" + code.toLatin1() + "\t\r\n";
    return bytes;
}

QStringList paletteRow(int i) {
    QStringList row{QString("Palette %1").arg(i)};
    for (int column = 1; column < PaletteCommands::columnCount; ++column)
        row << hexCode(colorNumber(i * PaletteCommands::columnCount + column));
    return row;
}

QByteArray paletteFileOf(const QList<QStringList>& rows) {
    QByteArray bytes;
    for (const QStringList& row : rows)
        bytes += row.join('\t').toUtf8() + "\t\r\n";
    return bytes;
}

QColor colorOfCode(const QString& code) {
    return QColor(QStringLiteral("#") + code);
}

QAction* languageItem(TForm1& form, const QString& caption) {
    for (QAction* action : part<QMenu>(form, "language1")->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

QString previewValue(TForm1& form, const QString& input) {
    return previewPage(form)
        .evaluate(QString("document.forms[0].elements['%1'].value").arg(input))
        .toString();
}

} // namespace

class TestStress : public QObject {
    Q_OBJECT

    ErrorRecorder errors;
    QStringList& reports = errors.reports;

private slots:
    void init() { errors.install(); }

    // Ten thousand colors, every tenth one a color listed a moment ago: the
    // history holds the newest hundred distinct ones, each swatch in its
    // color, memory stays flat after the warm-up, and the file is the list.
    void historyStaysCappedThroughTenThousandColors() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        TForm1 form(folder, pagesAtOnce());
        finishStartUp(form);
        QStringList expected;
        const auto add = [&](int i) {
            const TColor color = colorNumber(i % 10 == 9 ? i - 5 : i);
            form.JvGammaPanel1ChangeColor(color, color);
            listCode(expected, hexCode(color));
        };
        for (int i = 0; i < warmUpColors; ++i)
            add(i);
        const qint64 residentAfterWarmUp = residentBytes();
        for (int i = warmUpColors; i < historyColors; ++i) {
            add(i);
            if (i % 1000 == 0)
                QCOMPARE(historyGrid(form).rowCount(), HistoryList::maxEntries);
        }
        const qint64 growth = residentBytes() - residentAfterWarmUp;
        QVERIFY2(growth < residentGrowthLimit, qPrintable(QString("grew by %1 bytes").arg(growth)));

        QCOMPARE(historyCodes(form), expected);
        for (int row = 0; row < HistoryList::maxEntries; ++row)
            QCOMPARE(historyGrid(form).cellBackground(HistoryList::swatchColumn, row),
                     colorOfCode(expected[row]));
        QVERIFY(form.FormClose());
        QCOMPARE(readAll(folder + historyFileName), historyFileOf(expected));
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    }

    // The sync tick, run again and again with a new wheel color each time:
    // every color reaches the history and the preview's pick color.
    void syncTickFollowsEveryWheelColor() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        TForm1 form(folder, pagesAtOnce());
        finishStartUp(form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.Timer1Timer();
        QStringList expected{"3366FF"};
        qint64 residentAfterWarmUp = 0;
        for (int i = 0; i < syncTicks; ++i) {
            if (i == warmUpTicks)
                residentAfterWarmUp = residentBytes();
            const QString code = hexCode(colorNumber(i));
            SetWheelColor(wheelPage(form), code);
            form.Timer1Timer();
            listCode(expected, code);
            QCOMPARE(historyGrid(form).cellText(HistoryList::codeColumn, 0), code);
        }
        const qint64 growth = residentBytes() - residentAfterWarmUp;
        QVERIFY2(growth < residentGrowthLimit, qPrintable(QString("grew by %1 bytes").arg(growth)));
        QCOMPARE(previewValue(form, "CLR"), expected.first());
        QCOMPARE(historyCodes(form), expected);
        QVERIFY(form.close());
        QCOMPARE(readAll(folder + historyFileName), historyFileOf(expected));
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    }

    // A thousand palettes are written, read back into a new window with
    // every color cell colored, and written again byte for byte.
    void thousandPalettesGoToTheirFileAndBack() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        QList<QStringList> expected{QStringList(PaletteCommands::columnCount, QString())};
        for (int i = 0; i < paletteRows; ++i)
            expected << paletteRow(i);
        const QByteArray paletteFile = paletteFileOf(expected);
        {
            TForm1 form(folder, pagesAtOnce());
            finishStartUp(form);
            for (int i = 1; i <= paletteRows; ++i) {
                paletteGrid(form).insertRow(i);
                for (int column = 0; column < PaletteCommands::columnCount; ++column)
                    paletteGrid(form).setCellText(column, i, expected[i][column]);
            }
            QVERIFY(form.FormClose());
        }
        QCOMPARE(readAll(folder + paletteFileName), paletteFile);

        TForm1 form(folder, pagesAtOnce());
        finishStartUp(form);
        QCOMPARE(paletteGrid(form).cells(), expected);
        for (int row = 1; row <= paletteRows; ++row)
            for (int column = 1; column < PaletteCommands::columnCount; ++column) {
                const QColor color = colorOfCode(expected[row][column]);
                QCOMPARE(paletteGrid(form).cellBackground(column, row), color);
                QCOMPARE(paletteGrid(form).cellTextColor(column, row), color);
            }
        QVERIFY(form.FormClose());
        QCOMPARE(readAll(folder + paletteFileName), paletteFile);
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    }

    // A hundred switches between two languages in a row: the menu, the page
    // template and the captions end as one switch would leave them, and the
    // user's preview colors are kept.
    void hundredLanguageSwitchesInARow() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        const QString languages = QString(HUEVANE_FIXTURES) + "/languages/";
        QVERIFY(QFile::copy(languages + "Full.lng", folder + "Deutsch.lng"));
        QVERIFY(QFile::copy(languages + "NoTexts.lng", folder + "Plain.lng"));
        TForm1 form(folder, pagesAtOnce());
        finishStartUp(form);
        previewPage(form).evaluate("document.forms[0].elements['BODY0'].value = '0A0B0C'");
        const qsizetype templateLines = form.previewLines().size();

        const QString names[] = {"Deutsch", "Plain"};
        for (int i = 0; i < languageSwitches; ++i) {
            QAction* item = languageItem(form, names[i % 2]);
            QVERIFY(item);
            item->trigger();
            QCOMPARE(form.currentLangFile(), names[i % 2] + ".lng");
        }
        QCOMPARE(part<QMenu>(form, "language1")->actions().size(), 2);
        QCOMPARE(form.previewLines().size(), templateLines);
        QVERIFY(languageItem(form, "Plain")->isChecked());
        QCOMPARE(part<QLabel>(form, "RxLabel2")->text(), QString("Historie"));
        QCOMPARE(action(form, "N1").text(), QString("Pipette"));

        // Until Timer4 ticks, the rewritten page shows its template's colors,
        // so a switch or a close in that time must not take them for the
        // user's. Each switch here comes within the 700 ms of the one before,
        // and the window closes before the last tick.
        QCOMPARE(form.previewScheme().codes[0], QString("0A0B0C"));
        QVERIFY(form.FormClose());
        const QByteArray settings = readAll(settingsFileIn(folder));
        QVERIFY(settings.contains("LangFile=Plain.lng\r\n"));
        QVERIFY(settings.contains("BODY0=0A0B0C\r\n"));
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join('\n')));
    }
};

HUEVANE_WEB_TEST_MAIN(TestStress)
#include "test_stress.moc"
