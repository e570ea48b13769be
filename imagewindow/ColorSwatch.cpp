/*
 * Draws one palette color as a clickable, focusable button labelled with its rank and code. The
 * label text and frame are painted in black or white, whichever contrasts better with the fill.
 */
#include "imagewindow/ColorSwatch.h"

#include "accessibility/WcagContrast.h"
#include "color/QtColors.h"
#include "colorspace/HexCode.h"

#include <QPainter>

namespace huevane {

namespace {

constexpr QSize swatchSize(92, 40);

} // namespace

QColor textColorOn(Rgb8 color) {
    return toQColor(betterOfBlackAndWhite(color));
}

ColorSwatch::ColorSwatch(int rank, Rgb8 color, QWidget* parent)
    : QAbstractButton(parent), m_rank(rank), m_color(color) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // The label is the rank, two spaces, then the code, for example rank 3 followed by the
    // "#RRGGBB" code.
    setText(QString::number(rank) + QStringLiteral("  ") + code());
}

QString ColorSwatch::code() const {
    return u'#' + hexCode(m_color);
}

QSize ColorSwatch::sizeHint() const {
    return swatchSize;
}

void ColorSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Inset by one pixel so the 2-pixel focus frame stays inside the widget.
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inside, toQColor(m_color));
    // A pressed or focused swatch shows a frame in the text color.
    const QColor ink = textColorOn(m_color);
    // Without press or focus the frame uses the palette's Mid color, not the text color.
    painter.setPen(isDown() || hasFocus() ? QPen(ink, 2) : QPen(palette().color(QPalette::Mid)));
    painter.drawRect(inside);
    painter.setPen(ink);
    painter.drawText(inside, Qt::AlignCenter, text());
}

} // namespace huevane
