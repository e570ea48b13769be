#include "pages/SchemeSetsCommand.h"

#include <utility>

namespace huevane {

SchemeSetsCommand::SchemeSetsCommand(SchemeSets before, SchemeSets after, Show show,
                                     QUndoCommand* parent)
    : QUndoCommand(parent), m_before(std::move(before)), m_after(std::move(after)),
      m_show(std::move(show)) {
}

void SchemeSetsCommand::undo() {
    m_show(m_before);
}

void SchemeSetsCommand::redo() {
    if (std::exchange(m_made, false))
        return;
    m_show(m_after);
}

} // namespace huevane
