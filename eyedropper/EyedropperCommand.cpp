#include "eyedropper/EyedropperCommand.h"

#include "eyedropper/PipetkaForm.h"

#include <QWidget>

namespace huevane {

void N1Click(TOKBottomDlg& OKBottomDlg, QWidget& Form1, const EyedropperCallbacks& callbacks) {
    callbacks.StopSyncTimer();
    Form1.hide();
    OKBottomDlg.exec(); // every closing delivers a color: the result is not used
    Form1.show();
    const TColor picked = OKBottomDlg.pickedColor();
    callbacks.AddToHistory(picked);
    callbacks.SetWheelColor(ColorToCode(picked));
    callbacks.StartSyncTimer();
    // Takes the focus back from another program that the user clicked to end the pick.
    if (Form1.isVisible() && Form1.isEnabled()) {
        Form1.raise();
        Form1.activateWindow();
    }
}

} // namespace huevane
