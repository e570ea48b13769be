// Palette files (export and import) and colors copied as CSS texts.
#include "app/NamedActions.h"
#include "app/PaletteFileChooser.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/CopyAsMenu.h"
#include "collections/History.h"
#include "collections/PaletteCommands.h"
#include "exchange/ImportMessage.h"
#include "exchange/SchemeExport.h"
#include "pages/PageBridge.h"
#include "support/ErrorReport.h"
#include "support/StrMan.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

namespace huevane {

namespace {

// Sets the same object name on the menu and on its menu action, so that a lookup of a QAction by
// that name, as caption and setCaption do, reaches the menu's title. The menu is returned so the
// call can wrap addMenu or a new menu in one expression.
template <class Menu> Menu* named(Menu* menu, const char* name) {
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

void TForm1::createExchangeCommands() {
    // The chooser is this window's own file dialog; exportToFile and ImportPalettes1Click use it
    // only when no palette dialog has been set in m_seams.
    m_paletteChooser = std::make_unique<PaletteFileChooser>(this);
    shareLastFolder(*m_paletteChooser);
    // An inform function set beforehand is kept; only an empty one gets the message box.
    if (!m_seams.inform)
        m_seams.inform = [this](const QString& message) {
            QMessageBox::information(this, QStringLiteral("Huevane"), message);
        };

    // File menu: the exports, the import, the current color as CSS texts.
    N3->addSeparator();
    // The title is empty here; it gets its text by the name "Export1" once a language's captions
    // are applied.
    QMenu* exportMenu = named(N3->addMenu(QString()), "Export1");
    QAction* allRows = addNamedAction(exportMenu, "ExportPalettes1");
    QAction* preview = addNamedAction(exportMenu, "ExportPreview1");
    QAction* wheel = addNamedAction(exportMenu, "ExportWheel1");
    QAction* import = addNamedAction(N3, "ImportPalettes1");
    // The menu gets a function rather than a color, so it reads the wheel's color whenever it
    // calls it.
    N3->addMenu(named(new CopyAsMenu(
                          QString(), [this] { return wheelColor(); }, N3),
                      "CopyColorAs1"));

    // Palette menu: the selected rows out, files in, the cell's color as CSS texts.
    PopupMenu1->addSeparator();
    PopupMenu1->addMenu(named(new CopyAsMenu(
                                  QString(),
                                  [this] {
                                      // The text of whichever palette cell is selected, in any
                                      // column.
                                      const GridCell cell = StringAlignGrid2->selectedCell();
                                      return StringAlignGrid2->cellText(cell.column, cell.row);
                                  },
                                  PopupMenu1),
                              "CopyCellAs1"));
    QAction* selectedRows = addNamedAction(PopupMenu1, "ExportSelected1");
    QAction* importToo = addNamedAction(PopupMenu1, "ImportPalettes2");

    // History grid: its menu is the cell's color as CSS texts.
    PopupMenu3 = named(new CopyAsMenu(
                           QString(),
                           [this] {
                               // Always the code column of the selected row, whichever column was
                               // clicked.
                               return StringAlignGrid1->cellText(
                                   HistoryList::codeColumn, StringAlignGrid1->selectedCell().row);
                           },
                           this),
                       "PopupMenu3");
    connect(StringAlignGrid1, &ColorGrid::contextMenuRequested, PopupMenu3,
            [this](const QPoint& globalPos) { PopupMenu3->popup(globalPos); });

    // The document is passed as a function, and paletteRows(false) takes every row.
    connect(allRows, &QAction::triggered, this, guarded([this, allRows] {
                exportToFile(allRows, ExportShape::Palettes, [this] {
                    return documentFromGridRows(m_palette->paletteRows(false));
                });
            }));
    // paletteRows(true) takes only the selected rows.
    connect(selectedRows, &QAction::triggered, this, guarded([this, selectedRows] {
                exportToFile(selectedRows, ExportShape::Palettes,
                             [this] { return documentFromGridRows(m_palette->paletteRows(true)); });
            }));
    // The schemes of the pages are exported once the pages show them.
    connect(preview, &QAction::triggered, this, guarded([this, preview] {
                m_pages.run([this, preview] {
                    // With a dark set both sets go, each format writing them its way.
                    exportToFile(preview, schemeExportShape(m_schemeSets), [this] {
                        // The page's colors are taken into the preview scheme first, so colors
                        // clicked in or typed on the page are in the document.
                        takePreviewColors();
                        return schemeExportDocument(schemeSets());
                    });
                });
            }));
    connect(wheel, &QAction::triggered, this, guarded([this, wheel] {
                m_pages.run([this, wheel] {
                    exportToFile(wheel, ExportShape::Scheme, [this] {
                        // A single palette, named "Color wheel", of the wheel page's scheme codes.
                        return PaletteDocument{{paletteFromCodes(getWheelScheme(*EmbeddedWB1),
                                                                 QStringLiteral("Color wheel"))}};
                    });
                });
            }));
    // The File menu's item and the palette menu's item run the same import.
    connect(import, &QAction::triggered, this, guarded([this] { ImportPalettes1Click(); }));
    connect(importToo, &QAction::triggered, this, guarded([this] { ImportPalettes1Click(); }));
}

void TForm1::exportToFile(const QAction* item, ExportShape shape,
                          const std::function<PaletteDocument()>& contents) {
    // A palette dialog in m_seams takes the place of the window's own chooser.
    PaletteFileDialog& dialog = m_seams.paletteDialog ? *m_seams.paletteDialog : *m_paletteChooser;
    exportPalettes(dialog, dialogTitleOf(item->text()), contents, shape);
}

void TForm1::ImportPalettes1Click() {
    PaletteFileDialog& dialog = m_seams.paletteDialog ? *m_seams.paletteDialog : *m_paletteChooser;
    // The dialog's title always comes from the File menu's item, even when the palette menu's
    // ImportPalettes2 was triggered.
    const QAction* item = findChild<QAction*>(QStringLiteral("ImportPalettes1"));
    const std::optional<ImportedPalettes> imported =
        importPalettes(dialog, dialogTitleOf(item->text()));
    // Without imported palettes, no step is recorded and no message is shown.
    if (!imported)
        return;
    // Appending the rows inside recordStep makes the whole import one step of the palette part.
    recordStep(PalettePart, caption(QStringLiteral("StepImportPalettes1")),
               [&] { m_palette->appendRows(gridRowsFromDocument(imported->document)); });
    // The message's words are looked up through caption, in the interface's language.
    m_seams.inform(importMessage(*imported, [this](const QString& name) { return caption(name); }));
}

} // namespace huevane
