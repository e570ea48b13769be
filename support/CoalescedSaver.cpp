#include "support/CoalescedSaver.h"

#include "support/ErrorReport.h"

#include <optional>

namespace huevane {

CoalescedSaver::CoalescedSaver(std::vector<Writer> writers, int delayMs, QObject* parent)
    : QObject(parent), m_writers(std::move(writers)), m_marked(m_writers.size(), false) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(delayMs);
    connect(&m_timer, &QTimer::timeout, this, &CoalescedSaver::timerFired);
}

void CoalescedSaver::mark(int which) {
    if (!m_started || which < 0 || which >= int(m_marked.size()))
        return;
    m_marked[which] = true;
    // A burst of changes is written once: the timer is not restarted, so the
    // first change of the burst is on disk within one delay.
    if (!m_timer.isActive())
        m_timer.start();
}

void CoalescedSaver::start() {
    m_started = true;
}

void CoalescedSaver::stop() {
    m_started = false;
    m_timer.stop();
    m_marked.assign(m_marked.size(), false);
}

void CoalescedSaver::timerFired() {
    if (m_ready && !m_ready()) {
        m_timer.start();
        return;
    }
    writeMarked();
}

void CoalescedSaver::writeMarked() {
    m_timer.stop();
    std::optional<QString> firstFailure;
    for (std::size_t i = 0; i < m_writers.size(); ++i) {
        if (!m_marked[i])
            continue;
        if (const std::optional<QString> failure = failureOf(m_writers[i])) {
            if (!firstFailure)
                firstFailure = failure;
        } else {
            m_marked[i] = false;
        }
    }
    if (firstFailure && !m_failing) {
        m_failing = true;
        emit failed(*firstFailure);
    } else if (!firstFailure && m_failing) {
        m_failing = false;
        emit recovered();
    }
}

} // namespace huevane
