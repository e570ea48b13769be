#include "pages/PreviewScheme.h"

namespace huevane {

namespace {
QStringList roleNames() {
    QStringList names;
    for (const PreviewRole& role : previewRoles)
        names << QString::fromLatin1(role.name);
    return names;
}
} // namespace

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
