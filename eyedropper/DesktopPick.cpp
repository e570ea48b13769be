#include "eyedropper/DesktopPick.h"

#include "color/QtColors.h"
#include "desktop/DesktopColorPicker.h"
#include "eyedropper/PipetkaForm.h"

#include <optional>

namespace huevane {

DesktopPick pickOnDesktop(TOKBottomDlg& dialog, DesktopColorPicker& picker) {
    std::optional<DesktopPick> answer;
    const auto answered = [&](DesktopPick pick) {
        if (answer)
            return;
        answer = pick;
        if (dialog.isVisible())
            dialog.accept();
    };
    // The connections end with this call.
    QObject scope;
    QObject::connect(&picker, &DesktopColorPicker::picked, &scope, [&](const QColor& color) {
        answered({DesktopPick::Picked, fromQColor(color)});
    });
    QObject::connect(&picker, &DesktopColorPicker::cancelled, &scope,
                     [&] { answered({DesktopPick::Cancelled}); });
    QObject::connect(&picker, &DesktopColorPicker::unanswered, &scope,
                     [&] { answered({DesktopPick::Unanswered}); });

    dialog.setWaitingForDesktop(true);
    picker.pick();
    if (!answer)
        dialog.exec();
    // The dialog closed while the request ran: the user gave up.
    if (!answer)
        picker.cancel();
    dialog.setWaitingForDesktop(false);
    return answer.value_or(DesktopPick{DesktopPick::Cancelled});
}

} // namespace huevane
