#include "collections/RoleLockHeader.h"

#include "collections/LockGlyph.h"
#include "scheme/RoleLockSet.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace huevane {

namespace {
constexpr int glyphSide = 14;
} // namespace

RoleLockHeader::RoleLockHeader(RoleLockSet& locks, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_locks(locks) {
    setObjectName(QStringLiteral("RoleLockHeader"));
    setSectionsClickable(false);
    setHighlightSections(false);
    connect(&m_locks, &RoleLockSet::changed, viewport(), qOverload<>(&QWidget::update));
}

int RoleLockHeader::roleOfColumn(int column) {
    return roleOfPaletteColumn(column);
}

// A line of titles, when the grid has them, above the padlocks.
QSize RoleLockHeader::sizeHint() const {
    return {QHeaderView::sizeHint().width(), titleHeight() + preferredHeight};
}

int RoleLockHeader::titleHeight() const {
    if (!model() || model()->headerData(0, orientation()).toString().isEmpty())
        return 0;
    return fontMetrics().height() + 2;
}

void RoleLockHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    painter->fillRect(rect, palette().color(QPalette::Button));
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    const int titles = titleHeight();
    if (titles > 0) {
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->setFont(font());
        const QRect line(rect.left(), rect.top() + 1, rect.width(), titles);
        const QString title = model()->headerData(logicalIndex, orientation()).toString();
        painter->drawText(line, Qt::AlignCenter,
                          fontMetrics().elidedText(title, Qt::ElideRight, line.width()));
    }
    const int role = roleOfColumn(logicalIndex);
    if (role >= 0) {
        const QRect lockArea = rect.adjusted(0, titles, 0, 0);
        const int side = std::min({glyphSide, lockArea.width(), lockArea.height()});
        const QRect glyph(lockArea.center().x() - side / 2, lockArea.center().y() - side / 2, side,
                          side);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(glyph, padlockPixmap(m_locks.isLocked(role)));
    }
    painter->restore();
}

void RoleLockHeader::toggleAt(const QPoint& pos) {
    const int role = roleOfColumn(logicalIndexAt(pos));
    if (role >= 0)
        m_locks.toggle(role);
}

// The header's own handling would select the column or size it: a press only
// toggles the lock under it.
void RoleLockHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        toggleAt(event->position().toPoint());
    event->accept();
}

// The second press of a double click toggles again, as a second click does.
void RoleLockHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void RoleLockHeader::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void RoleLockHeader::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

bool RoleLockHeader::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = lockTip(logicalIndexAt(help->pos()));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

} // namespace huevane
