/*
 * Paints a 16-pixel padlock, closed or open, onto a transparent pixmap, and packs both forms into
 * one two-state icon.
 */
#include "collections/LockGlyph.h"

#include <QPainter>
#include <QPainterPath>

namespace huevane {

namespace {
constexpr int glyphSize = 16;
} // namespace

QPixmap padlockPixmap(bool closed) {
    QPixmap pixmap(glyphSize, glyphSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A locked role stands out: dark ink and an amber body; a free one is gray.
    const QColor ink = closed ? QColor(40, 40, 40) : QColor(140, 140, 140);
    // An open lock raises its shackle 2.5 pixels and moves it 2.5 pixels right, so it looks swung
    // out of the body.
    const double lift = closed ? 0.0 : 2.5;
    const double shift = closed ? 0.0 : 2.5;
    QPainterPath shackle;
    shackle.moveTo(4.5 + shift, 8.0 - lift);
    shackle.lineTo(4.5 + shift, 5.0 - lift);
    shackle.arcTo(QRectF(4.5 + shift, 1.5 - lift, 7.0, 7.0), 180, -180);
    // When closed, the right leg ends at y 8, inside the body, which starts at 7.5. When open, it
    // ends at 6.0 minus the lift, which is 3.5, above the body.
    shackle.lineTo(11.5 + shift, closed ? 8.0 : 6.0 - lift);
    painter.setPen(QPen(ink, 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shackle);
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(closed ? QColor(230, 170, 40) : QColor(235, 235, 235));
    painter.drawRoundedRect(QRectF(2.5, 7.5, 11, 7.5), 1.5, 1.5);
    return pixmap;
}

QIcon lockGlyph() {
    QIcon icon;
    icon.addPixmap(padlockPixmap(false), QIcon::Normal, QIcon::Off);
    icon.addPixmap(padlockPixmap(true), QIcon::Normal, QIcon::On);
    return icon;
}

} // namespace huevane
