// The Scales window: its menu item, its button in the palette title strip and
// what it needs of the main window.
#include "app/ButtonGlyphs.h"
#include "app/NamedActions.h"
#include "app/PaletteFileChooser.h"
#include "app/Unit1.h"
#include "color/ColorSourceCommands.h"
#include "exchange/ScaleSheets.h"
#include "scales/ScalesWindow.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace huevane {

void TForm1::createScales() {
    View1->addSeparator();
    Scales1 = addNamedAction(View1, "Scales1");
    // Beside the eyedropper and the color dialog, the other color sources.
    SpeedButton3 = paletteTitleButton("SpeedButton3", scalesGlyph());
    static_cast<QBoxLayout*>(Panel7->layout())->insertWidget(1, SpeedButton3);
    connect(Scales1, &QAction::triggered, this, guarded([this] { Scales1Click(); }));
    connect(SpeedButton3, &QToolButton::clicked, Scales1, &QAction::trigger);
}

void TForm1::Scales1Click() {
    if (!m_scales) {
        m_scaleChooser = std::make_unique<PaletteFileChooser>(this, scaleExportFormats());
        shareLastFolder(*m_scaleChooser);
        m_scales =
            new ScalesWindow(ScalesWindowHooks{
                                 .sources = colorSources(),
                                 // Read on the sync tick's terms: no page round trip at rest.
                                 .previewColors =
                                     [this] {
                                         return m_pages.shown()
                                                    ? m_syncTickPages.previewColors(*EmbeddedWB2)
                                                    : m_previewScheme;
                                     },
                                 .caption = [this](const QString& name) { return caption(name); },
                                 .exportDialog = m_seams.paletteDialog ? m_seams.paletteDialog
                                                                       : m_scaleChooser.get(),
                             },
                             this);
    }
    m_scales->showScales();
}

} // namespace huevane
