#include "support/StrMan.h"

namespace huevane {

const TStringManager StrMan;

QString TStringManager::TextBeforeLast(const QString& separator, const QString& text) const {
    if (separator.isEmpty() || separator.size() > text.size())
        return text;
    const qsizetype at = text.lastIndexOf(separator);
    return at < 0 ? text : text.left(at);
}

QString TStringManager::RemoveChars(const QString& text, const QString& charSet) const {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        if (!charSet.contains(c))
            result += c;
    return result;
}

QString dialogTitleOf(QString caption) {
    caption.remove(u'&');
    while (caption.endsWith(u'.') || caption.endsWith(u'\x2026'))
        caption.chop(1);
    return caption;
}

} // namespace huevane
