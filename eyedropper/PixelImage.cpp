#include "eyedropper/PixelImage.h"

#include <QPainter>

namespace huevane {

void PixelImage::setImage(const QImage& image) {
    m_image = image;
    update();
}

void PixelImage::setMarkedPixel(std::optional<QPoint> pixel) {
    m_marked = pixel;
    update();
}

void PixelImage::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), m_image);
    if (!m_marked)
        return;
    // The cell as drawImage stretched it, outlined black inside white, so the
    // mark shows on any color.
    const auto edge = [](int pixel, int pixels, int length) { return pixel * length / pixels; };
    const QRect cell(QPoint(edge(m_marked->x(), m_image.width(), width()),
                            edge(m_marked->y(), m_image.height(), height())),
                     QPoint(edge(m_marked->x() + 1, m_image.width(), width()) - 1,
                            edge(m_marked->y() + 1, m_image.height(), height()) - 1));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(cell.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
}

} // namespace huevane
