// What the main window's controls are called and what their tooltips say:
// the texts come from hidden caption holders, which the language files reach
// like any caption, and from the two labels.
#include "app/DesignSizes.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/History.h"
#include "color/GammaPanel.h"
#include "pages/Browser.h"
#include "pages/PageArea.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace huevane {

namespace {

struct HolderDesign {
    const char* name;
    const char* caption;
};

constexpr HolderDesign holders[] = {
    {"SpeedButton1Hint", "Eyedropper: pick a color from the screen"},
    {"SpeedButton2Hint", "Color dialog: choose a color"},
    {"JvGammaPanel1Hint", "Color spectrum"},
    {"ForegroundHint1", "Foreground Color"},
    {"BackgroundHint1", "Background Color"},
    {"ExchangeHint1", "Exchange colors"},
    {"EmbeddedWB1Hint", "Color wheel"},
    {"EmbeddedWB2Hint", "Web page preview"},
    // The palette grid's columns in palette column order.
    {"PaletteColumn0", "Palette name"},
    {"PaletteColumn1", "Page background"},
    {"PaletteColumn2", "Table header background"},
    {"PaletteColumn3", "Navigation background"},
    {"PaletteColumn4", "Body background"},
    {"PaletteColumn5", "Page header text"},
    {"PaletteColumn6", "Table header text"},
    {"PaletteColumn7", "Link text"},
    {"PaletteColumn8", "Body caption text"},
    {"PaletteColumn9", "Body text"},
};

constexpr int paletteColumns = 10;

void nameWithTip(QWidget* control, const QString& text) {
    control->setAccessibleName(text);
    control->setToolTip(text);
}

} // namespace

void TForm1::createNameHolders() {
    for (const HolderDesign& holder : holders) {
        auto* action = new QAction(QString::fromUtf8(holder.caption), this);
        action->setObjectName(QLatin1String(holder.name));
    }
    nameControls();
}

void TForm1::nameControls() {
    nameWithTip(SpeedButton1, caption(QStringLiteral("SpeedButton1Hint")));
    nameWithTip(SpeedButton2, caption(QStringLiteral("SpeedButton2Hint")));
    JvGammaPanel1->setAccessibleName(caption(QStringLiteral("JvGammaPanel1Hint")));
    JvGammaPanel1->setToolTips({
        .foreground = caption(QStringLiteral("ForegroundHint1")),
        .background = caption(QStringLiteral("BackgroundHint1")),
        .exchange = caption(QStringLiteral("ExchangeHint1")),
    });
    namePages();
    // Each grid is called what its label says.
    StringAlignGrid1->setAccessibleName(RxLabel2->text());
    StringAlignGrid2->setAccessibleName(RxLabel1->text());
    QStringList roles;
    for (int column = 0; column < paletteColumns; ++column)
        roles << caption(QStringLiteral("PaletteColumn") + QString::number(column));
    StringAlignGrid2->setColumnToolTips(roles);
    fitPaletteTitleStrip();
}

// The page areas are named at once, the pages in them once they come.
void TForm1::namePages() {
    const QString wheelName = caption(QStringLiteral("EmbeddedWB1Hint"));
    const QString previewName = caption(QStringLiteral("EmbeddedWB2Hint"));
    m_wheelArea->setAccessibleName(wheelName);
    m_previewArea->setAccessibleName(previewName);
    if (EmbeddedWB1)
        EmbeddedWB1->control()->setAccessibleName(wheelName);
    if (EmbeddedWB2)
        EmbeddedWB2->control()->setAccessibleName(previewName);
}

// The left column is never narrower than the history's swatch and a whole
// code beside the scroll bar, the palette area never narrower than the ten
// columns of a palette beside it: every color of every palette can be reached.
void TForm1::fitGridColumns() {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int codeWidth = std::max(HistoryList::startCodeWidth, HistoryList::codeWidth);
    const int history = 2 * StringAlignGrid1->frameWidth() + StringAlignGrid1->columnWidth(0) +
                        codeWidth + scrollBar;
    Panel6->setMinimumWidth(std::max(Panel6->minimumWidth(), history));
    int palette = 2 * StringAlignGrid2->frameWidth() + scrollBar;
    for (int column = 0; column < paletteColumns; ++column)
        palette += StringAlignGrid2->columnWidth(column);
    StringAlignGrid2->setMinimumWidth(palette);
}

// The palette area is never narrower than its label and its two buttons.
void TForm1::fitPaletteTitleStrip() {
    RxLabel1->adjustSize();
    RxLabel2->adjustSize();
    const int buttons = 2 * design::speedButtonSize.width() + 2 * design::speedButtonGap;
    Panel7->setMinimumWidth(design::paletteLabelPos.x() + RxLabel1->width() +
                            design::speedButtonGap + buttons);
}

} // namespace huevane
