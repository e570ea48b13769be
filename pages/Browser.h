#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QWidget;

namespace huevane {

// The kind of place a context menu was asked for, as the context-menu hook
// receives it.
enum class ContextMenuKind {
    PageItself = 0,
    Image = 1,
    Control = 2,
    TextSelection = 4,
    Anchor = 5
};

// One input of a page and the value it takes.
struct InputValue {
    QString name;
    QString value;
    bool operator==(const InputValue&) const = default;
};

// The operations the program needs of a browser control that shows one of its
// own pages. Every call is synchronous for its caller.
class Browser {
public:
    virtual ~Browser() = default;

    // The control that shows the page, to be placed in a window.
    virtual QWidget* control() = 0;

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

    // Context-menu hook: called with the kind of place clicked; returns true
    // when the menu was handled, so the browser shows none.
    using ContextMenuHook = std::function<bool(ContextMenuKind kind)>;
    virtual void setContextMenuHook(ContextMenuHook hook) = 0;

    // Called after the page was written again because its renderer ended.
    using RestoredHook = std::function<void()>;
    virtual void setRestoredHook(RestoredHook hook) = 0;

    // A script run on the page shown now and, from then on, on every document
    // right after it is written: a first write, a rewrite, a refresh, a page
    // written again after its renderer ended. It changes how the page looks, never
    // what its inputs hold. An empty script runs nothing.
    virtual void setDecoration(const QString& script) = 0;

    // Pastes into the page's text inputs named in inputNames go to the filter
    // with the pasted text; it gives the inputs to set and their values, or
    // nothing, and then the text is pasted as if typed. Kept for every document
    // written from now on. By default pastes stay the page's own.
    using PasteFilter = std::function<std::optional<QList<InputValue>>(const QString& inputName,
                                                                       const QString& text)>;
    virtual void setPasteFilter(const QStringList& inputNames, PasteFilter filter) {
        (void)inputNames;
        (void)filter;
    }

    // The input operations of the page bridge, each one walk over the document
    // in document order. By default each is one script evaluation (InputScan.h).

    // The current value of the first input whose name is exactly name, or empty.
    virtual QString firstInputValue(const QString& name);

    // Sets every input whose name is exactly name to value and clicks every
    // input whose page-source value, upper-cased, is clickSourceValue.
    virtual void setInputsAndClick(const QString& name, const QString& value,
                                   const QString& clickSourceValue);

    // For each role name, the value of the last input whose upper-cased name
    // equals it; a null string where the page has no such input.
    virtual QStringList roleInputValues(const QStringList& roleNames);

    // Sets every input whose upper-cased name equals a role name to that
    // role's value.
    virtual void setRoleInputs(const QStringList& roleNames, const QStringList& values);
};

// Makes the browser control of one page, owned by the given parent widget.
using BrowserFactory = std::function<Browser*(QWidget* parent)>;

} // namespace huevane
