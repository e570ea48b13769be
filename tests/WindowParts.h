#pragma once

#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/History.h"
#include "pages/Browser.h"

#include <QAction>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

// The parts of a main window, found by their design names as the language and
// settings files name them. A missing part throws, which fails the test.
namespace huevane::test {

template <class Part = QWidget> Part* part(QObject& window, const char* name) {
    auto* found = window.findChild<Part*>(QLatin1String(name));
    if (!found)
        throw std::logic_error(std::string("no part named ") + name);
    return found;
}

// Seams whose pages start at once, within the window's constructor, as a
// window that has been shown has them: for tests that use the pages without
// showing the window.
inline WindowSeams pagesAtOnce(WindowSeams seams = {}) {
    seams.startPages = [](const std::function<void()>& start) { start(); };
    return seams;
}

inline Browser& page(TForm1& form, const char* name) {
    auto* browser = dynamic_cast<Browser*>(part<QWidget>(form, name));
    if (!browser)
        throw std::logic_error(std::string(name) + " is no browser");
    return *browser;
}
inline Browser& wheelPage(TForm1& form) {
    return page(form, "EmbeddedWB1");
}
inline Browser& previewPage(TForm1& form) {
    return page(form, "EmbeddedWB2");
}
inline QTimer& timer(TForm1& form, const char* name) {
    return *part<QTimer>(form, name);
}
inline ColorGrid& historyGrid(TForm1& form) {
    return *part<ColorGrid>(form, "StringAlignGrid1");
}
inline ColorGrid& paletteGrid(TForm1& form) {
    return *part<ColorGrid>(form, "StringAlignGrid2");
}
// The codes of the history list, top row first.
inline QStringList historyCodes(TForm1& form) {
    QStringList codes;
    for (int row = 0; row < historyGrid(form).rowCount(); ++row)
        codes << historyGrid(form).cellText(HistoryList::codeColumn, row);
    return codes;
}
inline QAction& action(TForm1& form, const char* name) {
    return *part<QAction>(form, name);
}

} // namespace huevane::test
