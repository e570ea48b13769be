#pragma once

#include <QToolButton>

namespace huevane {

class RoleLockSet;

// A padlock button for one role of a lock set: checked while the role is
// locked, following the set whichever toggle changed it, and a click locks or
// frees the role. Its name and tooltip say which role it keeps (nameFor).
class LockToggle : public QToolButton {
    Q_OBJECT
public:
    LockToggle(RoleLockSet& locks, int role, QWidget* parent = nullptr);

    int role() const { return m_role; }

    // Names the toggle from a caption with %1 for the role's human name.
    void nameFor(const QString& captionWithRole, const QString& roleName);

private:
    RoleLockSet& m_locks;
    int m_role;
};

} // namespace huevane
