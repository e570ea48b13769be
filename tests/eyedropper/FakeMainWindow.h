#pragma once

#include "RecordedColorTarget.h"
#include "eyedropper/EyedropperCommand.h"

#include <QStringList>
#include <QWidget>

namespace huevane::test {

// The main window's side of the eyedropper command: a window and a sync timer
// besides what every color source records.
struct FakeMainWindow : RecordedColorTarget {
    QWidget window;
    bool syncTimerOn = true;

    FakeMainWindow() { history = QStringList{QStringLiteral("3366FF")}; }

    EyedropperCallbacks callbacks() {
        return {[this] {
                    log << "stop sync";
                    syncTimerOn = false;
                },
                [this] {
                    log << "start sync";
                    syncTimerOn = true;
                },
                [this](const QString& code) { setWheelColor(code); },
                [this](TColor color) { addToHistory(color); }};
    }
};

} // namespace huevane::test
