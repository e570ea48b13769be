#include "scales/ScaleSwatch.h"

#include "accessibility/WcagContrast.h"
#include "color/QtColors.h"
#include "colorspace/HexCode.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

namespace huevane {

namespace {

// Black or white, whichever contrasts more with the color.
QColor textColorOn(Rgb8 rgb) {
    return toQColor(betterOfBlackAndWhite(rgb));
}

} // namespace

ScaleSwatch::ScaleSwatch(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setEnabled(false);
}

void ScaleSwatch::showStep(const QString& name, std::optional<Rgb8> color) {
    if (name == m_name && color == m_color)
        return;
    m_name = name;
    m_color = color;
    setEnabled(color.has_value());
    setText(color ? name + u'\n' + code() : name);
    setAccessibleName(color ? name + QStringLiteral(", ") + code() : name);
    update();
}

QString ScaleSwatch::code() const {
    return m_color ? hexCode(*m_color) : QString();
}

void ScaleSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect().adjusted(1, 1, -1, -1);
    if (!m_color) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.drawText(area, Qt::AlignCenter, m_name);
        return;
    }
    painter.fillRect(area, toQColor(*m_color));
    // A hairline edge keeps the lightest steps apart from the window.
    painter.setPen(isDown() ? palette().color(QPalette::Text) : palette().color(QPalette::Mid));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    const QColor ink = textColorOn(*m_color);
    painter.setPen(ink);
    QFont bold = font();
    bold.setBold(true);
    const QRect upper(area.left(), area.top() + 3, area.width(), area.height() / 2 - 3);
    const QRect lower(area.left(), area.center().y(), area.width(), area.height() / 2 - 3);
    painter.setFont(bold);
    painter.drawText(upper, Qt::AlignHCenter | Qt::AlignVCenter, m_name);
    painter.setFont(font());
    painter.drawText(lower, Qt::AlignHCenter | Qt::AlignVCenter, code());
    // The focus is drawn in the text's color, so it shows on any step.
    if (hasFocus()) {
        painter.setPen(QPen(ink, 1, Qt::DashLine));
        painter.drawRect(area.adjusted(2, 2, -3, -3));
    }
}

void ScaleSwatch::keyPressEvent(QKeyEvent* event) {
    // Enter presses the step as Space does: the window has no default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (isEnabled())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ScaleSwatch::contextMenuEvent(QContextMenuEvent* event) {
    if (!m_color)
        return;
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                  : mapToGlobal(rect().center());
    emit menuRequested(at);
}

} // namespace huevane
