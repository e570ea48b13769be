#include "app/ButtonGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <array>

namespace huevane {

namespace {
constexpr int glyphSize = 16;

QPixmap emptyGlyph() {
    QPixmap pixmap(glyphSize, glyphSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QIcon eyedropperGlyph() {
    QPixmap pixmap = emptyGlyph();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pipette lying from the lower left to the upper right: bulb, glass
    // tube and a drop at its tip.
    painter.setPen(QPen(QColor(40, 40, 40), 1.2));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawEllipse(QRectF(10.5, 1.5, 4.5, 4.5));
    painter.setBrush(QColor(200, 225, 245));
    QPainterPath tube;
    tube.moveTo(11, 4);
    tube.lineTo(12.5, 5.5);
    tube.lineTo(4.5, 13.5);
    tube.lineTo(2.5, 13.5);
    tube.lineTo(2.5, 11.5);
    tube.closeSubpath();
    painter.drawPath(tube);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 100, 220));
    painter.drawEllipse(QRectF(0.5, 13.0, 3.0, 3.0));
    return QIcon(pixmap);
}

QIcon colorGridGlyph() {
    QPixmap pixmap = emptyGlyph();
    QPainter painter(&pixmap);
    // Nine colored squares in a three-by-three grid.
    const std::array<QColor, 9> colors = {
        QColor(230, 40, 40),  QColor(250, 160, 30),  QColor(250, 230, 40),
        QColor(60, 180, 60),  QColor(40, 170, 200),  QColor(50, 80, 220),
        QColor(140, 60, 200), QColor(240, 240, 240), QColor(30, 30, 30),
    };
    painter.setPen(QColor(90, 90, 90));
    for (int i = 0; i < 9; ++i) {
        painter.setBrush(colors[static_cast<std::size_t>(i)]);
        painter.drawRect(1 + (i % 3) * 5, 1 + (i / 3) * 5, 4, 4);
    }
    return QIcon(pixmap);
}

QIcon scalesGlyph() {
    QPixmap pixmap = emptyGlyph();
    QPainter painter(&pixmap);
    // Five steps of one blue, lightest on the left.
    const std::array<QColor, 5> steps = {QColor(205, 222, 255), QColor(140, 175, 255),
                                         QColor(60, 110, 250), QColor(35, 70, 180),
                                         QColor(20, 35, 90)};
    painter.setPen(QColor(90, 90, 90));
    for (int i = 0; i < 5; ++i) {
        painter.setBrush(steps[static_cast<std::size_t>(i)]);
        painter.drawRect(i * 3, 2, 2, 11);
    }
    return QIcon(pixmap);
}

QIcon generateGlyph() {
    QPixmap pixmap = emptyGlyph();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Three overlapping swatches fanned out, the front one in a fresh color.
    const std::array<QColor, 3> cards = {QColor(250, 190, 60), QColor(60, 180, 160),
                                         QColor(220, 70, 110)};
    painter.setPen(QPen(QColor(70, 70, 70), 1.0));
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(cards[static_cast<std::size_t>(i)]);
        painter.drawRoundedRect(QRectF(1.5 + i * 3.5, 6.5 - i * 2.5, 7, 7), 1.5, 1.5);
    }
    // A small star at the upper left: something new.
    painter.setPen(QPen(QColor(40, 40, 40), 1.2));
    painter.drawLine(QPointF(3, 0.5), QPointF(3, 5.5));
    painter.drawLine(QPointF(0.5, 3), QPointF(5.5, 3));
    return QIcon(pixmap);
}

} // namespace huevane
