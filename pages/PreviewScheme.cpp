#include "pages/PreviewScheme.h"

#include "support/HexCode.h"

#include <QColor>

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
    const QString code = scheme.codes[0].trimmed();
    if (const auto bytes = hexCodeBytes(withoutHashSign(code)))
        return QColor((*bytes)[0], (*bytes)[1], (*bytes)[2]);
    return QColor(QLatin1Char('#') + QLatin1String(previewRoles[0].defaultCode));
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
