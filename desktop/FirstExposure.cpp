#include "desktop/FirstExposure.h"

#include <QEvent>
#include <QPointer>
#include <QWindow>

namespace huevane {

namespace {

// Watches one window for its first exposure. The window handles the expose
// event after this filter (it paints and flushes then), so `then` is queued
// behind it rather than run from here.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QWindow* window, QObject* context, std::function<void()> then)
        : QObject(window), m_context(context), m_then(std::move(then)) {
        window->installEventFilter(this);
    }

    void fire() {
        parent()->removeEventFilter(this);
        QPointer<QObject> context = m_context;
        std::function<void()> then = std::move(m_then);
        QMetaObject::invokeMethod(
            context,
            [context, then] {
                if (context)
                    then();
            },
            Qt::QueuedConnection);
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() &&
            m_then)
            fire();
        return false;
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_then;
};

} // namespace

void whenFirstExposed(QWindow* window, QObject* context, std::function<void()> then) {
    auto* watch = new ExposureWatch(window, context, std::move(then));
    if (window->isExposed())
        watch->fire();
}

} // namespace huevane
