#pragma once

#include "scheme/SchemeSets.h"

#include <QUndoCommand>
#include <functional>

namespace huevane {

// A change of the preview's sets as an undo step: both sets and which one shows,
// before and after it, and how the window shows a whole state of them (the
// page's role inputs, its area and the strip). The change has been made when
// the step is pushed, so its first redo does nothing.
class SchemeSetsCommand : public QUndoCommand {
public:
    using Show = std::function<void(const SchemeSets& sets)>;

    SchemeSetsCommand(SchemeSets before, SchemeSets after, Show show,
                      QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    SchemeSets m_before;
    SchemeSets m_after;
    Show m_show;
    bool m_made = true;
};

} // namespace huevane
