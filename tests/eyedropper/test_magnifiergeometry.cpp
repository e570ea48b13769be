/*
 * Checks the pure geometry helpers of the eyedropper with data-driven Qt tests: where the
 * magnifier's capture square lands around the pointer, which pixel of it is read, and where the
 * dialog moves to stay clear of the pointer. Each *_data slot lists rows that QTest feeds one at a
 * time to the slot of the same name, which fetches the columns and compares. The square tests also
 * check rules every row must keep: the square stays on the screen, and its top-left plus
 * middlePixel gives the pixel the magnifier reports.
 */
#include "eyedropper/MagnifierGeometry.h"

#include <QTest>

using namespace huevane;

namespace {
// Screen size used by square(); its last pixel is 1023, 767, so a 7-pixel square can start no
// further right than 1024 - 7 = 1017.
constexpr QSize screen{1024, 768};
}

class TestMagnifierGeometry : public QObject {
    Q_OBJECT
private slots:
    void square_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("side");
        QTest::addColumn<QRect>("square");
        QTest::addColumn<QPoint>("pixelRead");
        QTest::newRow("away from the edges")
            << QPoint(100, 50) << 7 << QRect(97, 47, 7, 7) << QPoint(100, 50);
        // With an even side of 16 the square is shifted by half the side: 100 - 8 = 92, and 92 + 8
        // brings the read back to the pointer's 100.
        QTest::newRow("even side reads the pointer's pixel")
            << QPoint(100, 50) << 16 << QRect(92, 42, 16, 16) << QPoint(100, 50);
        // The square is clamped onto the screen, so the pixel read follows the square off the
        // pointer: 2 - 3 = -1 becomes 0, and 0 + 3 gives x 3.
        QTest::newRow("near the left edge")
            << QPoint(2, 50) << 7 << QRect(0, 47, 7, 7) << QPoint(3, 50);
        QTest::newRow("top left corner") << QPoint(0, 0) << 7 << QRect(0, 0, 7, 7) << QPoint(3, 3);
        QTest::newRow("bottom right corner")
            << QPoint(1023, 767) << 7 << QRect(1017, 761, 7, 7) << QPoint(1020, 764);
        QTest::newRow("near the right edge")
            << QPoint(1022, 50) << 7 << QRect(1017, 47, 7, 7) << QPoint(1020, 50);
        QTest::newRow("even side at the bottom edge")
            << QPoint(500, 767) << 16 << QRect(492, 752, 16, 16) << QPoint(500, 760);
        QTest::newRow("smallest") << QPoint(10, 10) << 3 << QRect(9, 9, 3, 3) << QPoint(10, 10);
        // Side 65: x 0 - 32 is clamped to 0; y 767 - 32 = 735 would end at 800, past 768, so the
        // square starts at 768 - 65 = 703 and reads 703 + 32 = 735.
        QTest::newRow("largest in a corner")
            << QPoint(0, 767) << 65 << QRect(0, 703, 65, 65) << QPoint(32, 735);
    }
    void square() {
        QFETCH(QPoint, pointer);
        QFETCH(int, side);
        QFETCH(QRect, square);
        QFETCH(QPoint, pixelRead);
        const QRect found = magnifierSquare(pointer, QSize(side, side), screen);
        QCOMPARE(found, square);
        // Every row, clamped or not, must lie fully inside the screen.
        QVERIFY(QRect(QPoint(0, 0), screen).contains(found));
        // The pixel read is derived from the square rather than taken from the pointer: top-left
        // plus half the side.
        QCOMPARE(found.topLeft() + huevane::middlePixel(found.size()), pixelRead);
    }

    // A screen that does not start at 0, 0: a monitor left of and above the
    // primary one.
    void squareOnAnyScreen_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("square");
        const QRect leftAbove(-1024, -768, 1024, 768);
        QTest::newRow("inside") << leftAbove << QPoint(-500, -300) << QRect(-503, -303, 7, 7);
        QTest::newRow("its top left corner")
            << leftAbove << QPoint(-1024, -768) << QRect(-1024, -768, 7, 7);
        // -1 - 3 = -4 would end at 3, past this screen's right edge at 0, so the square starts at
        // 0 - 7 = -7.
        QTest::newRow("its bottom right corner")
            << leftAbove << QPoint(-1, -1) << QRect(-7, -7, 7, 7);
        // 1025 - 3 = 1022 lies off this screen, so the square is pushed onto its left edge at
        // 1024.
        QTest::newRow("second head's left edge")
            << QRect(1024, 0, 1024, 768) << QPoint(1025, 100) << QRect(1024, 97, 7, 7);
    }
    void squareOnAnyScreen() {
        QFETCH(QRect, screen);
        QFETCH(QPoint, pointer);
        QFETCH(QRect, square);
        QCOMPARE(magnifierSquare(pointer, QSize(7, 7), screen), square);
    }

    void placeAwayFromPointer_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("place");
        // A dialog of 130 x 210 at 450, 280 on a screen of 1024 x 768.
        QTest::newRow("far away: it stays") << QPoint(100, 100) << QPoint(450, 280);
        // The dialog plus its 40-pixel margin spans x 410 to 619, so 409 falls just outside and
        // 411 just inside.
        QTest::newRow("just outside the margin") << QPoint(409, 300) << QPoint(450, 280);
        // Moved to the far side, 40 pixels in from the right edge: 1024 - 130 - 40 = 854, with y
        // kept at 280.
        QTest::newRow("within the margin, left half: to the right")
            << QPoint(411, 300) << QPoint(1024 - 130 - 40, 280);
        QTest::newRow("below it, right half: to the left") << QPoint(560, 520) << QPoint(40, 280);
        QTest::newRow("on the dialog itself: it stays") << QPoint(500, 300) << QPoint(450, 280);
    }
    void placeAwayFromPointer() {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, place);
        const QRect dialog(450, 280, 130, 210);
        const QRect screen(0, 0, 1024, 768);
        const QPoint found = huevane::placeAwayFromPointer(pointer, dialog, screen, 40);
        QCOMPARE(found, place);
        const QRect moved(found, dialog.size());
        QVERIFY(screen.contains(moved));
        // Rule every row keeps: the pointer is either on the moved dialog or clear of its 40-pixel
        // margin.
        QVERIFY(moved.contains(pointer) || !moved.adjusted(-40, -40, 40, 40).contains(pointer));
    }

    void middlePixel_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("middle");
        QTest::newRow("odd") << QSize(7, 7) << QPoint(3, 3);
        QTest::newRow("even") << QSize(16, 16) << QPoint(8, 8);
        // Half a side rounds down: 7 gives 3 and 1 gives 0.
        QTest::newRow("one pixel") << QSize(1, 1) << QPoint(0, 0);
    }
    void middlePixel() {
        QFETCH(QSize, size);
        QFETCH(QPoint, middle);
        QCOMPARE(huevane::middlePixel(size), middle);
    }
};

QTEST_GUILESS_MAIN(TestMagnifierGeometry)
#include "test_magnifiergeometry.moc"
