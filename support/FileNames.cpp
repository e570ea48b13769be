#include "support/FileNames.h"

namespace huevane {

namespace {
QString cutAtNul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}
} // namespace

QString ChangeFileExtension(const QString& name, const QString& extension) {
    QString prepared = cutAtNul(extension);
    // Only blanks are trimmed, as the profile routines of the file format do.
    while (prepared.startsWith(QLatin1Char(' ')))
        prepared.remove(0, 1);
    while (prepared.endsWith(QLatin1Char(' ')))
        prepared.chop(1);
    while (prepared.startsWith(QLatin1Char('.')))
        prepared.remove(0, 1);

    const QString base = cutAtNul(name);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        return base.left(dot + 1) + prepared;
    return base + QLatin1Char('.') + prepared;
}

} // namespace huevane
