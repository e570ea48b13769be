// Undo and redo of what the user changes of the colors: the preview's sets, the
// history, the palettes and the wheel's color as a source sets it. Each step
// keeps the whole of each part it changed, before and after, and puts it back
// through the same setters the commands use, so the files written at close are
// of the state the user sees.
#include "app/ContrastStrip.h"
#include "app/NamedActions.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/GridStateCommand.h"
#include "collections/History.h"
#include "color/WheelColorCommand.h"
#include "pages/PageBridge.h"
#include "pages/PreviewScheme.h"
#include "pages/SchemeSetsCommand.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QUndoStack>
#include <optional>

namespace huevane {

namespace {
constexpr int undoLimit = 200;
} // namespace

struct TForm1::UserState {
    std::optional<SchemeSets> scheme;
    std::optional<GridState> history;
    std::optional<GridState> palette;
    std::optional<QString> wheel;
};

void TForm1::createUndo() {
    m_undoStack = new QUndoStack(this);
    m_undoStack->setUndoLimit(undoLimit);
    Edit1 = new QMenu(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->menuAction()->setObjectName(QStringLiteral("Edit1"));
    menuBar()->insertMenu(N1, Edit1);
    EditUndo1 = addNamedAction(Edit1, "EditUndo1");
    EditUndo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EditRedo1 = addNamedAction(Edit1, "EditRedo1");
    EditRedo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The menu bar may hide; the keys work all the same.
    addAction(EditUndo1);
    addAction(EditRedo1);
    connect(EditUndo1, &QAction::triggered, this, guarded([this] { Undo1Click(); }));
    connect(EditRedo1, &QAction::triggered, this, guarded([this] { Redo1Click(); }));
    connect(m_undoStack, &QUndoStack::indexChanged, this, &TForm1::updateUndoItems);
}

// The items name the step they undo or redo, in the interface's language.
void TForm1::updateUndoItems() {
    if (!m_undoStack)
        return;
    const auto itemText = [this](const char* plain, const char* named, const QString& step) {
        return step.isEmpty() ? caption(QLatin1String(plain))
                              : caption(QLatin1String(named)).arg(step);
    };
    EditUndo1->setText(itemText("Undo1", "UndoStep1", m_undoStack->undoText()));
    EditUndo1->setEnabled(m_undoStack->canUndo());
    EditRedo1->setText(itemText("Redo1", "RedoStep1", m_undoStack->redoText()));
    EditRedo1->setEnabled(m_undoStack->canRedo());
}

void TForm1::Undo1Click() {
    if (m_stepOpen)
        return;
    // A role clicked a moment ago is the step the user means to undo.
    catchUpPreviewRoles();
    m_undoStack->undo();
}

void TForm1::Redo1Click() {
    if (m_stepOpen)
        return;
    catchUpPreviewRoles();
    m_undoStack->redo();
}

TForm1::UserState TForm1::userState(int parts) {
    UserState state;
    if (parts & SchemePart)
        state.scheme = schemeSets();
    if (parts & HistoryPart)
        state.history = gridState(*StringAlignGrid1);
    if (parts & PalettePart)
        state.palette = gridState(*StringAlignGrid2);
    if (parts & WheelPart)
        state.wheel = wheelColor();
    return state;
}

void TForm1::recordStep(int parts, const QString& name, const std::function<void()>& change) {
    if (m_stepOpen) {
        change();
        return;
    }
    if (parts & SchemePart)
        catchUpPreviewRoles();
    const UserState before = userState(parts);
    m_stepOpen = true;
    try {
        change();
    } catch (...) {
        // What changed before the failure is a step all the same.
        m_stepOpen = false;
        runGuarded([&] { pushStep(name, before, userState(parts & ~WheelPart)); });
        throw;
    }
    m_stepOpen = false;
    pushStep(name, before, userState(parts));
}

void TForm1::pushStep(const QString& name, const UserState& before, const UserState& after) {
    auto step = std::make_unique<QUndoCommand>(name);
    if (before.scheme && after.scheme && *before.scheme != *after.scheme)
        new SchemeSetsCommand(
            *before.scheme, *after.scheme, [this](const SchemeSets& sets) { showSchemeSets(sets); },
            step.get());
    if (before.history && after.history && *before.history != *after.history)
        new GridStateCommand(*StringAlignGrid1, *before.history, *after.history, step.get());
    if (before.palette && after.palette && *before.palette != *after.palette)
        new GridStateCommand(*StringAlignGrid2, *before.palette, *after.palette, step.get());
    if (before.wheel && after.wheel && *before.wheel != *after.wheel && !before.wheel->isEmpty())
        new WheelColorCommand(
            *before.wheel, *after.wheel, [this](const QString& code) { setWheelColor(code); },
            step.get());
    if (step->childCount() > 0)
        m_undoStack->push(step.release());
}

void TForm1::applySchemeStep(const SchemeSets& after, const QString& stepName) {
    recordStep(SchemePart, stepName, [&] { showSchemeSets(after); });
}

void TForm1::learnPreviewRoles(const PreviewScheme& read) {
    if (read == m_previewScheme)
        return;
    const SchemeSets before = schemeSets();
    m_previewScheme = read;
    // Inside a step the change is part of that step.
    if (m_stepOpen)
        return;
    QString name = caption(QStringLiteral("StepPreviewColors1"));
    int changed = -1;
    for (int role = 0; role < roleCount; ++role)
        if (before.shown().codes[role] != read.codes[role])
            changed = changed == -1 ? role : roleCount;
    if (changed >= 0 && changed < roleCount)
        name = caption(QStringLiteral("StepRoleColor1"))
                   .arg(caption(QLatin1String(previewRoles[changed].captionKey)));
    UserState was;
    was.scheme = before;
    UserState now;
    now.scheme = schemeSets();
    pushStep(name, was, now);
}

void TForm1::catchUpPreviewRoles() {
    takePreviewColors();
}

QString TForm1::paletteNameStep(const char* captionName) const {
    const QString name = caption(QLatin1String(captionName));
    if (!name.contains(QLatin1String("%1")))
        return name;
    return name.arg(StringAlignGrid2->cellText(0, StringAlignGrid2->selectedCell().row));
}

void TForm1::pushRowDragStep(StatePart part, const QString& name, int from, int to) {
    ColorGrid& grid = part == HistoryPart ? *StringAlignGrid1 : *StringAlignGrid2;
    UserState after;
    UserState before;
    GridState& now = (part == HistoryPart ? after.history : after.palette).emplace(gridState(grid));
    GridState& was = (part == HistoryPart ? before.history : before.palette).emplace(now);
    was.rows.move(to, from);
    pushStep(name, before, after);
}

void TForm1::makeCurrentColor(const QString& code) {
    recordStep(WheelPart | HistoryPart, caption(QStringLiteral("StepCurrentColor1")).arg(code),
               [&] {
                   setWheelColor(code);
                   m_history->AddToHistory(CodeToColor(code));
               });
}

} // namespace huevane
