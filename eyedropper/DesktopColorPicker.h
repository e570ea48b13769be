#pragma once

#include "colorspace/ColorValues.h"

#include <QColor>
#include <QObject>

namespace huevane {

class TOKBottomDlg;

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

// How a request to the desktop's picker ended.
struct DesktopPick {
    enum Outcome { Picked, Cancelled, Unanswered };
    Outcome outcome = Cancelled;
    TColor color = clBlack;
};

// Asks the desktop's picker, with the eyedropper dialog shown while it runs:
// closing the dialog (Esc, its close button) cancels the request.
DesktopPick pickOnDesktop(TOKBottomDlg& dialog, DesktopColorPicker& picker);

} // namespace huevane
