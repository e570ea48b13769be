#pragma once

#include <QAction>
#include <QMenu>

namespace huevane {

// The main window's actions carry their design names: the language table sets
// their captions by these names, and tests find them by the same names.

// An action without a caption yet, owned by parent.
inline QAction* namedAction(const char* name, QObject* parent) {
    auto* action = new QAction(parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

// An item without a caption yet, added at the end of the menu.
inline QAction* addNamedAction(QMenu* menu, const char* name) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace huevane
