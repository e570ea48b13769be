// The program's files and the screen's free area, as the desktop tests read
// and write them.
#pragma once

#include "DesktopSession.h"

#include <QFile>
#include <QRect>
#include <QRegularExpression>
#include <QTest>

namespace desktopsession {

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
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
