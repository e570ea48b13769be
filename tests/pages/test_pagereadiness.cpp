#include "pages/PageReadiness.h"
#include "support/Error.h"

#include <QTest>

using namespace huevane;

class TestPageReadiness : public QObject {
    Q_OBJECT

private slots:
    // Before the pages are shown a command is not run, and the caller learns
    // so; from then on each call runs it once.
    void commandsRunOnceThePagesAreShown() {
        PageReadiness pages;
        int runs = 0;
        const auto command = [&] { ++runs; };
        QVERIFY(!pages.shown());
        QVERIFY(!pages.run(command));
        QCOMPARE(runs, 0);

        pages.setShown();
        QVERIFY(pages.shown());
        QVERIFY(pages.run(command));
        QVERIFY(pages.run(command));
        QCOMPARE(runs, 2);
    }

    // A page call that fails reaches the window's guard, which reports it.
    void errorOfTheCommandGoesToTheCaller() {
        PageReadiness pages;
        pages.setShown();
        QVERIFY_THROWS_EXCEPTION(
            Error, pages.run([] { throw Error(QStringLiteral("The page did not answer")); }));
    }
};

QTEST_GUILESS_MAIN(TestPageReadiness)
#include "test_pagereadiness.moc"
