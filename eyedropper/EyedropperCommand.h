#pragma once

#include "colorspace/ColorValues.h"

#include <QString>
#include <functional>

class QWidget;

namespace huevane {

class TOKBottomDlg;

// What the eyedropper command needs of the main window.
struct EyedropperCallbacks {
    std::function<void()> StopSyncTimer;
    std::function<void()> StartSyncTimer;
    std::function<void(const QString& code)> SetWheelColor;
    std::function<void(TColor color)> AddToHistory;
};

// What the eyedropper command reports when neither the screen nor the
// desktop's color picker gives a color.
extern const QString noColorPickerMessage;

// The eyedropper command: hides the main window while the dialog is open, then
// makes the picked color current and brings the main window back to the front.
// An error in a later step ends the command there, with the main window visible.
// Where the screen cannot be read and the dialog has a desktop picker, that
// picker is asked instead of the magnifier: its color goes the same way, a
// cancel changes nothing, and no answer at all ends in noColorPickerMessage
// once the main window is back and the sync timer runs.
void N1Click(TOKBottomDlg& OKBottomDlg, QWidget& Form1, const EyedropperCallbacks& callbacks);

} // namespace huevane
