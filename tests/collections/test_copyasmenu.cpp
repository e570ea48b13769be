#include "collections/CopyAsMenu.h"
#include "support/Error.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace huevane;

namespace {

const char* const itemNames[] = {"CopyAsHex1", "CopyAsRgb1", "CopyAsHsl1", "CopyAsOklch1"};

QStringList itemTexts(const QMenu& menu) {
    QStringList texts;
    for (const char* name : itemNames)
        texts << menu.findChild<QAction*>(QLatin1String(name))->text();
    return texts;
}

} // namespace

class TestCopyAsMenu : public QObject {
    Q_OBJECT

private slots:
    // The items show the texts of the color the menu takes as it opens, and
    // each puts its own text on the clipboard.
    void itemsShowAndCopyTheTexts() {
        QString code = "3366FF";
        CopyAsMenu menu(
            "Copy as", [&code] { return code; }, nullptr);
        emit menu.aboutToShow();
        QCOMPARE(itemTexts(menu), QStringList({"#3366ff", "rgb(51 102 255)", "hsl(225 100% 60%)",
                                               "oklch(0.5726 0.2338 265.28)"}));
        code = "#ffffff";
        emit menu.aboutToShow();
        QCOMPARE(itemTexts(menu).mid(0, 3),
                 QStringList({"#ffffff", "rgb(255 255 255)", "hsl(0 0% 100%)"}));
        for (const char* name : itemNames) {
            QGuiApplication::clipboard()->setText("before");
            QAction* item = menu.findChild<QAction*>(QLatin1String(name));
            QVERIFY(item->isEnabled());
            item->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(), item->text());
        }
    }

    // No color code, or a source that fails: the items are disabled, so no
    // earlier color can be copied by mistake.
    void withoutAColorTheItemsAreDisabled_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("fails");
        QTest::newRow("empty cell") << "" << false;
        QTest::newRow("palette name") << "Autumn" << false;
        QTest::newRow("half a code") << "33F" << false;
        QTest::newRow("page does not answer") << "" << true;
    }
    void withoutAColorTheItemsAreDisabled() {
        QFETCH(QString, code);
        QFETCH(bool, fails);
        QStringList reports;
        setErrorReporter([&reports](const QString& message) { reports << message; });
        QString current = "FF0000";
        bool failing = false;
        CopyAsMenu menu(
            "Copy as",
            [&] {
                if (failing)
                    throw Error("The page did not answer");
                return current;
            },
            nullptr);
        emit menu.aboutToShow();
        current = code;
        failing = fails;
        emit menu.aboutToShow();
        setErrorReporter({});
        for (const char* name : itemNames) {
            const QAction* item = menu.findChild<QAction*>(QLatin1String(name));
            QVERIFY(!item->isEnabled());
            QCOMPARE(item->text(), QString("-"));
        }
        QCOMPARE(reports, fails ? QStringList{"The page did not answer"} : QStringList());
    }
};

QTEST_MAIN(TestCopyAsMenu)
#include "test_copyasmenu.moc"
