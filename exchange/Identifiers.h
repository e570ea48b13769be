#pragma once

#include <QSet>
#include <QString>

namespace huevane {

// Makes names into identifiers of the style sheet formats: letters and digits
// kept (lower-cased, non-ASCII letters too), every other run of characters one
// "-", no "-" at either end; a name that gives nothing becomes the fallback, one
// that starts with a digit gets the fallback and "-" before it. Each result is
// unique among those the same instance gave: a repeat gets "-2", "-3"...
class IdentifierMaker {
public:
    // The characters a name keeps.
    enum class Kept {
        LettersAndDigits,      // letters and digits of any script, and "_"
        AsciiLettersAndDigits, // a-z, A-Z and 0-9 alone (Tailwind's class names)
    };

    explicit IdentifierMaker(QString fallback, Kept kept = Kept::LettersAndDigits)
        : m_fallback(std::move(fallback)), m_kept(kept) {}

    QString make(const QString& name) { return unique(identifierOf(name)); }
    // Reserves an identifier made elsewhere (e.g. a prefix and a name), made unique.
    QString unique(const QString& identifier);
    QString identifierOf(const QString& name) const;
    // The same for a name that only ever follows a prefix ("500" in
    // "--color-brand-500"): a leading digit is kept, and a name that gives
    // nothing gives the fallback.
    QString suffixOf(const QString& name) const;
    // The kept characters alone, lower-cased, other runs one "-": empty when
    // the name keeps nothing, with no fallback.
    QString wordsOf(const QString& name) const;

private:
    QString m_fallback;
    Kept m_kept;
    QSet<QString> m_taken;
};

} // namespace huevane
