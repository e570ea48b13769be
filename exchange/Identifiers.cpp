#include "exchange/Identifiers.h"

namespace huevane {

namespace {

bool isAsciiLetterOrDigit(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isKept(QChar c, IdentifierMaker::Kept kept) {
    if (kept == IdentifierMaker::Kept::AsciiLettersAndDigits)
        return isAsciiLetterOrDigit(c);
    return c.unicode() < 0x80 ? isAsciiLetterOrDigit(c) || c == u'_' : c.isLetterOrNumber();
}

// The kept characters of a name, lower-cased, every other run one "-" between them.
QString keptCharacters(const QString& name, IdentifierMaker::Kept kept) {
    QString result;
    bool pendingDash = false;
    for (QChar c : name) {
        if (!isKept(c, kept)) {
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
    const QString result = keptCharacters(name, m_kept);
    if (result.isEmpty())
        return m_fallback;
    if (result[0].isDigit())
        return m_fallback + u'-' + result;
    return result;
}

QString IdentifierMaker::suffixOf(const QString& name) const {
    const QString result = keptCharacters(name, m_kept);
    return result.isEmpty() ? m_fallback : result;
}

QString IdentifierMaker::wordsOf(const QString& name) const {
    return keptCharacters(name, m_kept);
}

QString IdentifierMaker::unique(const QString& identifier) {
    QString result = identifier;
    for (int n = 2; m_taken.contains(result); ++n)
        result = identifier + u'-' + QString::number(n);
    m_taken.insert(result);
    return result;
}

} // namespace huevane
