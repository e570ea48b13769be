#include "eyedropper/PixelImage.h"

#include <QPainter>

namespace huevane {

void PixelImage::setImage(const QImage& image) {
    image_ = image;
    update();
}

void PixelImage::paintEvent(QPaintEvent*) {
    if (image_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), image_);
}

} // namespace huevane
