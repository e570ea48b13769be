#include "pages/PreviewScheme.h"

#include <QColor>
#include <QRegularExpression>

namespace huevane {

namespace {
QStringList roleNames() {
    QStringList names;
    for (const PreviewRole& role : previewRoles)
        names << QString::fromLatin1(role.name);
    return names;
}
} // namespace

QColor previewBackground(const PreviewScheme& scheme) {
    static const QRegularExpression code(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = code.match(scheme.codes[0].trimmed());
    const QString shown =
        match.hasMatch() ? match.captured(1) : QLatin1String(previewRoles[0].defaultCode);
    return QColor(QLatin1Char('#') + shown);
}

void GetColorsFromWeb2(Browser& browser, PreviewScheme& scheme) {
    const QStringList values = browser.roleInputValues(roleNames());
    for (int i = 0; i < roleCount; ++i)
        if (!values[i].isNull())
            scheme.codes[i] = values[i];
}

void SetColorsToWeb2(Browser& browser, const PreviewScheme& scheme) {
    browser.setRoleInputs(roleNames(), QStringList(scheme.codes.begin(), scheme.codes.end()));
    browser.navigate(QStringLiteral("javascript:Setcolorsfromform();"));
}

} // namespace huevane
