#include "pages/PreviewScheme.h"

#include <QRegularExpression>

namespace huevane {

const std::array<PreviewRole, roleCount> previewRoles = {{
    {"BODY0", "FFD940", 1},
    {"HEADER0", "000000", 5},
    {"TABLEHEADER0", "E54C00", 2},
    {"TABLELINK0", "FFBE82", 3},
    {"TABLEBODY0", "FFFFFF", 4},
    {"TABLEHEADERTEXT0", "FFFFFF", 6},
    {"LINKTEXT0", "B33300", 7},
    {"TABLEBODYCAPTION0", "B33300", 8},
    {"TABLEBODYTEXT0", "000000", 9},
}};

PreviewScheme PreviewScheme::defaults() {
    PreviewScheme scheme;
    for (int i = 0; i < roleCount; ++i)
        scheme.codes[i] = QString::fromLatin1(previewRoles[i].defaultCode);
    return scheme;
}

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
