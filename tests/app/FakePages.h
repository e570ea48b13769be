#pragma once

#include "FakeBrowser.h"
#include "WindowParts.h"

#include <functional>
#include <utility>

namespace huevane::test {

// The color the wheel page's load handler shows first.
inline constexpr auto wheelStartColor = "3366FF";

// Seams that build the window's two pages on fake browsers, for tests of the
// window's wiring: what goes into the pages and what comes back from them. The
// wheel page shows its start color once written, as its load handler does.
// The pages start at once unless the seams say otherwise (HeldPages).
inline WindowSeams fakePages(WindowSeams seams = {}) {
    if (!seams.startPages)
        seams = pagesAtOnce(std::move(seams));
    seams.makeBrowser = FakeBrowser::factory([](FakeBrowser* browser) {
        browser->onWrite = [](FakeBrowser& page) {
            for (FakeBrowser::Input& input : page.inputs)
                if (input.name == QLatin1String("hex") && input.value == input.sourceValue)
                    input.value = QLatin1String(wheelStartColor);
        };
    });
    return seams;
}

// Fake pages whose start is held back, as between the window's first showing
// and its pages: the window is up, its pages are not made yet.
class HeldPages {
public:
    WindowSeams seams(WindowSeams seams = {}) {
        seams.startPages = [this](std::function<void()> start) { m_start = std::move(start); };
        return fakePages(std::move(seams));
    }
    bool pending() const { return static_cast<bool>(m_start); }
    // The pages start now.
    void start() { std::exchange(m_start, {})(); }

private:
    std::function<void()> m_start;
};

inline FakeBrowser& fakeWheel(TForm1& form) {
    return dynamic_cast<FakeBrowser&>(wheelPage(form));
}
inline FakeBrowser& fakePreview(TForm1& form) {
    return dynamic_cast<FakeBrowser&>(previewPage(form));
}

} // namespace huevane::test
