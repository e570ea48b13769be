// The main window as a new user first sees it, in English and in Russian: what
// the design's sizes hold at the first start and at the least size, captions
// that are not cut, and a name for every control that a screen reader says.
#include "FakePages.h"
#include "TestFiles.h"
#include "WindowParts.h"
#include "app/DesignSizes.h"
#include "app/SettingsFile.h"
#include "app/Unit1.h"
#include "collections/History.h"
#include "color/GammaPanel.h"
#include "color/GammaSpectrum.h"
#include "exchange/PaletteModel.h"
#include "scheme/PreviewRoles.h"

#include <QAbstractButton>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace huevane;
using namespace huevane::test;

namespace {

const QString sampleLanguages = QStringLiteral(HUEVANE_FIXTURES "/../../languages/");

// A program folder with the sample language file and a settings file naming it.
void prepareFolder(const QString& folder, const QString& language, const QByteArray& more = {}) {
    if (!language.isEmpty())
        QVERIFY(QFile::copy(sampleLanguages + language, folder + language));
    writeAll(settingsFileIn(folder), more + "[Str]\r\nLangFile=" + language.toUtf8() + "\r\n");
}

// Twenty history rows, more than the history shows at once: its scroll bar shows.
void writeLongHistory(const QString& folder, int first, int step) {
    QByteArray history;
    for (int i = 0; i < 20; ++i)
        history += QStringLiteral("\t%1\t\r\n")
                       .arg(first + i * step, 6, 16, QChar('0'))
                       .toUpper()
                       .toLatin1();
    writeAll(folder + "huevane_history.ini", history);
}

// A control's rectangle in the window's client area.
QRect placeInWindow(TForm1& form, const QWidget* widget) {
    return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
}

// The widest code the history can show: six of the widest hexadecimal digit.
QString widestCode(const QFontMetrics& metrics) {
    QChar widest = u'0';
    for (QChar digit : QStringLiteral("0123456789ABCDEF"))
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
            widest = digit;
    return QString(6, widest);
}

} // namespace

class TestFirstSight : public QObject {
    Q_OBJECT

    // What the design promises in any window at least as large as the least
    // size: whole controls, whole captions, a whole history code.
    static void checkControlsWhole(TForm1& form) {
        const QRect client(QPoint(0, 0), form.size());
        for (const char* name : {"RxLabel1", "RxLabel2", "SpeedButton1", "SpeedButton2",
                                 "JvGammaPanel1", "EmbeddedWB1", "EmbeddedWB2"}) {
            const QWidget* control = part<QWidget>(form, name);
            QVERIFY2(client.contains(placeInWindow(form, control)), name);
            // No panel cuts it: it lies wholly inside every widget that holds it.
            for (const QWidget* holder = control->parentWidget(); holder != &form;
                 holder = holder->parentWidget())
                QVERIFY2(
                    QRect(QPoint(0, 0), holder->size())
                        .contains(QRect(control->mapTo(holder, QPoint(0, 0)), control->size())),
                    qPrintable(QString("%1 in %2").arg(name, holder->objectName())));
        }
        for (const char* name : {"RxLabel1", "RxLabel2"}) {
            const auto* label = part<QLabel>(form, name);
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        QVERIFY(placeInWindow(form, part<QWidget>(form, "RxLabel1")).right() <
                placeInWindow(form, part<QWidget>(form, "SpeedButton1")).left());
        for (const auto& [name, least] : {std::pair{"EmbeddedWB1", design::wheelEntryColumn},
                                          std::pair{"EmbeddedWB2", design::previewLeast}}) {
            const QSize page = part<QWidget>(form, name)->size();
            QVERIFY2(
                page.expandedTo(least) == page,
                qPrintable(QString("%1 %2x%3").arg(name).arg(page.width()).arg(page.height())));
        }

        // The history's code column lies wholly in view beside the scroll bar
        // that a long history shows, and the widest code fits it.
        ColorGrid& history = historyGrid(form);
        QVERIFY(history.verticalScrollBar()->isVisible());
        QVERIFY(history.columnViewportPosition(HistoryList::codeColumn) +
                    history.columnWidth(HistoryList::codeColumn) <=
                history.viewport()->width());
        history.setCellText(HistoryList::codeColumn, 0, widestCode(history.fontMetrics()));
        QVERIFY(history.textFits(HistoryList::codeColumn, 0));
        // Every color of a palette lies in view, also beside a scroll bar.
        ColorGrid& palette = paletteGrid(form);
        const int lastColumn = 9;
        QVERIFY(palette.columnViewportPosition(lastColumn) + palette.columnWidth(lastColumn) <=
                palette.width() - 2 * palette.frameWidth() -
                    palette.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    }

private slots:
    void firstStartShowsWhatTheDesignHolds_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("historyCaption");
        QTest::addColumn<QString>("paletteCaption");
        QTest::newRow("built in") << ""
                                  << "History"
                                  << "Palette";
        QTest::newRow("English") << "English.lng"
                                 << "History"
                                 << "Palette";
        QTest::newRow("Russian") << "Russian.lng"
                                 << "История"
                                 << "Палитра";
    }
    void firstStartShowsWhatTheDesignHolds() {
        QFETCH(QString, language);
        QFETCH(QString, historyCaption);
        QFETCH(QString, paletteCaption);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        prepareFolder(folder, language);
        // A long history: its scroll bar shows.
        writeLongHistory(folder, 0x102030, 0x20406);
        TForm1 form(folder, fakePages());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.outerBounds(), design::windowBounds);
        QCOMPARE(part<QLabel>(form, "RxLabel2")->text(), historyCaption);
        QCOMPARE(part<QLabel>(form, "RxLabel1")->text(), paletteCaption);

        // The upper band has the height it was given; the history shows at
        // least five whole rows under the gamma panel.
        QCOMPARE(part<QWidget>(form, "Panel1")->height(), design::upperBandHeight);
        QCOMPARE(part<QWidget>(form, "EmbeddedWB1")->height(), design::upperBandHeight);
        ColorGrid& grid = historyGrid(form);
        QVERIFY(grid.viewport()->height() >= 5 * grid.defaultRowHeight());
        // The palette strip and at least one palette row show.
        const QWidget* strip = part<QWidget>(form, "Panel7");
        QCOMPARE(strip->height(), design::paletteTitleHeight);
        QVERIFY(paletteGrid(form).viewport()->height() >= paletteGrid(form).defaultRowHeight());
        checkControlsWhole(form);
    }

    // The palette grid's header row names the role of each column in short,
    // and each short name fits its column whole.
    void paletteHeaderNamesTheRolesInShort_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles"); // of the name column and columns 1..9
        QTest::newRow("built in") << "" << QStringList{"Name",  "Page", "Head", "Nav",  "Body",
                                                       "Title", "HdTx", "Link", "Capt", "Text"};
        QTest::newRow("English") << "English.lng"
                                 << QStringList{"Name",  "Page", "Head", "Nav",  "Body",
                                                "Title", "HdTx", "Link", "Capt", "Text"};
        QTest::newRow("Russian") << "Russian.lng" << QStringList{"Имя", "Фон", "Шап", "Мен", "Тбл",
                                                                 "Заг", "Т.ш", "Ссл", "Пдз", "Тек"};
    }
    void paletteHeaderNamesTheRolesInShort() {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        prepareFolder(folder, language);
        TForm1 form(folder, fakePages());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        ColorGrid& grid = paletteGrid(form);
        const QHeaderView* header = grid.horizontalHeader();
        QVERIFY(header->isVisible());
        QVERIFY(header->height() > 0);
        const int margin =
            2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        QStringList shown;
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QString title = grid.model()->headerData(column, Qt::Horizontal).toString();
            shown << title;
            QVERIFY2(header->fontMetrics().horizontalAdvance(title) + margin <=
                         grid.columnWidth(column),
                     qPrintable(title));
        }
        QCOMPARE(shown, titles);
        // The body background's column is titled as its role is, and its
        // tooltip tells the role whole.
        const int bodyColumn = previewRoles[roleIndex(u"BODY0")].paletteColumn;
        QCOMPARE(grid.model()->headerData(bodyColumn, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 grid.cellToolTip(bodyColumn, 0));
        // At least one palette row shows under the header.
        QVERIFY(grid.viewport()->height() >= grid.defaultRowHeight());
    }

    // The first start on the tests' 1280 x 1024 screen: the color wheel page
    // has its whole width and the preview page its whole height, with the
    // support banner shown as well, and room left for a window manager's frame.
    void firstStartShowsBothPagesWhole() {
        QTemporaryDir dir;
        TForm1 form(dir.path() + "/", fakePages());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.outerBounds().size(), design::roomyWindowSize);
        const QWidget* wheel = part<QWidget>(form, "EmbeddedWB1");
        const QWidget* preview = part<QWidget>(form, "EmbeddedWB2");
        QVERIFY(wheel->width() - design::frameAllowance.width() >= design::wheelPageWholeWidth);
        QVERIFY(wheel->height() >= design::upperBandHeight);
        part<QWidget>(form, "Panel5")->show();
        QTRY_VERIFY(part<QWidget>(form, "Panel5")->isVisible());
        QTRY_VERIFY(preview->height() < design::roomyWindowSize.height() / 2);
        QVERIFY2(preview->height() - design::frameAllowance.height() >=
                     design::previewPageWholeHeight,
                 qPrintable(QString::number(preview->height())));
        QVERIFY(preview->width() >= design::roomyWindowSize.width() -
                                        design::frameAllowance.width() - design::paletteAreaWidth -
                                        design::splitterWidth);
    }

    void storedSmallerSizeOpensAtTheLeast() {
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        prepareFolder(folder, "Russian.lng",
                      "[Form1]\r\nLeft=10\r\nTop=10\r\nWidth=120\r\nHeight=90\r\n"
                      "[Panel1]\r\nHeight=40\r\n[Panel6]\r\nWidth=20\r\n[Panel4]\r\nWidth=30\r\n");
        writeLongHistory(folder, 0x405060, 0x30201);
        TForm1 form(folder, fakePages());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QSize least = form.minimumSizeHint();
        QCOMPARE(form.size(), least);
        // The least size is smaller than the first start's.
        QVERIFY(least.width() < design::windowBounds.width());
        QVERIFY(least.height() < design::windowBounds.height());
        QVERIFY(historyGrid(form).viewport()->height() >= historyGrid(form).defaultRowHeight());
        QVERIFY(paletteGrid(form).viewport()->height() >= paletteGrid(form).defaultRowHeight());
        checkControlsWhole(form);
        // Nothing makes the window smaller.
        form.resize(50, 50);
        QCOMPARE(form.size(), least);
    }

    void controlsHaveNamesAndPicturesHaveTips_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("eyedropper");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("firstRole");
        QTest::newRow("built in") << ""
                                  << "Eyedropper: pick a color from the screen"
                                  << "Background Color"
                                  << "Page background";
        QTest::newRow("Russian") << "Russian.lng"
                                 << "Пипетка: взять цвет с экрана"
                                 << "Цвет фона"
                                 << "Фон страницы";
    }
    void controlsHaveNamesAndPicturesHaveTips() {
        QFETCH(QString, language);
        QFETCH(QString, eyedropper);
        QFETCH(QString, background);
        QFETCH(QString, firstRole);
        QTemporaryDir dir;
        const QString folder = dir.path() + "/";
        prepareFolder(folder, language);
        TForm1 form(folder, fakePages());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        auto* button = part<QToolButton>(form, "SpeedButton1");
        QCOMPARE(button->toolTip(), eyedropper);
        QCOMPARE(button->accessibleName(), eyedropper);
        QVERIFY(!part<QToolButton>(form, "SpeedButton2")->toolTip().isEmpty());
        QCOMPARE(part<GammaPanel>(form, "JvGammaPanel1")
                     ->toolTipAt(gammalayout::backgroundSwatch.bottomRight()),
                 background);
        QCOMPARE(historyGrid(form).accessibleName(), part<QLabel>(form, "RxLabel2")->text());
        QCOMPARE(paletteGrid(form).accessibleName(), part<QLabel>(form, "RxLabel1")->text());

        // Every color column of the palette grid names its role; a name that
        // does not fit shows whole in its tooltip.
        ColorGrid& palette = paletteGrid(form);
        QCOMPARE(palette.cellToolTip(1, 0), firstRole);
        palette.setCellText(1, 0, "FFD940");
        QCOMPARE(palette.cellToolTip(1, 0), firstRole + ": FFD940");
        QStringList roles;
        for (int column = 1; column < 10; ++column)
            roles << palette.cellToolTip(column, 0).section(':', 0, 0);
        QCOMPARE(QSet<QString>(roles.begin(), roles.end()).size(), 9);
        // Exports name the role colors as the tooltips do, in the same language.
        const NamedPalette exported =
            paletteFromScheme(PreviewScheme::defaults(), QStringLiteral("Preview"));
        QCOMPARE(exported.colors.size(), 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(exported.colors[i].name, roles[i]);
        const QString longName = "A palette whose name is longer than its column";
        palette.setCellText(0, 0, longName);
        QVERIFY(!palette.textFits(0, 0));
        QVERIFY(palette.cellToolTip(0, 0).endsWith(longName));

        // Every button, label and grid has a name to say, and no object name
        // stands in for one.
        QStringList objectNames;
        for (const QObject* object : form.findChildren<QObject*>())
            objectNames << object->objectName();
        QList<QWidget*> controls;
        for (QWidget* w : form.findChildren<QWidget*>())
            if (w->isVisible() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                                   qobject_cast<ColorGrid*>(w)))
                controls << w;
        QVERIFY(controls.size() >= 10);
        for (const QWidget* control : controls) {
            QString name = control->accessibleName();
            if (name.isEmpty()) {
                if (const auto* label = qobject_cast<const QLabel*>(control))
                    name = label->text();
                else if (const auto* b = qobject_cast<const QAbstractButton*>(control))
                    name = b->text();
            }
            QVERIFY2(!name.isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!objectNames.contains(name), qPrintable(name));
        }
    }
};

QTEST_MAIN(TestFirstSight)
#include "test_firstsight.moc"
