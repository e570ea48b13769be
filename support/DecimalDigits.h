#pragma once

#include <QStringView>

namespace huevane {

// Whether the text is a whole number written in ASCII digits "0".."9" alone;
// an empty text is none.
inline bool isAsciiNumber(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace huevane
