// The history list and the palette grid of the main window.
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/GridFile.h"
#include "collections/GridStorage.h"
#include "collections/History.h"
#include "collections/PaletteCommands.h"
#include "pages/PageBridge.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QMenu>

namespace huevane {

void TForm1::createGridCommands() {
    const auto toWheel = [this](const QString& code) { setWheelColor(code); };
    m_history = std::make_unique<HistoryList>(*StringAlignGrid1, toWheel);
    m_palette = std::make_unique<PaletteCommands>(
        *StringAlignGrid2, m_previewScheme,
        PaletteHooks{
            .wheelColor = [this] { return wheelColor(); },
            .setWheelColor = toWheel,
            .addToHistoryByText =
                [this](const QString& code) { m_history->AddToHistoryByText(code); },
            .getColorsFromPreview = [this] { takePreviewColors(); },
            // The page, its area and the strip show the palette at once.
            .sendSchemeToPreview = [this] { showSchemeSets(schemeSets()); },
            .beep = {},
            .askText = {},
        });

    // What a grid's cell makes current is one step, named by its code.
    const auto currentStep = [this](const ColorGrid* grid, int column, int row) {
        return caption(QStringLiteral("StepCurrentColor1")).arg(grid->cellText(column, row));
    };
    connect(StringAlignGrid1, &ColorGrid::gridDoubleClicked, this, guarded([this, currentStep] {
                const int row = StringAlignGrid1->selectedCell().row;
                recordStep(WheelPart | HistoryPart,
                           currentStep(StringAlignGrid1, HistoryList::codeColumn, row),
                           [this] { m_history->StringAlignGrid1DblClick(); });
            }));
    connect(StringAlignGrid1, &ColorGrid::fixedCellPressed, this,
            guarded([this, currentStep](int row) {
                recordStep(WheelPart | HistoryPart,
                           currentStep(StringAlignGrid1, HistoryList::codeColumn, row),
                           [this, row] { m_history->StringAlignGrid1FixedRowClick(row); });
            }));
    connect(StringAlignGrid2, &ColorGrid::gridDoubleClicked, this, guarded([this, currentStep] {
                const GridCell cell = StringAlignGrid2->selectedCell();
                recordStep(WheelPart | HistoryPart,
                           currentStep(StringAlignGrid2, cell.column, cell.row),
                           [this] { m_palette->StringAlignGrid2DblClick(); });
            }));
    // Typing into a cell is a step of its grid.
    StringAlignGrid1->setEditHook(
        [this, typed = StringAlignGrid1->editHook()](int column, int row, const QString& text) {
            recordStep(HistoryPart, caption(QStringLiteral("StepEditHistory1")),
                       [&] { typed(column, row, text); });
        });
    StringAlignGrid2->setEditHook([this, typed = StringAlignGrid2->editHook()](
                                      int column, int row, const QString& text) {
        recordStep(PalettePart,
                   caption(QStringLiteral("StepEditCell1")).arg(StringAlignGrid2->cellText(0, row)),
                   [&] { typed(column, row, text); });
    });
    // A row dragged to its place is one step, however many rows it passed.
    connect(StringAlignGrid1, &ColorGrid::rowDragged, this, [this](int from, int to) {
        pushRowDragStep(HistoryPart, caption(QStringLiteral("StepMoveHistory1")), from, to);
    });
    connect(StringAlignGrid2, &ColorGrid::rowDragged, this, [this](int from, int to) {
        pushRowDragStep(
            PalettePart,
            caption(QStringLiteral("StepMovePalette1")).arg(StringAlignGrid2->cellText(0, to)),
            from, to);
    });
    connect(StringAlignGrid2, &ColorGrid::contextMenuRequested, this,
            guarded([this](const QPoint& globalPos) {
                m_palette->PopupMenu1Popup(*PopupMenu1);
                PopupMenu1->popup(globalPos);
            }));

    // Each item with the parts of what the user sees it may change, and the
    // name of its step (of the palette it acts on, where the name has one).
    struct PaletteItem {
        const char* name;
        void (PaletteCommands::*command)();
        int parts;
        const char* stepName;
    };
    const PaletteItem items[] = {
        {"Copycolor1", &PaletteCommands::Copycolor1Click, WheelPart | HistoryPart,
         "StepCurrentColor1"},
        {"Changethiscolor1", &PaletteCommands::Changethiscolor1Click, PalettePart,
         "StepPasteColor1"},
        {"Moveright1", &PaletteCommands::Moveright1Click, PalettePart, "StepMoveColor1"},
        {"Moveleft1", &PaletteCommands::Moveleft1Click, PalettePart, "StepMoveColor1"},
        {"Setpalette1", &PaletteCommands::Setpalette1Click, SchemePart, "StepSendPalette1"},
        {"NewPalette1", &PaletteCommands::NewPalette1Click, PalettePart, "StepNewPalette1"},
        {"Renamethispa1", &PaletteCommands::Renamethispa1Click, PalettePart, "StepRenamePalette1"},
        {"Deletepalette1", &PaletteCommands::Deletepalette1Click, PalettePart,
         "StepDeletePalette1"},
    };
    for (const PaletteItem& item : items)
        connect(PopupMenu1->findChild<QAction*>(QLatin1String(item.name)), &QAction::triggered,
                this, guarded([this, item] {
                    const auto command = item.command;
                    const GridCell cell = StringAlignGrid2->selectedCell();
                    // The color copied is named by its code, the others by the palette.
                    const QString stepName =
                        command == &PaletteCommands::Copycolor1Click
                            ? caption(QLatin1String(item.stepName))
                                  .arg(StringAlignGrid2->cellText(cell.column, cell.row))
                            : paletteNameStep(item.stepName);
                    const auto run = [this, command, &item, &stepName] {
                        recordStep(item.parts, stepName,
                                   [this, command] { (m_palette.get()->*command)(); });
                    };
                    // A cell takes the wheel's color only from a page that shows it.
                    if (command == &PaletteCommands::Changethiscolor1Click)
                        m_pages.run(run);
                    else
                        run();
                }));
    connect(Getpalette1, &QAction::triggered, this, guarded([this] {
                recordStep(SchemePart | PalettePart, caption(QStringLiteral("StepGetPalette1")),
                           [this] { m_palette->Getpalette1Click(); });
            }));
    fitGridColumns();
}

// The grids have their column widths from HistoryList and PaletteCommands,
// which size them when they are made; loading a file keeps those widths.
void TForm1::loadHistoryFile() {
    if (m_historyFile.load(*StringAlignGrid1))
        m_history->colorSwatchesFromCodes();
}

void TForm1::loadPaletteFile() {
    if (m_paletteFile.load(*StringAlignGrid2))
        m_palette->colorCellsFromCodes();
}

} // namespace huevane
