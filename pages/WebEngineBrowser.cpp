#include "pages/WebEngineBrowser.h"

#include "pages/InputScan.h"
#include "pages/PageFonts.h"
#include "pages/PageWaits.h"
#include "support/Error.h"
#include "support/ErrorReport.h"

#include <QChildEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <memory>

namespace huevane {

namespace {

constexpr auto blankAddress = "about:blank";
constexpr auto scriptScheme = "javascript:";
// A paste the page's watch passes on is a console message: the separator, the
// tag, the input's name and the pasted text, apart by the separator.
constexpr auto pasteTag = "paste";
constexpr char pasteSeparator = '\x01';
// How soon a paste that came inside a page call's wait is tried again.
constexpr int pasteRetryMs = 20;

ContextMenuKind contextMenuKind(const QWebEngineContextMenuRequest* request) {
    if (!request)
        return ContextMenuKind::PageItself;
    if (request->isContentEditable())
        return ContextMenuKind::Control;
    if (!request->selectedText().isEmpty())
        return ContextMenuKind::TextSelection;
    if (!request->linkUrl().isEmpty())
        return ContextMenuKind::Anchor;
    if (request->mediaType() == QWebEngineContextMenuRequest::MediaTypeImage)
        return ContextMenuKind::Image;
    return ContextMenuKind::PageItself;
}

// Events by which the user can change what a page holds.
bool isUserInput(const QEvent* event) {
    if (dynamic_cast<const QInputEvent*>(event))
        return true;
    switch (event->type()) {
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

} // namespace

BrowserPage::BrowserPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent) {
}

void BrowserPage::javaScriptAlert(const QUrl& securityOrigin, const QString& msg) {
    const PageAlert open;
    alertOpen = true;
    alertShown = true;
    if (alertHandler)
        alertHandler(msg);
    else
        QWebEnginePage::javaScriptAlert(securityOrigin, msg);
    alertOpen = false;
}

void BrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                           const QString& message, int lineNumber,
                                           const QString& sourceID) {
    const QStringList parts = message.split(QLatin1Char(pasteSeparator));
    if (parts.size() == 4 && parts[0].isEmpty() && parts[1] == QLatin1String(pasteTag)) {
        if (pasteHandler)
            pasteHandler(parts[2], parts[3]);
        return;
    }
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
}

QWebEngineProfile* WebEngineBrowser::sharedProfile() {
    static QWebEngineProfile* profile = [] {
        auto* p = new QWebEngineProfile(QCoreApplication::instance());
        p->setHttpCacheType(QWebEngineProfile::NoCache);
        // The pages ask for Verdana, which few Linux desktops have; the engine
        // then takes its standard font, a serif face whose wider letters cut
        // the buttons' labels. DejaVu Sans (a dependency of the package) is a
        // sans-serif face of Verdana's build.
        for (auto family : {QWebEngineSettings::StandardFont, QWebEngineSettings::SansSerifFont})
            p->settings()->setFontFamily(family, QLatin1String(pageFontFamily));
        return p;
    }();
    return profile;
}

WebEngineBrowser::WebEngineBrowser(QWidget* parent)
    : QWebEngineView(parent), m_browserPage(new BrowserPage(sharedProfile(), this)) {
    setPage(m_browserPage);
    installEventFilter(this);
    for (QObject* child : children())
        if (child->isWidgetType())
            child->installEventFilter(this);
    // Loads the program did not start (a link in the page) change it as well.
    connect(m_browserPage, &QWebEnginePage::loadStarted, this, [this] { ++m_activity; });
    connect(m_browserPage, &QWebEnginePage::urlChanged, this, [this] { ++m_activity; });
    auto* settings = m_browserPage->settings();
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    connect(m_browserPage, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                m_rendererDied = true;
                ++m_activity;
                emit pageAnswered();
                // Written again from the event loop, so the signal never
                // waits on a page load.
                QTimer::singleShot(0, this,
                                   [this] { runGuarded([this] { restoreAfterCrash(); }); });
            });
}

void WebEngineBrowser::setPasteFilter(const QStringList& inputNames, PasteFilter filter) {
    m_pasteInputs = inputNames;
    m_pasteFilter = std::move(filter);
    m_browserPage->pasteHandler = [this](const QString& inputName, const QString& text) {
        // From the event loop: the console message must not wait on the page.
        QTimer::singleShot(0, this,
                           [this, inputName, text] { takePasteWhenIdle(inputName, text); });
    };
    if (!m_writtenText.isEmpty())
        watchPastes();
}

void WebEngineBrowser::watchPastes() {
    if (!m_pasteFilter)
        return;
    QStringList names;
    for (const QString& name : m_pasteInputs)
        names << scriptString(name);
    // The listener goes on the document, which a new write empties of
    // listeners; the one set before is taken off first, so none runs twice.
    evaluate(QStringLiteral(
                 "(function (names) {"
                 "  document.removeEventListener('paste', window.pasteWatch, true);"
                 "  window.pasteWatch = function (e) {"
                 "    var t = e.target;"
                 "    if (!t || t.tagName !== 'INPUT' || names.indexOf(t.name) < 0) return;"
                 "    var text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';"
                 "    e.preventDefault();"
                 "    console.log(['', %1, t.name, text].join(%2));"
                 "  };"
                 "  document.addEventListener('paste', window.pasteWatch, true);"
                 "  return true;"
                 "})([%3])")
                 .arg(scriptString(QLatin1String(pasteTag)),
                      scriptString(QString(QLatin1Char(pasteSeparator))), names.join(u',')));
}

// The event loop that delivers the paste may be a page call's wait or an
// alert's loop: the paste waits until no page call waits, as a timer's tick does.
void WebEngineBrowser::takePasteWhenIdle(const QString& inputName, const QString& text) {
    if (pageCallWaiting() || pageAlertOpen()) {
        QTimer::singleShot(pasteRetryMs, this,
                           [this, inputName, text] { takePasteWhenIdle(inputName, text); });
        return;
    }
    runGuarded([&] { takePaste(inputName, text); });
}

void WebEngineBrowser::takePaste(const QString& inputName, const QString& text) {
    if (const std::optional<QList<InputValue>> values = m_pasteFilter(inputName, text)) {
        QStringList assignments;
        for (const InputValue& input : *values)
            assignments << QStringLiteral("[%1, %2]")
                               .arg(scriptString(input.name), scriptString(input.value));
        evaluate(
            QStringLiteral("(function (values) {"
                           "  values.forEach(function (v) {"
                           "    var inputs = document.getElementsByName(v[0]);"
                           "    for (var i = 0; i < inputs.length; i++) inputs[i].value = v[1];"
                           "  });"
                           "  return true;"
                           "})([%1])")
                .arg(assignments.join(u',')));
        return;
    }
    // Not a color: the text goes in as typed, under the box's own limits.
    evaluate(
        QStringLiteral("document.execCommand('insertText', false, %1)").arg(scriptString(text)));
}

void WebEngineBrowser::setAlertHandler(AlertHandler handler) {
    m_browserPage->alertHandler = std::move(handler);
}

void WebEngineBrowser::setContextMenuHook(ContextMenuHook hook) {
    m_contextMenuHook = std::move(hook);
}

void WebEngineBrowser::setRestoredHook(RestoredHook hook) {
    m_restoredHook = std::move(hook);
}

void WebEngineBrowser::setDecoration(const QString& script) {
    m_decoration = script;
    if (!m_writtenText.isEmpty() && !m_decoration.isEmpty())
        evaluate(m_decoration);
}

void WebEngineBrowser::waitFor(const std::function<bool()>& done, const QString& what) {
    if (done())
        return;
    // With an alert open the page answers only after the alert; a wait here,
    // inside the alert's own loop, would keep that loop from ever returning.
    if (pageAlertOpen())
        throw Error(QStringLiteral("The page did not answer while %1").arg(what));
    const PageWait waiting;
    QEventLoop loop;
    bool timedOut = false;
    const auto wake = connect(this, &WebEngineBrowser::pageAnswered, &loop, [&] {
        if (done() || m_rendererDied)
            loop.quit();
    });
    QTimer timeout;
    connect(&timeout, &QTimer::timeout, &loop, [&] {
        // Time spent with an alert open belongs to the user, not the page.
        if (m_browserPage->alertOpen || m_browserPage->alertShown) {
            m_browserPage->alertShown = m_browserPage->alertOpen;
            return;
        }
        timedOut = true;
        loop.quit();
    });
    m_browserPage->alertShown = false;
    timeout.start(m_timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(wake);
    if (done())
        return;
    if (m_rendererDied)
        throw Error(QStringLiteral("The page stopped while %1").arg(what));
    if (timedOut)
        throw Error(QStringLiteral("The page did not answer while %1").arg(what));
}

void WebEngineBrowser::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWebEngineView::childEvent(event);
}

bool WebEngineBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (isUserInput(event))
        ++m_activity;
    return QWebEngineView::eventFilter(watched, event);
}

void WebEngineBrowser::loadBlank() {
    ++m_activity;
    auto finished = std::make_shared<bool>(false);
    auto connection =
        connect(m_browserPage, &QWebEnginePage::loadFinished, this, [this, finished](bool) {
            *finished = true;
            emit pageAnswered();
        });
    m_browserPage->load(QUrl(QLatin1String(blankAddress)));
    try {
        waitFor([finished] { return *finished; }, QStringLiteral("loading an empty page"));
    } catch (...) {
        disconnect(connection);
        throw;
    }
    disconnect(connection);
    m_rendererDied = false;
    m_replaceOnNextWrite = false;
    m_writtenText.clear();
}

void WebEngineBrowser::navigate(const QString& address) {
    if (address.startsWith(QLatin1String(scriptScheme), Qt::CaseInsensitive)) {
        evaluate(address.mid(static_cast<qsizetype>(qstrlen(scriptScheme))));
        return;
    }
    if (address != QLatin1String(blankAddress))
        throw Error(QStringLiteral("Cannot navigate to %1").arg(address));
    loadBlank();
}

void WebEngineBrowser::refresh() {
    // A reload of a written page would leave it empty: the written text is
    // written again into a fresh document instead, which then counts as a
    // finished page that the next write replaces.
    const QString text = m_writtenText;
    loadBlank();
    if (!text.isEmpty())
        write(text);
    m_replaceOnNextWrite = true;
}

void WebEngineBrowser::write(const QString& text) {
    if (m_replaceOnNextWrite)
        loadBlank();
    evaluate(QStringLiteral("document.write(%1); true").arg(scriptString(text)));
    evaluate(recordSourceValuesScript());
    evaluate(fontAliasScript());
    m_writtenText += text;
    if (!m_decoration.isEmpty())
        evaluate(m_decoration);
    watchPastes();
}

QVariant WebEngineBrowser::evaluate(const QString& script) {
    struct Answer {
        bool arrived = false;
        QVariant value;
    };
    ++m_activity;
    // Shared with the callback, which may come after a time-out.
    auto answer = std::make_shared<Answer>();
    QPointer<WebEngineBrowser> self(this);
    m_browserPage->runJavaScript(script, [answer, self](const QVariant& value) {
        answer->value = value;
        answer->arrived = true;
        if (self)
            emit self->pageAnswered();
    });
    waitFor([answer] { return answer->arrived; }, QStringLiteral("running a script"));
    return answer->value;
}

void WebEngineBrowser::restoreAfterCrash() {
    const QString text = m_writtenText;
    loadBlank();
    if (!text.isEmpty())
        write(text);
    if (m_restoredHook)
        m_restoredHook();
}

void WebEngineBrowser::contextMenuEvent(QContextMenuEvent* event) {
    const ContextMenuKind kind = contextMenuKind(lastContextMenuRequest());
    if (m_contextMenuHook && m_contextMenuHook(kind)) {
        event->accept();
        return;
    }
    QWebEngineView::contextMenuEvent(event);
}

} // namespace huevane
