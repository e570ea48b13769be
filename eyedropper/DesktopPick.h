#pragma once

#include "colorspace/ColorValues.h"

namespace huevane {

class DesktopColorPicker;
class TOKBottomDlg;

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
