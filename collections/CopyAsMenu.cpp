#include "collections/CopyAsMenu.h"

#include "colorspace/CssText.h"
#include "support/ErrorReport.h"

#include <QClipboard>
#include <QGuiApplication>

namespace huevane {

CopyAsMenu::CopyAsMenu(const QString& title, CodeSource code, QWidget* parent)
    : QMenu(title, parent), m_code(std::move(code)) {
    for (const char* name : {"CopyAsHex1", "CopyAsRgb1", "CopyAsHsl1", "CopyAsOklch1"}) {
        QAction* item = addAction(QString());
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this,
                [item] { QGuiApplication::clipboard()->setText(item->text()); });
        m_items << item;
    }
    // A page that does not answer is reported; the items stay disabled.
    connect(this, &QMenu::aboutToShow, this, guarded([this] { takeColor(); }));
    showColor(std::nullopt);
}

void CopyAsMenu::takeColor() {
    showColor(std::nullopt);
    if (const std::optional<Rgb8> rgb = rgbFromHex(m_code().trimmed()))
        showColor(*rgb);
}

void CopyAsMenu::showColor(std::optional<Rgb8> rgb) {
    const QStringList texts =
        rgb ? cssTexts(*rgb) : QStringList(m_items.size(), QStringLiteral("-"));
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        m_items[i]->setText(texts[i]);
        m_items[i]->setEnabled(rgb.has_value());
    }
}

} // namespace huevane
