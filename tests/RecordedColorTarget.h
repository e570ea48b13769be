#pragma once

#include "colorspace/ColorValues.h"
#include "support/Error.h"

#include <QStringList>

namespace huevane::test {

// What a color source does to the main window, recorded: the wheel's code, the
// history (newest first) and a log of the calls in their order.
struct RecordedColorTarget {
    QString wheelCode = QStringLiteral("3366FF");
    QStringList history;
    QStringList log;
    int failSetWheelColor = 0; // how many of the next SetWheelColor calls fail

    void setWheelColor(const QString& code) {
        log << "set " + code;
        if (failSetWheelColor > 0) {
            --failSetWheelColor;
            throw Error(QStringLiteral("page gone"));
        }
        wheelCode = code;
    }

    void addToHistory(TColor color) {
        const QString code = ColorToCode(color);
        log << "add " + code;
        if (!history.contains(code))
            history.prepend(code);
    }
};

} // namespace huevane::test
