// The program folder of a desktop test and the files the program leaves in
// it, and the way a user reaches the color wheel's code box.
#pragma once

#include "DesktopSession.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace desktopsession {

#ifndef HUEVANE_PROGRAM
#error "HUEVANE_PROGRAM names the program file the tests start"
#endif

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

} // namespace desktopsession
