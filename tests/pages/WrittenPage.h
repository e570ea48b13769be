#pragma once

#include "pages/PageBridge.h"
#include "pages/WebEngineBrowser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QtMath>

namespace huevane::test {

// A template written into a shown, offscreen browser the way the program
// writes it, with the page's alerts recorded instead of shown.
class WrittenPage {
public:
    explicit WrittenPage(const QStringList& lines) {
        browser.resize(640, 560);
        browser.show();
        browser.setAlertHandler([this](const QString& message) { alerts << message; });
        WriteTemplateToWeb(browser, lines);
        exposed = QTest::qWaitForWindowExposed(&browser);
    }

    QVariant eval(const QString& script) { return browser.evaluate(script); }
    QString text(const QString& script) { return eval(script).toString(); }

    // Clicks with the mouse at the point of the view that the script gives as [x, y].
    bool clickAt(const QString& pointScript) {
        const QVariantList point = eval(pointScript).toList();
        QWidget* viewport = browser.focusProxy();
        if (point.size() != 2 || !viewport)
            return false;
        QTest::mouseClick(viewport, Qt::LeftButton, {},
                          QPoint(qFloor(point[0].toDouble()), qFloor(point[1].toDouble())));
        return true;
    }

    // The same click done inside the page, finished when this returns.
    bool clickNowAt(const QString& pointScript) { return eval(clickScript(pointScript)).toBool(); }

    // Script that clicks the point inside the page: the click goes to the
    // innermost element there and bubbles outwards through every click handler.
    // Its value is false when no element is there.
    static QString clickScript(const QString& pointScript) {
        return QStringLiteral("(function (p) {"
                              "  var e = document.elementFromPoint(p[0], p[1]);"
                              "  if (!e) return false;"
                              "  e.dispatchEvent(new MouseEvent('click', {bubbles: true,"
                              "    cancelable: true, view: window, clientX: p[0], clientY: p[1]}));"
                              "  return true;"
                              "})(%1)")
            .arg(pointScript);
    }

    WebEngineBrowser browser;
    QStringList alerts;
    bool exposed = false;
};

// A text as a script string literal.
inline QString scriptLiteral(const QString& text) {
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// "rgb(51, 102, 255)", as the engine reports a color, to the code "3366FF".
inline QString colorCode(const QString& cssColor) {
    static const QRegularExpression rgb(QStringLiteral("^rgba?\\((\\d+), (\\d+), (\\d+)"));
    const auto match = rgb.match(cssColor);
    if (!match.hasMatch())
        return QStringLiteral("not a color: ") + cssColor;
    QString code;
    for (int channel = 1; channel <= 3; ++channel)
        code += QStringLiteral("%1").arg(match.captured(channel).toInt(), 2, 16, QLatin1Char('0'));
    return code.toUpper();
}

} // namespace huevane::test
