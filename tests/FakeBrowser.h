#pragma once

#include "pages/Browser.h"
#include "support/Error.h"

#include <QHash>
#include <QRegularExpression>
#include <QWidget>
#include <functional>

namespace huevane::test {

// A browser control that keeps its page in memory: the inputs of the written
// text (name, value, page-source value), the scripts it was given, the inputs
// it clicked. Scripts get the answers a test scripted for them; a test can also
// make the next calls fail as a page that does not answer.
class FakeBrowser : public QWidget, public Browser {
public:
    struct Input {
        QString name;
        QString value;
        QString sourceValue;
    };

    explicit FakeBrowser(QWidget* parent = nullptr) : QWidget(parent) {}

    // The factory a window takes to build its pages on fake browsers; each
    // browser made is also handed to `made`.
    static BrowserFactory factory(std::function<void(FakeBrowser*)> made = {}) {
        return [made](QWidget* parent) -> Browser* {
            auto* browser = new FakeBrowser(parent);
            if (made)
                made(browser);
            return browser;
        };
    }

    // ---- What the page holds and what was done to it ----

    QList<Input> inputs;              // in document order
    QString document;                 // the text written since the last blank page
    QStringList scripts;              // every script run, "javascript:" addresses too
    QStringList clicked;              // the page-source values of the inputs clicked
    QHash<QString, QVariant> answers; // the value a script returns
    int refreshes = 0;
    QString decoration;         // the script set by setDecoration
    int decorationsApplied = 0; // how often it ran on a written page
    // Run after every click and every write, as the page's own handlers would.
    std::function<void(FakeBrowser&, const Input&)> onClick;
    std::function<void(FakeBrowser&)> onWrite;

    QString value(const QString& name) const {
        for (const Input& input : inputs)
            if (input.name == name)
                return input.value;
        return QString();
    }

    // The user changes an input, as typing into the page does.
    void type(const QString& name, const QString& text) {
        ++m_activity;
        for (Input& input : inputs)
            if (input.name == name)
                input.value = text;
    }

    // The next `count` calls fail with message, as a page that does not answer.
    void failNext(int count, const QString& message) {
        m_failures = count;
        m_failure = message;
    }

    // The renderer ended and the page was written again.
    void restore() {
        ++m_activity;
        if (m_restoredHook)
            m_restoredHook();
    }

    bool showContextMenu(ContextMenuKind kind) {
        return m_contextMenuHook && m_contextMenuHook(kind);
    }

    // ---- Browser ----

    QWidget* control() override { return this; }

    void navigate(const QString& address) override {
        enter();
        if (address.startsWith(QLatin1String("javascript:"), Qt::CaseInsensitive)) {
            scripts << address.mid(11);
            return;
        }
        if (address != QLatin1String("about:blank"))
            throw Error(QStringLiteral("Cannot navigate to %1").arg(address));
        document.clear();
        inputs.clear();
    }

    void refresh() override {
        enter();
        ++refreshes;
        m_replaceOnNextWrite = true;
    }

    void write(const QString& text) override {
        enter();
        if (m_replaceOnNextWrite) {
            document.clear();
            inputs.clear();
            m_replaceOnNextWrite = false;
        }
        document += text;
        inputs += inputsOf(text);
        if (!decoration.isEmpty())
            ++decorationsApplied;
        if (onWrite)
            onWrite(*this);
    }

    QVariant evaluate(const QString& script) override {
        enter();
        scripts << script;
        return answers.value(script);
    }

    quint64 activityCount() const override { return m_activity; }
    void setContextMenuHook(ContextMenuHook hook) override { m_contextMenuHook = std::move(hook); }
    void setRestoredHook(RestoredHook hook) override { m_restoredHook = std::move(hook); }
    // Not a call into the page by itself: a page written later gets it.
    void setDecoration(const QString& script) override {
        decoration = script;
        if (!document.isEmpty() && !decoration.isEmpty())
            ++decorationsApplied;
    }

    QString firstInputValue(const QString& name) override {
        enter();
        return value(name);
    }

    void setInputsAndClick(const QString& name, const QString& text,
                           const QString& clickSourceValue) override {
        enter();
        for (Input& input : inputs) {
            if (input.name == name)
                input.value = text;
            if (input.sourceValue.toUpper() == clickSourceValue) {
                clicked << input.sourceValue;
                if (onClick)
                    onClick(*this, input);
            }
        }
    }

    QStringList roleInputValues(const QStringList& roleNames) override {
        enter();
        QStringList values;
        for (const QString& role : roleNames) {
            QString found;
            for (const Input& input : inputs)
                if (input.name.toUpper() == role)
                    found = input.value.isNull() ? QString(QLatin1String("")) : input.value;
            values << found;
        }
        return values;
    }

    void setRoleInputs(const QStringList& roleNames, const QStringList& values) override {
        enter();
        for (Input& input : inputs) {
            const qsizetype role = roleNames.indexOf(input.name.toUpper());
            if (role >= 0)
                input.value = values.value(role);
        }
    }

private:
    // Every call counts as activity and may be one that fails.
    void enter() {
        ++m_activity;
        if (m_failures > 0) {
            --m_failures;
            throw Error(m_failure);
        }
    }

    // The inputs of a written text with their name and value attributes.
    static QList<Input> inputsOf(const QString& text) {
        static const QRegularExpression tag(QStringLiteral("<input\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
        QList<Input> found;
        for (const QRegularExpressionMatch& match : tag.globalMatch(text)) {
            const QString element = match.captured();
            const QString value = attribute(element, QStringLiteral("value"));
            found << Input{attribute(element, QStringLiteral("name")), value, value};
        }
        return found;
    }

    static QString attribute(const QString& element, const QString& name) {
        const QRegularExpression pattern(
            QStringLiteral("\\b%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = pattern.match(element);
        if (!match.hasMatch())
            return QString(QLatin1String(""));
        for (int group = 1; group <= 3; ++group)
            if (match.capturedStart(group) >= 0)
                return match.captured(group);
        return QString(QLatin1String(""));
    }

    quint64 m_activity = 0;
    int m_failures = 0;
    QString m_failure;
    bool m_replaceOnNextWrite = false;
    ContextMenuHook m_contextMenuHook;
    RestoredHook m_restoredHook;
};

} // namespace huevane::test
