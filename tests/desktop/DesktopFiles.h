// What the desktop tests share: the files a first start leaves, a program
// folder of the built program, the way into the wheel page's code box, the
// settings file's bounds and the screen's free area. HUEVANE_PROGRAM names the
// built program.
#pragma once

#include "DesktopSession.h"

#include <QFile>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace desktopsession {

inline const QByteArray firstRunSettings =
    "[Form1]\r\nLeft=284\r\nTop=111\r\nWidth=728\r\nHeight=742\r\n"
    "[Panel1]\r\nHeight=396\r\n[Panel6]\r\nWidth=116\r\n[Panel4]\r\nWidth=356\r\n"
    "[DefColors]\r\nBODY0=FFD940\r\nHEADER0=000000\r\n"
    "TABLEHEADER0=E54C00\r\nTABLELINK0=FFBE82\r\nTABLEBODY0=FFFFFF\r\n"
    "TABLEHEADERTEXT0=FFFFFF\r\nLINKTEXT0=B33300\r\n"
    "TABLEBODYCAPTION0=B33300\r\nTABLEBODYTEXT0=000000\r\n"
    "[SaveDialog1]\r\nFileName=\r\n[Str]\r\nLangFile=\r\n"
    "[Accessibility]\r\nContrastStrip=1\r\nVisionMode=normal\r\n";
inline const QByteArray historyAfterStart = "\t3366FF\t\r\n";
inline const QByteArray emptyPalettes = QByteArray(10, '\t') + "\r\n";

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program folder with the program and, if given, a settings file.
inline QString programFolder(QTemporaryDir& dir, const QByteArray& settings = {}) {
    const QString folder = dir.path();
    QFile::copy(HUEVANE_PROGRAM, folder + "/huevane");
    if (!settings.isEmpty())
        writeAll(folder + "/huevane.ini", settings);
    return folder;
}

// Puts the keyboard focus into the color wheel page's code box, its text
// selected, as a user does: a click on the page, then Tab past the three
// channel boxes and "Set RGB".
inline void focusCodeBox(const Desktop& desktop, const QString& window) {
    const QProcessEnvironment env = desktop.environment();
    // A point of the page's "Current Color" strip, right of the left column.
    run("xdotool", {"mousemove", "--window", window, "150", "40", "click", "1"}, env);
    QThread::msleep(300);
    for (int i = 0; i < 5; ++i)
        run("xdotool", {"key", "--window", window, "Tab"}, env);
    run("xdotool", {"key", "--window", window, "ctrl+a"}, env);
}

// The settings file's lines of the window's outer bounds.
inline QByteArray boundsLines(const QRect& r) {
    return QStringLiteral("[Form1]\r\nLeft=%1\r\nTop=%2\r\nWidth=%3\r\nHeight=%4\r\n")
        .arg(r.left())
        .arg(r.top())
        .arg(r.width())
        .arg(r.height())
        .toLatin1();
}

// The bounds the settings file keeps.
inline QRect storedBounds(const QString& path) {
    const QString text = QString::fromLatin1(readAll(path));
    auto value = [&](const char* key) {
        const QRegularExpression line(QStringLiteral("\\n%1=(-?\\d+)\\r").arg(key));
        return line.match("\n" + text.section("[Panel1]", 0, 0)).captured(1).toInt();
    };
    return QRect(value("Left"), value("Top"), value("Width"), value("Height"));
}

// The screen's free area as the window manager tells it; empty when it
// tells none.
inline QRect workArea(const Desktop& desktop) {
    const QStringList area =
        run("xprop", {"-root", "_NET_WORKAREA"}, desktop.environment()).section('=', 1).split(',');
    if (area.size() < 4)
        return {};
    return QRect(area[0].trimmed().toInt(), area[1].trimmed().toInt(), area[2].trimmed().toInt(),
                 area[3].trimmed().toInt());
}

} // namespace desktopsession
