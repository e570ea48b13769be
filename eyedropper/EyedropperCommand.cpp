#include "eyedropper/EyedropperCommand.h"

#include "desktop/DesktopPlatform.h"
#include "eyedropper/DesktopPick.h"
#include "eyedropper/PipetkaForm.h"
#include "eyedropper/PipetkaFrame.h"
#include "support/Error.h"

#include <QWidget>
#include <optional>

namespace huevane {

const QString noColorPickerMessage =
    QStringLiteral("The screen cannot be read, and no desktop color picker answered");

void N1Click(TOKBottomDlg& OKBottomDlg, QWidget& Form1, const EyedropperCallbacks& callbacks) {
    callbacks.StopSyncTimer();
    Form1.hide();
    std::optional<TColor> picked;
    bool unanswered = false;
    DesktopColorPicker* desktop = OKBottomDlg.desktopPicker();
    if (desktop &&
        (!desktopPlatform().screenOpenToClients() || !OKBottomDlg.Frame21->screenReadable())) {
        const DesktopPick answer = pickOnDesktop(OKBottomDlg, *desktop);
        if (answer.outcome == DesktopPick::Picked)
            picked = answer.color;
        unanswered = answer.outcome == DesktopPick::Unanswered;
    } else {
        OKBottomDlg.exec(); // every closing delivers a color: the result is not used
        picked = OKBottomDlg.pickedColor();
    }
    Form1.show();
    if (picked) {
        callbacks.AddToHistory(*picked);
        callbacks.SetWheelColor(ColorToCode(*picked));
    }
    callbacks.StartSyncTimer();
    // Takes the focus back from another program that the user clicked to end the pick.
    if (Form1.isVisible() && Form1.isEnabled()) {
        Form1.raise();
        Form1.activateWindow();
    }
    if (unanswered)
        throw Error(noColorPickerMessage);
}

} // namespace huevane
