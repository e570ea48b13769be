// Picks a color from a real X screen: run under Xvfb with the xcb platform,
// also at QT_SCALE_FACTOR=2 and on two monitors side by side (on_two_heads).
#include "desktop/DesktopPlatform.h"
#include "eyedropper/EyedropperCommand.h"
#include "eyedropper/PipetkaForm.h"
#include "eyedropper/PipetkaFrame.h"
#include "eyedropper/PixelImage.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <xcb/xcb.h>

using namespace huevane;

namespace {

constexpr char rootColor[] = "#2A7FD4";

// Fills the whole screen with a color: the root window through xsetroot, or a
// full-screen window where xsetroot is missing.
std::unique_ptr<QWidget> fillScreen(const QColor& color) {
    if (QProcess::execute(QStringLiteral("xsetroot"), {QStringLiteral("-solid"), color.name()}) ==
        0)
        return nullptr;
    auto cover = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    cover->setStyleSheet(QStringLiteral("background: %1").arg(color.name()));
    cover->setGeometry(QGuiApplication::primaryScreen()->geometry());
    cover->show();
    return cover;
}

// Gives the keyboard focus to the desktop, as a click on it does: the program
// stops being the active application.
void focusTheDesktop() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_POINTER_ROOT,
                        XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    xcb_flush(x11->connection());
}

xcb_connection_t* x11() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t rootWindow() {
    return xcb_setup_roots_iterator(xcb_get_setup(x11())).data->root;
}

// Puts the pointer on a pixel of the X screen, counted in the server's pixels.
void warpPointer(QPoint physical) {
    xcb_warp_pointer(x11(), XCB_NONE, rootWindow(), 0, 0, 0, 0, qint16(physical.x()),
                     qint16(physical.y()));
    xcb_flush(x11());
}

// Tiles the root window with a pattern of one row: a set bit takes the first
// color, a clear one the second (xsetroot -bitmap, which wants two rows at
// least and the values on lines of their own).
bool tileRoot(const QList<bool>& row, const QColor& set, const QColor& clear) {
    QByteArray bytes((row.size() + 7) / 8, 0);
    for (int i = 0; i < row.size(); ++i)
        if (row[i])
            bytes[i / 8] = char(bytes[i / 8] | (1 << (i % 8)));
    bytes += bytes;
    QStringList values;
    for (char byte : bytes)
        values << QStringLiteral("0x%1").arg(uint(quint8(byte)), 2, 16, QLatin1Char('0'));
    QTemporaryFile bitmap;
    if (!bitmap.open())
        return false;
    bitmap.write(QStringLiteral("#define row_width %1\n#define row_height 2\n"
                                "static unsigned char row_bits[] = {\n%2 };\n")
                     .arg(row.size())
                     .arg(values.join(", "))
                     .toLatin1());
    bitmap.flush();
    return QProcess::execute(QStringLiteral("xsetroot"), {"-bitmap", bitmap.fileName(), "-fg",
                                                          set.name(), "-bg", clear.name()}) == 0;
}

// What one opening of the eyedropper gave: the dialog's caption at Esc, the
// wheel's code and the magnified picture.
struct Pick {
    QString caption;
    QString wheelCode;
    QImage magnified;
    QPoint pointer; // where the pointer was left, in physical pixels
};

// Opens the eyedropper with the pointer on a pixel of the X screen and, once
// the magnifier has read, presses the keys given (Esc unless told otherwise).
Pick pickAt(QPoint physical, const QList<QPair<Qt::Key, Qt::KeyboardModifiers>>& keys = {
                                 {Qt::Key_Escape, Qt::NoModifier}}) {
    QWidget mainWindow;
    mainWindow.setGeometry(10, 10, 200, 100);
    mainWindow.show();
    if (!QTest::qWaitForWindowExposed(&mainWindow))
        return {};
    TOKBottomDlg dialog;
    warpPointer(physical);
    Pick pick;
    QTimer pressEscWhenCaptionChanges;
    QObject::connect(&pressEscWhenCaptionChanges, &QTimer::timeout, &dialog, [&] {
        if (dialog.isVisible() && dialog.windowTitle() != QStringLiteral("Пипетка")) {
            pick.caption = dialog.windowTitle();
            pick.magnified = dialog.Frame21->Image1->image();
            pressEscWhenCaptionChanges.stop();
            for (const auto& [key, modifiers] : keys) {
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClick(focused ? focused : &dialog, key, modifiers);
            }
        }
    });
    pressEscWhenCaptionChanges.start(20);
    N1Click(dialog, mainWindow,
            {[] {}, [] {}, [&](const QString& code) { pick.wheelCode = code; }, [](TColor) {}});
    const ScreenAccess x11 = desktopPlatform().screenAccess();
    pick.pointer = x11.pointerPosition();
    return pick;
}

constexpr char stripeA[] = "#1E5AC8";
constexpr char stripeB[] = "#C8A01E";

QString code(const char* color) {
    return QString::fromLatin1(color).mid(1).toUpper();
}

} // namespace

class XvfbEyedropper : public QObject {
    Q_OBJECT
private slots:
    void escPicksTheColorUnderThePointer() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X screen (run under xvfb-run with -platform xcb)");
        const auto cover = fillScreen(QColor(rootColor));

        QWidget mainWindow;
        mainWindow.setGeometry(10, 10, 200, 100);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        TOKBottomDlg dialog;
        // Far from the dialog, which opens in the middle of the screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.width() * 3 / 4, screen.height() * 3 / 4);

        QString caption;
        QTimer pressEscWhenCaptionChanges;
        connect(&pressEscWhenCaptionChanges, &QTimer::timeout, &dialog, [&] {
            if (dialog.isVisible() && dialog.windowTitle() != QStringLiteral("Пипетка")) {
                caption = dialog.windowTitle();
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClick(focused ? focused : &dialog, Qt::Key_Escape);
            }
        });
        pressEscWhenCaptionChanges.start(20);

        QString wheelCode;
        QStringList history;
        bool syncTimerOn = true;
        N1Click(dialog, mainWindow,
                {[&] { syncTimerOn = false; }, [&] { syncTimerOn = true; },
                 [&](const QString& code) { wheelCode = code; },
                 [&](TColor color) { history.prepend(ColorToCode(color)); }});
        pressEscWhenCaptionChanges.stop();

        const QString expected = QString::fromLatin1(rootColor).mid(1).toUpper();
        QCOMPARE(caption, " #" + expected);
        QCOMPARE(wheelCode, expected);
        QCOMPARE(history.first(), expected);
        QVERIFY(syncTimerOn);
        QVERIFY(mainWindow.isVisible());
        QVERIFY(!dialog.isVisible());
    }

    void turningToTheDesktopClosesTheDialog() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X screen (run under xvfb-run with -platform xcb)");
        const auto cover = fillScreen(QColor(rootColor));
        QWidget mainWindow;
        mainWindow.setGeometry(10, 10, 200, 100);
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        TOKBottomDlg dialog;
        QCursor::setPos(20, QGuiApplication::primaryScreen()->geometry().height() - 20);

        QElapsedTimer sinceDesktopFocused;
        QTimer turnAwayWhenCaptionChanges;
        connect(&turnAwayWhenCaptionChanges, &QTimer::timeout, &dialog, [&] {
            if (!sinceDesktopFocused.isValid() &&
                dialog.windowTitle() != QStringLiteral("Пипетка")) {
                focusTheDesktop();
                sinceDesktopFocused.start();
            }
        });
        turnAwayWhenCaptionChanges.start(20);
        QString wheelCode;
        N1Click(dialog, mainWindow,
                {[] {}, [] {}, [&](const QString& code) { wheelCode = code; }, [](TColor) {}});
        const qint64 closedAfter = sinceDesktopFocused.elapsed();
        qInfo("closed %lld ms after the desktop took the focus", closedAfter);
        QVERIFY(sinceDesktopFocused.isValid());
        QVERIFY(closedAfter < 1000);
        QCOMPARE(wheelCode, QString::fromLatin1(rootColor).mid(1).toUpper());
    }

    // Stripes one physical pixel wide: only the pixel under the pointer's hot
    // spot gives the right color, whatever the scale of the program's windows,
    // and each magnified cell is one physical pixel.
    void stripesGiveThePixelUnderThePointer_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("even column") << QPoint(900, 700) << code(stripeA);
        QTest::newRow("odd column") << QPoint(901, 700) << code(stripeB);
        QTest::newRow("odd column, odd row") << QPoint(803, 651) << code(stripeB);
    }
    void stripesGiveThePixelUnderThePointer() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X screen (run under xvfb-run with -platform xcb)");
        QFETCH(QPoint, pointer);
        QFETCH(QString, expected);
        QVERIFY(tileRoot({true, false}, QColor(stripeA), QColor(stripeB)));
        qInfo("device pixel ratio %.1f", qApp->devicePixelRatio());
        const Pick pick = pickAt(pointer);
        QCOMPARE(pick.wheelCode, expected);
        QCOMPARE(pick.caption, " #" + expected);
        QVERIFY(pick.magnified.width() >= 3);
        for (int x = 1; x < pick.magnified.width(); ++x)
            QVERIFY2(pick.magnified.pixel(x, 0) != pick.magnified.pixel(x - 1, 0),
                     qPrintable(QStringLiteral("cells %1 and %2 alike").arg(x - 1).arg(x)));
    }

    // One odd pixel in sixteen: the arrow keys walk the pointer onto it pixel
    // by pixel and Enter picks it, at any scale.
    void arrowsAndEnterLandOnOneOddPixel() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X screen (run under xvfb-run with -platform xcb)");
        QList<bool> row(16, true);
        row[11] = false;
        QVERIFY(tileRoot(row, QColor(stripeA), QColor(stripeB)));
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        // 900 is column 4 of the pattern: ten right, three left, one down and up.
        const Pick pick = pickAt(QPoint(900, 700), {{Qt::Key_Right, Qt::ShiftModifier},
                                                    {Qt::Key_Left, none},
                                                    {Qt::Key_Left, none},
                                                    {Qt::Key_Left, none},
                                                    {Qt::Key_Down, none},
                                                    {Qt::Key_Up, none},
                                                    {Qt::Key_Return, none}});
        QCOMPARE(pick.pointer, QPoint(907, 700));
        QCOMPARE(pick.wheelCode, code(stripeB));
    }

    // Two monitors side by side (run by on_two_heads): each head gives its
    // own color, the second one too.
    void eachHeadGivesItsColor_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first head") << QPoint(200, 600) << code(stripeA);
        QTest::newRow("second head") << QPoint(1024 + 300, 300) << code("#C81E5A");
        QTest::newRow("second head's right edge") << QPoint(2047, 400) << code("#C81E5A");
    }
    void eachHeadGivesItsColor() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X screen (run under xvfb-run with -platform xcb)");
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x11())).data;
        if (screen->width_in_pixels < 2048)
            QSKIP("needs two monitors side by side (run by on_two_heads)");
        QFETCH(QPoint, pointer);
        QFETCH(QString, expected);
        QList<bool> heads(2048, false);
        for (int x = 0; x < 1024; ++x)
            heads[x] = true;
        QVERIFY(tileRoot(heads, QColor(stripeA), QColor("#C81E5A")));
        const Pick pick = pickAt(pointer);
        QCOMPARE(pick.wheelCode, expected);
    }
};

QTEST_MAIN(XvfbEyedropper)
#include "xvfb_eyedropper.moc"
