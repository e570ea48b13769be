#include "support/CoalescedSaver.h"
#include "support/Error.h"

#include <QSignalSpy>
#include <QTest>

using namespace huevane;

namespace {

constexpr int shortDelayMs = 20;

// Two files whose writes are counted; the first fails while `failFirst` holds.
struct CountedFiles {
    int writes[2] = {0, 0};
    bool failFirst = false;

    std::vector<CoalescedSaver::Writer> writers() {
        return {[this] {
                    if (failFirst)
                        throw Error(QStringLiteral("Unable to write to first"));
                    ++writes[0];
                },
                [this] { ++writes[1]; }};
    }
};

} // namespace

class TestCoalescedSaver : public QObject {
    Q_OBJECT
private slots:
    void aBurstOfMarksIsWrittenOnce() {
        CountedFiles files;
        CoalescedSaver saver(files.writers(), shortDelayMs);
        saver.start();
        for (int i = 0; i < 5; ++i)
            saver.mark(0);
        QVERIFY(saver.pending());
        QTRY_VERIFY(!saver.pending());
        QCOMPARE(files.writes[0], 1);
        QCOMPARE(files.writes[1], 0);
    }

    void onlyTheMarkedFilesAreWritten_data() {
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<int>("firstWrites");
        QTest::addColumn<int>("secondWrites");
        QTest::newRow("none") << QList<int>{} << 0 << 0;
        QTest::newRow("second") << QList<int>{1, 1} << 0 << 1;
        QTest::newRow("both") << QList<int>{1, 0, 1} << 1 << 1;
        QTest::newRow("out of range") << QList<int>{-1, 2} << 0 << 0;
    }
    void onlyTheMarkedFilesAreWritten() {
        QFETCH(QList<int>, marks);
        QFETCH(int, firstWrites);
        QFETCH(int, secondWrites);
        CountedFiles files;
        CoalescedSaver saver(files.writers(), shortDelayMs);
        saver.start();
        for (int which : marks)
            saver.mark(which);
        // Nothing marked: no timer runs at all.
        QCOMPARE(saver.pending(), firstWrites + secondWrites > 0);
        saver.writeMarked();
        QCOMPARE(files.writes[0], firstWrites);
        QCOMPARE(files.writes[1], secondWrites);
        // A round leaves nothing marked: the next writes nothing.
        saver.writeMarked();
        QCOMPARE(files.writes[0], firstWrites);
        QCOMPARE(files.writes[1], secondWrites);
    }

    void marksCountOnlyWhileStarted() {
        CountedFiles files;
        CoalescedSaver saver(files.writers(), shortDelayMs);
        saver.mark(0);
        QVERIFY(!saver.pending());
        saver.start();
        saver.mark(0);
        saver.stop();
        QVERIFY(!saver.pending());
        saver.writeMarked();
        QCOMPARE(files.writes[0], 0);
    }

    void aRoundWaitsUntilReady() {
        CountedFiles files;
        CoalescedSaver saver(files.writers(), shortDelayMs);
        bool ready = false;
        int asked = 0;
        saver.setReadyCheck([&] {
            ++asked;
            return ready;
        });
        saver.start();
        saver.mark(1);
        QTRY_VERIFY(asked >= 2);
        QCOMPARE(files.writes[1], 0);
        QVERIFY(saver.pending());
        ready = true;
        QTRY_COMPARE(files.writes[1], 1);
        QVERIFY(!saver.pending());
    }

    void aFailureIsReportedOnceAndTriedAgainAfterTheNextChange() {
        CountedFiles files;
        files.failFirst = true;
        CoalescedSaver saver(files.writers(), shortDelayMs);
        QSignalSpy failed(&saver, &CoalescedSaver::failed);
        QSignalSpy recovered(&saver, &CoalescedSaver::recovered);
        saver.start();
        saver.mark(0);
        saver.mark(1);
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("Unable to write to first"));
        QCOMPARE(files.writes[1], 1);
        QVERIFY(saver.failing());
        // The failed file is not retried on its own: no timer runs.
        QVERIFY(!saver.pending());
        // A change of the other file retries it; it fails again, silently.
        saver.mark(1);
        QTRY_VERIFY(!saver.pending());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(files.writes[1], 2);
        // Once it can be written, the next change writes it and clears the failure.
        files.failFirst = false;
        saver.mark(1);
        QTRY_COMPARE(recovered.size(), 1);
        QCOMPARE(files.writes[0], 1);
        QVERIFY(!saver.failing());
    }
};

QTEST_GUILESS_MAIN(TestCoalescedSaver)
#include "test_coalescedsaver.moc"
