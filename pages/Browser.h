#pragma once

#include <QString>
#include <QVariant>
#include <functional>

namespace huevane {

// The operations the program needs of a browser control that shows one of its
// own pages. Every call is synchronous for its caller.
class Browser {
public:
    virtual ~Browser() = default;

    // "about:blank" gives an empty document before this returns; a
    // "javascript:" address runs its script in the current page.
    virtual void navigate(const QString& address) = 0;

    // Normal refresh: the written page stays the page. A write that follows
    // replaces it.
    virtual void refresh() = 0;

    // Writes text into the current document, parsed as it arrives, scripts run.
    virtual void write(const QString& text) = 0;

    // Runs a script in the current page and returns its value. Throws Error
    // when the page does not answer in time.
    virtual QVariant evaluate(const QString& script) = 0;

    // A number that changes whenever the page may have changed since it was
    // last taken: a call into the page, a new document, or user input reaching
    // the control. While it stays the same, the page holds what it held.
    virtual quint64 activityCount() const = 0;

    // Context-menu hook: called with the kind of place clicked (0 for the page
    // itself); returns true when the menu was handled, so the browser shows none.
    using ContextMenuHook = std::function<bool(int kind)>;
    virtual void setContextMenuHook(ContextMenuHook hook) = 0;
};

} // namespace huevane
