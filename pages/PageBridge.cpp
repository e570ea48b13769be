#include "pages/PageBridge.h"

#include "support/Error.h"
#include "support/HexCode.h"

#include <QVariantList>

namespace huevane {

namespace {
constexpr auto setHexCaption = "SET HEX";
}

QString templateText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void WriteTemplateToWeb(Browser& browser, const QStringList& lines) {
    browser.navigate(QStringLiteral("about:blank"));
    browser.write(templateText(lines));
}

void RewriteTemplateToWeb(Browser& browser, const QStringList& lines) {
    browser.refresh();
    browser.write(templateText(lines));
}

void rewritePreviewKeepingColors(Browser& browser, const QStringList& lines,
                                 PreviewScheme& scheme) {
    GetColorsFromWeb2(browser, scheme);
    RewriteTemplateToWeb(browser, lines);
    SetColorsToWeb2(browser, scheme);
}

QString GetWheelColor(Browser& browser) {
    return browser.firstInputValue(QStringLiteral("hex"));
}

void SetWheelColor(Browser& browser, const QString& text) {
    browser.setInputsAndClick(QStringLiteral("hex"), text, QLatin1String(setHexCaption));
}

QString wheelSchemeScript() {
    return QStringLiteral("(function () {"
                          "  var texts = [], n = document.all.length;"
                          "  for (var i = 0; i < n; i++) {"
                          "    var e = document.all[i];"
                          "    if (e && e.className === 'hex') texts.push(String(e.textContent));"
                          "  }"
                          "  return texts;"
                          "})()");
}

QStringList GetWheelScheme(Browser& browser) {
    QStringList codes;
    for (const QVariant& item : browser.evaluate(wheelSchemeScript()).toList()) {
        const QString text = item.toString().trimmed();
        const QStringView digits = text.startsWith(u'#') ? QStringView(text).mid(1) : text;
        if (hexCodeBytes(digits))
            codes << digits.toString().toUpper();
    }
    if (codes.isEmpty())
        throw Error(QStringLiteral("The color wheel page shows no color scheme"));
    return codes;
}

void SetPreviewPickColor(Browser& browser, const QString& text) {
    browser.setInputsAndClick(QStringLiteral("CLR"), text, QLatin1String(setHexCaption));
}

} // namespace huevane
