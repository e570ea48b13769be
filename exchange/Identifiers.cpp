#include "exchange/Identifiers.h"

namespace huevane {

namespace {

// The kept characters of a name, lower-cased, every other run one "-" between them.
QString keptCharacters(const QString& name) {
    QString result;
    bool pendingDash = false;
    for (QChar c : name) {
        const bool ascii = c.unicode() < 0x80;
        const bool kept = ascii ? ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                                   (c >= u'0' && c <= u'9') || c == u'_')
                                : c.isLetterOrNumber();
        if (!kept) {
            pendingDash = !result.isEmpty();
            continue;
        }
        if (pendingDash)
            result += u'-';
        pendingDash = false;
        result += c.toLower();
    }
    return result;
}

} // namespace

QString IdentifierMaker::identifierOf(const QString& name) const {
    const QString result = keptCharacters(name);
    if (result.isEmpty())
        return m_fallback;
    if (result[0].isDigit())
        return m_fallback + u'-' + result;
    return result;
}

QString IdentifierMaker::suffixOf(const QString& name) const {
    const QString result = keptCharacters(name);
    return result.isEmpty() ? m_fallback : result;
}

QString IdentifierMaker::unique(const QString& identifier) {
    QString result = identifier;
    for (int n = 2; m_taken.contains(result); ++n)
        result = identifier + u'-' + QString::number(n);
    m_taken.insert(result);
    return result;
}

} // namespace huevane
