#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>

namespace huevane {

// The wheel's current color as set by a color source, as an undo step: the
// code it showed before and the one it was given. The color has been set when
// the step is pushed, so its first redo does nothing.
class WheelColorCommand : public QUndoCommand {
public:
    using SetWheel = std::function<void(const QString& code)>;

    WheelColorCommand(QString before, QString after, SetWheel setWheel,
                      QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QString m_before;
    QString m_after;
    SetWheel m_setWheel;
    bool m_made = true;
};

} // namespace huevane
