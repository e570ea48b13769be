#include "pages/PageBridge.h"

#include "pages/InputScan.h"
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

QStringList getWheelScheme(Browser& browser) {
    QStringList codes;
    for (const QVariant& item : browser.evaluate(wheelSchemeScript()).toList()) {
        const QString text = item.toString().trimmed();
        const QStringView digits = withoutHashSign(text);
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

QString pageDecorationScript(const QString& markup, const QString& styleSheet) {
    return QStringLiteral("(function (id, markup, css) {"
                          "  var old = document.getElementById(id);"
                          "  if (old) old.parentNode.removeChild(old);"
                          "  if (!markup && !css) return true;"
                          "  var root = document.body || document.documentElement;"
                          "  if (!root) return false;"
                          "  var box = document.createElement('div');"
                          "  box.id = id;"
                          "  box.setAttribute('aria-hidden', 'true');"
                          "  box.style.cssText = 'position:absolute;left:0;top:0;width:0;height:0;"
                          "overflow:hidden;pointer-events:none';"
                          "  box.innerHTML = markup;"
                          "  var style = document.createElement('style');"
                          "  style.textContent = css;"
                          "  box.appendChild(style);"
                          "  root.appendChild(box);"
                          "  return true;"
                          "})(%1, %2, %3)")
        .arg(scriptString(QLatin1String(decorationElementId)), scriptString(markup),
             scriptString(styleSheet));
}

void setPageDecoration(Browser& browser, const QString& markup, const QString& styleSheet) {
    browser.setDecoration(pageDecorationScript(markup, styleSheet));
    // Without a decoration the pages written later need no script at all.
    if (markup.isEmpty() && styleSheet.isEmpty())
        browser.setDecoration(QString());
}

} // namespace huevane
