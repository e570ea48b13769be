#pragma once

#include "pages/Browser.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace huevane {

// The color wheel's boxes that take a pasted color whole.
QStringList colorPasteInputs();

// What a paste into one of the color wheel's boxes puts in when the pasted text
// is a color: a code with "#", blanks around it, or an rgb(), hsl() or oklch()
// text, as "Copy as" gives them. The code box ("hex") takes the six digits of
// the color code; a channel box ("r", "g" or "b") puts the three numbers into
// the three boxes. Nothing for any other text or box: it is pasted as typed,
// under the page's own rules.
std::optional<QList<InputValue>> pastedColorInputs(const QString& inputName, const QString& text);

} // namespace huevane
