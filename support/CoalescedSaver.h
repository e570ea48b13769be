#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace huevane {

// Keeps files up to date while the program runs, so a crash or a power cut
// loses at most the last moments. A change marks its file; the first mark of a
// quiet stretch starts one single-shot timer, and when it fires every marked
// file is written once, however many marks came in between. While nothing is
// marked no timer runs. A write that fails is reported once (failed()) until a
// later round writes everything (recovered()); the file stays marked and is
// tried again after the next change.
class CoalescedSaver : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultDelayMs = 1000;

    // Each writer stores one file; an Error it raises is the failure's message.
    using Writer = std::function<void()>;

    explicit CoalescedSaver(std::vector<Writer> writers, int delayMs = defaultDelayMs,
                            QObject* parent = nullptr);

    // Notes that what file `which` holds has changed. Marks are ignored until
    // start() and after stop().
    void mark(int which);
    // From now on marks start the timer.
    void start();
    // Forgets what is marked and stops the timer: the close writes everything itself.
    void stop();

    // When the timer fires while ready() says no (a page call waits, say), the
    // round is put off by one delay; without it a round always runs.
    void setReadyCheck(std::function<bool()> ready) { m_ready = std::move(ready); }

    // Whether a write is due (the timer runs).
    bool pending() const { return m_timer.isActive(); }
    // Whether the last round had a failure.
    bool failing() const { return m_failing; }

    // Writes every marked file now (what the timer does when it fires).
    void writeMarked();

signals:
    // The first failure after a round without one, with the Error's message.
    void failed(const QString& message);
    // A round wrote every marked file after a failure.
    void recovered();

private:
    void timerFired();

    std::vector<Writer> m_writers;
    std::function<bool()> m_ready;
    std::vector<bool> m_marked;
    QTimer m_timer;
    bool m_started = false;
    bool m_failing = false;
};

} // namespace huevane
