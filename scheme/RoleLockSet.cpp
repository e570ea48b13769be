#include "scheme/RoleLockSet.h"

namespace huevane {

RoleLockSet::RoleLockSet(QObject* parent) : QObject(parent) {
}

void RoleLockSet::setLocked(int role, bool locked) {
    if (role < 0 || role >= roleCount || isLocked(role) == locked)
        return;
    m_locked[static_cast<std::size_t>(role)] = locked;
    emit changed(role, locked);
}

} // namespace huevane
