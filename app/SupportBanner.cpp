/*
 * Rotates the support strip with a single timer. Each tick flips the panel between hidden and
 * shown and sets the interval for the phase that follows. After the first wait, the one timeout
 * therefore alternates the hidden and visible times.
 */
#include "app/SupportBanner.h"

#include <QRandomGenerator>

namespace huevane {

const std::array<QString, SupportBanner::messageCount> SupportBanner::messages = {
    QStringLiteral(
        "Проще попасть в целевую аудиторию размещая рекламу в тематическихп программах."),
    QStringLiteral("Поддержку полезному софту может оказать размещение в нём рекламы ... за "
                   "скромное вознаграждение."),
    QStringLiteral("Поддержка бесплатного софта - благотворительность."),
    QStringLiteral("Понравилась программа - простимулируйте автора на создание новых шедевров."),
    QStringLiteral("Нет денег - пользуйтесь бесплатно. Есть деньги - поделитесь ими с автором."),
    QStringLiteral("Халявщики часто щурятся."),
};

SupportBanner::SupportBanner(QWidget* panel, AppearingLabel* label, QTimer* timer)
    : m_panel(panel), m_label(label), m_timer(timer) {
    m_panel->hide();
    m_timer->setInterval(firstWaitMs);
}

void SupportBanner::Timer3Timer() {
    // The panel's own visibility flag: the strip keeps its turn also while
    // the main window is hidden behind the eyedropper.
    if (!m_panel->isHidden()) {
        m_timer->setInterval(hiddenMs);
        m_panel->hide();
        return;
    }
    m_timer->setInterval(visibleMs);
    // bounded(messageCount) yields 0..5, a valid index into messages. The same message may come
    // twice in a row.
    const int index = int(QRandomGenerator::global()->bounded(messageCount));
    m_label->setText(messages[index]);
    m_panel->show();
    // The label is stopped, widened to the panel's current width and started again, so each
    // showing begins its slide anew.
    m_label->stop();
    m_label->resize(m_panel->width(), m_label->height());
    m_label->start();
}

} // namespace huevane
