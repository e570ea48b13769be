#pragma once

#include "pages/Browser.h"

#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>

class QWebEngineProfile;

namespace huevane {

class BrowserPage;

// The face the pages' standard and sans-serif fonts are set to.
inline constexpr char pageFontFamily[] = "DejaVu Sans";

// A browser control on Qt WebEngine that shows pages the program writes.
// Script evaluation is synchronous for callers: it waits in a local event loop
// that lets no user input through.
class WebEngineBrowser : public QWebEngineView, public Browser {
    Q_OBJECT
public:
    // The profile both browsers share: off the record, nothing cached or
    // written to the user's home.
    static QWebEngineProfile* sharedProfile();

    explicit WebEngineBrowser(QWidget* parent = nullptr);

    QWidget* control() override { return this; }
    void navigate(const QString& address) override;
    void refresh() override;
    void write(const QString& text) override;
    QVariant evaluate(const QString& script) override;
    void setContextMenuHook(ContextMenuHook hook) override;
    void setRestoredHook(RestoredHook hook) override;
    void setDecoration(const QString& script) override;
    void setPasteFilter(const QStringList& inputNames, PasteFilter filter) override;
    quint64 activityCount() const override { return m_activity; }

    // Page alerts go to this handler; by default a modal message box shows them.
    using AlertHandler = std::function<void(const QString& message)>;
    void setAlertHandler(AlertHandler handler);

    // How long a script may take before evaluate() gives up (alerts open on
    // the page do not count).
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

signals:
    // A script answered, a load finished or the renderer ended.
    void pageAnswered();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The view's input goes to a child widget the engine makes; the browser
    // watches it there for activityCount().
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void waitFor(const std::function<bool()>& done, const QString& what);
    void restoreAfterCrash();
    void loadBlank();
    // The page's paste watch on the inputs of the filter, after every write.
    void watchPastes();
    void takePasteWhenIdle(const QString& inputName, const QString& text);
    void takePaste(const QString& inputName, const QString& text);

    BrowserPage* m_browserPage;
    ContextMenuHook m_contextMenuHook;
    RestoredHook m_restoredHook;
    QString m_decoration;
    QStringList m_pasteInputs;
    PasteFilter m_pasteFilter;
    QString m_writtenText;
    bool m_replaceOnNextWrite = false;
    bool m_rendererDied = false;
    int m_timeoutMs = 15000;
    quint64 m_activity = 0;
};

// The page of a WebEngineBrowser: hands alerts to the browser's handler and
// tells whether one is open.
class BrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    BrowserPage(QWebEngineProfile* profile, QObject* parent);
    WebEngineBrowser::AlertHandler alertHandler;
    // A paste the page's watch passed on: the input's name and the text.
    std::function<void(const QString& inputName, const QString& text)> pasteHandler;
    bool alertOpen = false;
    bool alertShown = false;

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override;
};

} // namespace huevane
