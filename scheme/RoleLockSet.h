#pragma once

#include "scheme/PreviewRoles.h"

#include <QObject>
#include <array>

namespace huevane {

// Which of the nine roles the user keeps when a scheme is generated: the one
// place that holds it, which every lock toggle of the window shows and sets.
class RoleLockSet : public QObject {
    Q_OBJECT
public:
    using Flags = std::array<bool, roleCount>;

    explicit RoleLockSet(QObject* parent = nullptr);

    bool isLocked(int role) const { return m_locked[static_cast<std::size_t>(role)]; }
    const Flags& flags() const { return m_locked; }

    // Locks or frees a role; the same state again changes nothing.
    void setLocked(int role, bool locked);
    void toggle(int role) { setLocked(role, !isLocked(role)); }

signals:
    // A role was locked or freed.
    void changed(int role, bool locked);

private:
    Flags m_locked{};
};

} // namespace huevane
