#include "color/WheelColorCommand.h"

#include <utility>

namespace huevane {

WheelColorCommand::WheelColorCommand(QString before, QString after, SetWheel setWheel,
                                     QUndoCommand* parent)
    : QUndoCommand(parent), m_before(std::move(before)), m_after(std::move(after)),
      m_setWheel(std::move(setWheel)) {
}

void WheelColorCommand::undo() {
    m_setWheel(m_before);
}

void WheelColorCommand::redo() {
    if (std::exchange(m_made, false))
        return;
    m_setWheel(m_after);
}

} // namespace huevane
