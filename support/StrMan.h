#pragma once

#include <QString>

namespace huevane {

// Text routines used on menu captions, file names and language texts.
class TStringManager {
public:
    // The part of text before the last occurrence of separator; the whole text
    // when it does not occur (an empty separator never occurs).
    QString TextBeforeLast(const QString& separator, const QString& text) const;

    // The text without any character of the set, the others in their order.
    QString RemoveChars(const QString& text, const QString& charSet) const;
};

// The program-wide instance.
extern const TStringManager StrMan;

// A dialog's title from the caption of the menu item or button that opens it:
// without accelerator marks and trailing dots or ellipses ("&Export..." gives
// "Export", "Generate scheme\u2026" gives "Generate scheme").
QString dialogTitleOf(QString caption);

} // namespace huevane
