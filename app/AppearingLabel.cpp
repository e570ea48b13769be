#include "app/AppearingLabel.h"

#include "support/ErrorReport.h"

#include <QPainter>
#include <algorithm>

namespace huevane {

SlideStep nextSlideStep(int left, const QRect& place, int parentWidth) {
    SlideStep next{left - AppearingLabel::stepPixels, 0, false};
    if (left - place.left() < AppearingLabel::stepPixels)
        next = {place.left(), 0, true};
    next.width = next.left + place.width() <= parentWidth
                     ? place.width()
                     : std::max(0, parentWidth - AppearingLabel::rightMargin - next.left);
    return next;
}

AppearingLabel::AppearingLabel(QWidget* parent) : QLabel(parent) {
    connect(&m_timer, &QTimer::timeout, this, guarded([this] { step(); }));
}

void AppearingLabel::start() {
    stop();
    m_place = geometry();
    m_picture = QPixmap(m_place.size() * devicePixelRatioF());
    m_picture.setDevicePixelRatio(devicePixelRatioF());
    m_picture.fill(Qt::transparent);
    // Not sliding yet, so the label draws itself into the picture.
    render(&m_picture, QPoint(), QRegion(), {});
    m_firstStep = true;
    m_timer.start(firstStepDelayMs);
}

void AppearingLabel::stop() {
    if (isAppearing())
        finish();
}

void AppearingLabel::step() {
    const int parentWidth = parentWidget() ? parentWidget()->width() : m_place.right() + 1;
    if (m_firstStep) {
        m_firstStep = false;
        m_timer.setInterval(stepIntervalMs);
        setGeometry(parentWidth, m_place.top(), 0, m_place.height());
        show();
    }
    const SlideStep next = nextSlideStep(x(), m_place, parentWidth);
    setGeometry(next.left, m_place.top(), next.width, m_place.height());
    if (next.finished)
        finish();
}

void AppearingLabel::paintEvent(QPaintEvent* event) {
    // While sliding, the label shows the left part of its picture, as the
    // narrowed label itself would.
    if (!isAppearing() || m_picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void AppearingLabel::finish() {
    m_timer.stop();
    m_picture = QPixmap();
    setGeometry(m_place);
    emit appeared();
}

} // namespace huevane
