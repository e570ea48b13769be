#pragma once

#include <functional>

namespace huevane {

// Whether a window's pages are shown: made, written and in sight. Until then
// no command may touch a page. A command given earlier does nothing now:
// what it changed of the window's own state reaches the pages when they are
// written, and a timer's tick comes again with the timer's next one.
class PageReadiness {
public:
    bool shown() const { return m_shown; }
    // The pages are written and in sight: commands run from now on.
    void setShown() { m_shown = true; }

    // Runs a command that works on the pages once they are shown, and returns
    // true; before that returns false without running it. An error of the
    // command goes on to the caller.
    bool run(const std::function<void()>& command) const;

private:
    bool m_shown = false;
};

} // namespace huevane
