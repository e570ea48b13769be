#include "imagewindow/MarkedPicture.h"

#include "color/QtColors.h"
#include "imagewindow/ColorSwatch.h"

#include <QPainter>
#include <algorithm>

namespace huevane {

namespace {

constexpr qreal markRadius = 9;
constexpr int shownScaleHint = 2; // the reduced picture of a photograph at twice its size
constexpr QSize smallestHint(240, 180);

} // namespace

QRectF fittedPictureRect(QSize picture, QSize area) {
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const qreal scale =
        std::min(qreal(area.width()) / picture.width(), qreal(area.height()) / picture.height());
    const QSizeF shown(picture.width() * scale, picture.height() * scale);
    return QRectF(QPointF((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2),
                  shown);
}

QPointF shownPixelCenter(QPoint pixel, QSize picture, const QRectF& shown) {
    return {shown.left() + (pixel.x() + 0.5) * shown.width() / picture.width(),
            shown.top() + (pixel.y() + 0.5) * shown.height() / picture.height()};
}

MarkedPicture::MarkedPicture(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MarkedPicture::setPicture(const QImage& picture) {
    m_picture = picture;
    updateGeometry();
    update();
}

void MarkedPicture::setMarks(std::vector<PictureMark> marks) {
    m_marks = std::move(marks);
    update();
}

QPointF MarkedPicture::markCenter(int index) const {
    return shownPixelCenter(m_marks.at(std::size_t(index)).pixel, m_picture.size(),
                            fittedPictureRect(m_picture.size(), size()));
}

QSize MarkedPicture::sizeHint() const {
    return (m_picture.size() * shownScaleHint).expandedTo(smallestHint);
}

void MarkedPicture::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(fittedPictureRect(m_picture.size(), size()), m_picture);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(int(markRadius));
    painter.setFont(font);
    // The last mark first, so that the best color's mark lies on top.
    for (int i = int(m_marks.size()) - 1; i >= 0; --i) {
        const PictureMark& mark = m_marks[std::size_t(i)];
        const QPointF center = markCenter(i);
        const QRectF disc(center - QPointF(markRadius, markRadius),
                          QSizeF(2 * markRadius, 2 * markRadius));
        // A white ring inside a black one shows on light and dark parts alike.
        painter.setPen(QPen(Qt::black, 3));
        painter.setBrush(toQColor(mark.color));
        painter.drawEllipse(disc);
        painter.setPen(QPen(Qt::white, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(disc);
        painter.setPen(textColorOn(mark.color));
        painter.drawText(disc, Qt::AlignCenter, QString::number(i + 1));
    }
}

} // namespace huevane
