#include "pages/InputScan.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace huevane {

namespace {

// The walk shared by every scan: `visit(input)` runs for each input element.
// `sourceValue(input)` is the value the page source gave the input.
QString scanScript(const QString& setup, const QString& visit, const QString& result) {
    return QStringLiteral("(function () {"
                          "  function sourceValue(e) {"
                          "    return ('huevaneSourceValue' in e) ? e.huevaneSourceValue"
                          "                                       : e.defaultValue; }"
                          "  %1"
                          "  var n = document.all.length;"
                          "  for (var i = 0; i < n; i++) {"
                          "    var e = document.all[i];"
                          "    if (!e || !(e instanceof HTMLInputElement)) continue;"
                          "    %2"
                          "  }"
                          "  return %3;"
                          "})()")
        .arg(setup, visit, result);
}

QString scriptArray(const QStringList& texts) {
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

} // namespace

QString scriptString(const QString& text) {
    const QString array = scriptArray({text});
    // Drop the brackets of the one-element array; U+2028 and U+2029 end a line
    // in older script parsers, so they are escaped as well.
    QString literal = array.mid(1, array.size() - 2);
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

QString readFirstInput(Browser& browser, const QString& name) {
    const QString script =
        scanScript(QStringLiteral("var name = %1, found = '';").arg(scriptString(name)),
                   QStringLiteral("if (e.name === name) { found = String(e.value); break; }"),
                   QStringLiteral("found"));
    return browser.evaluate(script).toString();
}

void setInputsAndClick(Browser& browser, const QString& name, const QString& value,
                       const QString& clickSourceValue) {
    const QString script = scanScript(
        QStringLiteral("var name = %1, value = %2, button = %3;")
            .arg(scriptString(name), scriptString(value), scriptString(clickSourceValue)),
        QStringLiteral("if (e.name === name) e.value = value;"
                       "if (String(sourceValue(e)).toUpperCase() === button) e.click();"),
        QStringLiteral("true"));
    browser.evaluate(script);
}

QStringList readRoleInputs(Browser& browser, const QStringList& roleNames) {
    const QString script = scanScript(
        QStringLiteral("var roles = %1, values = roles.map(function () { return null; });")
            .arg(scriptArray(roleNames)),
        QStringLiteral("var r = roles.indexOf(String(e.name).toUpperCase());"
                       "if (r >= 0) values[r] = String(e.value);"),
        QStringLiteral("values"));
    const QVariantList values = browser.evaluate(script).toList();
    QStringList result;
    for (int i = 0; i < roleNames.size(); ++i)
        result << (i < values.size() && !values[i].isNull() ? values[i].toString() : QString());
    return result;
}

void writeRoleInputs(Browser& browser, const QStringList& roleNames, const QStringList& values) {
    const QString script =
        scanScript(QStringLiteral("var roles = %1, values = %2;")
                       .arg(scriptArray(roleNames), scriptArray(values)),
                   QStringLiteral("var r = roles.indexOf(String(e.name).toUpperCase());"
                                  "if (r >= 0) e.value = values[r];"),
                   QStringLiteral("true"));
    browser.evaluate(script);
}

QString recordSourceValuesScript() {
    return QStringLiteral("(function () {"
                          "  var inputs = document.getElementsByTagName('input');"
                          "  for (var i = 0; i < inputs.length; i++)"
                          "    if (!('huevaneSourceValue' in inputs[i]))"
                          "      inputs[i].huevaneSourceValue = inputs[i].defaultValue;"
                          "  return true;"
                          "})()");
}

} // namespace huevane
