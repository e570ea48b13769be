#pragma once

#include "colorspace/ColorValues.h"

#include <QColor>
#include <QObject>

namespace huevane {

// A color picker of the desktop around the program, asked where the program
// cannot read the screen itself (Wayland, or a screen that refuses its pixels).
// Every request ends with exactly one of the signals, never within pick().
class DesktopColorPicker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts a request.
    virtual void pick() = 0;
    // The user gave up: ends the request with cancelled().
    virtual void cancel() = 0;

signals:
    void picked(const QColor& color);
    void cancelled();
    // Nothing answered: no picker on the desktop, an error, or no answer in time.
    void unanswered();
};

} // namespace huevane
