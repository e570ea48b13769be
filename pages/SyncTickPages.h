#pragma once

#include "pages/Browser.h"
#include "pages/PreviewScheme.h"

#include <QString>

namespace huevane {

// What the half-second sync tick asks of the two pages, without asking a page
// for what it cannot have changed. The wheel's "hex" changes only through a
// call into the wheel page or user input reaching its control, and the
// preview's "CLR" only through the program. At rest the tick so costs no page
// round trip, and the preview draws no frame for a value it already holds.
class SyncTickPages {
public:
    // The wheel's color code. It is read from the page while the page may have
    // changed since the last read, and once more after that, since the effect
    // of input can reach the page a moment after the input itself.
    QString wheelColor(Browser& wheel);

    // Puts the code into the preview's "CLR" unless the preview holds it from
    // the last write, with nothing done to the preview since.
    void putPickColor(Browser& preview, const QString& code);

    // The preview's role colors (roles the page lacks keep the template's), read
    // on the wheel's terms: while the preview may have changed since the last
    // read, and once more after that, since a click colors its role a moment
    // after the click itself. Calls of this object do not count as changes.
    const PreviewScheme& previewColors(Browser& preview);

private:
    // Notes a change of the preview that did not come from this object.
    void notePreviewActivity(const Browser& preview);

    static constexpr quint64 never = ~quint64(0);
    quint64 m_wheelActivityRead = never;
    bool m_wheelSettled = false;
    QString m_wheelCode;
    quint64 m_previewActivitySeen = never; // after this object's last call
    bool m_pickColorStale = true;
    bool m_previewColorsStale = true;
    bool m_previewColorsSettled = false;
    QString m_previewCode;
    PreviewScheme m_previewColors = PreviewScheme::defaults();
};

} // namespace huevane
