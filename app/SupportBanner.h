#pragma once

#include "app/AppearingLabel.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>

namespace huevane {

// The strip at the foot of the main window (Panel5) that shows, from time to
// time, one of six fixed messages about supporting the program, sliding in
// from the right: first a minute after start, then for 15 s every 115 s.
class SupportBanner {
public:
    static constexpr int messageCount = 6;
    static constexpr int firstWaitMs = 60000;
    static constexpr int visibleMs = 15000;
    static constexpr int hiddenMs = 100000;

    // The messages; they are the same in every interface language.
    static const std::array<QString, messageCount> messages;

    // Hides the panel and gives the timer its first wait; the owner connects
    // the timer's timeout to Timer3Timer and starts it.
    SupportBanner(QWidget* panel, AppearingLabel* label, QTimer* timer);

    // One tick: a visible strip is hidden for 100 s; a hidden one shows a
    // message picked at random for 15 s, the label as wide as the strip.
    // Changing the interval restarts the timer's count from this tick.
    void Timer3Timer();

private:
    QWidget* m_panel;
    AppearingLabel* m_label;
    QTimer* m_timer;
};

} // namespace huevane
