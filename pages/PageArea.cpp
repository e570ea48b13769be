#include "pages/PageArea.h"

#include <QPalette>
#include <QStackedLayout>

namespace huevane {

PageArea::PageArea(const QColor& background, QWidget* parent)
    : QWidget(parent), m_layout(new QStackedLayout(this)), m_cover(new QWidget(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setStackingMode(QStackedLayout::StackAll);
    m_cover->setObjectName(QStringLiteral("PageCover"));
    m_cover->setAutoFillBackground(true);
    m_layout->addWidget(m_cover);
    setBackground(background);
}

void PageArea::setBackground(const QColor& color) {
    QPalette palette = m_cover->palette();
    palette.setColor(QPalette::Window, color);
    m_cover->setPalette(palette);
}

QColor PageArea::background() const {
    return m_cover->palette().color(QPalette::Window);
}

void PageArea::putPage(QWidget* control) {
    m_layout->addWidget(control);
    // With every widget of the stack shown, the current one is on top.
    m_layout->setCurrentWidget(m_cover);
}

void PageArea::uncover() {
    if (m_layout->count() > 1)
        m_layout->setCurrentIndex(1);
    m_cover->hide();
}

bool PageArea::covered() const {
    return !m_cover->isHidden();
}

} // namespace huevane
