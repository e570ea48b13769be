#include "app/AppearingLabel.h"

#include "support/ErrorReport.h"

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

void AppearingLabel::finish() {
    m_timer.stop();
    setGeometry(m_place);
    emit appeared();
}

} // namespace huevane
