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
            .sendSchemeToPreview = [this] { putPreviewColors(); },
            .beep = {},
            .askText = {},
        });

    connect(StringAlignGrid1, &ColorGrid::gridDoubleClicked, this,
            guarded([this] { m_history->StringAlignGrid1DblClick(); }));
    connect(StringAlignGrid1, &ColorGrid::fixedCellPressed, this,
            guarded([this](int row) { m_history->StringAlignGrid1FixedRowClick(row); }));
    connect(StringAlignGrid2, &ColorGrid::gridDoubleClicked, this,
            guarded([this] { m_palette->StringAlignGrid2DblClick(); }));
    connect(StringAlignGrid2, &ColorGrid::contextMenuRequested, this,
            guarded([this](const QPoint& globalPos) {
                m_palette->PopupMenu1Popup(*PopupMenu1);
                PopupMenu1->popup(globalPos);
            }));

    const std::pair<const char*, void (PaletteCommands::*)()> items[] = {
        {"Copycolor1", &PaletteCommands::Copycolor1Click},
        {"Changethiscolor1", &PaletteCommands::Changethiscolor1Click},
        {"Moveright1", &PaletteCommands::Moveright1Click},
        {"Moveleft1", &PaletteCommands::Moveleft1Click},
        {"Setpalette1", &PaletteCommands::Setpalette1Click},
        {"NewPalette1", &PaletteCommands::NewPalette1Click},
        {"Renamethispa1", &PaletteCommands::Renamethispa1Click},
        {"Deletepalette1", &PaletteCommands::Deletepalette1Click},
    };
    for (const auto& [name, command] : items)
        connect(PopupMenu1->findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
                guarded([this, command] {
                    const auto run = [this, command] { (m_palette.get()->*command)(); };
                    // A cell takes the wheel's color only from a page that shows it.
                    if (command == &PaletteCommands::Changethiscolor1Click)
                        m_pages.run(run);
                    else
                        run();
                }));
    connect(Getpalette1, &QAction::triggered, this,
            guarded([this] { m_palette->Getpalette1Click(); }));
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
