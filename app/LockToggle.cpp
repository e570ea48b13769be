#include "app/LockToggle.h"

#include "collections/LockGlyph.h"
#include "scheme/RoleLockSet.h"

namespace huevane {

LockToggle::LockToggle(RoleLockSet& locks, int role, QWidget* parent)
    : QToolButton(parent), m_locks(locks), m_role(role) {
    setCheckable(true);
    setAutoRaise(true);
    setIcon(lockGlyph());
    setChecked(m_locks.isLocked(m_role));
    connect(this, &QToolButton::toggled, this,
            [this](bool locked) { m_locks.setLocked(m_role, locked); });
    connect(&m_locks, &RoleLockSet::changed, this, [this](int role, bool locked) {
        if (role == m_role)
            setChecked(locked);
    });
}

void LockToggle::nameFor(const QString& captionWithRole, const QString& roleName) {
    const QString name = captionWithRole.arg(roleName);
    setAccessibleName(name);
    setToolTip(name);
}

} // namespace huevane
