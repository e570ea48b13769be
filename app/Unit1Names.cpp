// What the main window's controls are called and what their tooltips say:
// the texts come from hidden caption holders, which the language files reach
// like any caption, and from the two labels.
#include "app/DesignSizes.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/History.h"
#include "color/GammaPanel.h"
#include "imagewindow/ImagePaletteWindow.h"
#include "language/LanguageFiles.h"
#include "pages/Browser.h"
#include "pages/PageArea.h"
#include "scales/ScalesWindow.h"
#include "scheme/PreviewRoles.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

namespace huevane {

namespace {

constexpr int paletteColumns = 10;

void nameWithTip(QWidget* control, const QString& text) {
    control->setAccessibleName(text);
    control->setToolTip(text);
}

} // namespace

// Every control the language table names takes its built-in caption from the
// table; a name that no control carries gets a hidden holder, which the language
// files reach like any caption (tooltips, messages, role names).
void TForm1::applyBuiltInCaptions() {
    for (const LanguageRow& row : languageRows) {
        if (!row.control)
            continue;
        const QString name = QLatin1String(row.control);
        if (!findChild<QAction*>(name) && !findChild<QLabel*>(name))
            (new QAction(this))->setObjectName(name);
        setCaption(name, QString::fromUtf8(row.english));
    }
    nameControls();
}

void TForm1::nameControls() {
    nameWithTip(SpeedButton1, caption(QStringLiteral("SpeedButton1Hint")));
    nameWithTip(SpeedButton2, caption(QStringLiteral("SpeedButton2Hint")));
    nameWithTip(SpeedButton3, caption(QStringLiteral("SpeedButton3Hint")));
    nameWithTip(SpeedButton4, caption(QStringLiteral("SpeedButton4Hint")));
    if (m_scales)
        m_scales->retranslate();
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
    // Every place that names a role (palette tooltips, exports, import messages)
    // takes the names of the interface's language.
    std::array<QString, roleCount> roleNames;
    for (int i = 0; i < roleCount; ++i)
        roleNames[i] = caption(QLatin1String(previewRoles[i].captionKey));
    setRoleHumanNames(roleNames);
    QStringList columns(paletteColumns);
    columns[0] = caption(QStringLiteral("PaletteColumn0"));
    for (int i = 0; i < roleCount; ++i)
        columns[previewRoles[i].paletteColumn] = roleNames[i];
    StringAlignGrid2->setColumnToolTips(columns);
    QStringList titles(paletteColumns);
    titles[0] = caption(QStringLiteral("PaletteTitle0"));
    for (const PreviewRole& role : previewRoles)
        titles[role.paletteColumn] = caption(QLatin1String(role.titleKey));
    StringAlignGrid2->setColumnTitles(titles);
    retranslateGeneration();
    fitPaletteTitleStrip();
    if (m_imagePalette)
        m_imagePalette->retranslate();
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

// The palette area is never narrower than its label and the buttons of its
// strip (the label is left out of the strip's layout).
void TForm1::fitPaletteTitleStrip() {
    const QLayout* strip = Panel7->layout();
    int buttonCount = 0;
    for (int i = 0; i < strip->count(); ++i)
        if (strip->itemAt(i)->widget())
            ++buttonCount;
    RxLabel1->adjustSize();
    RxLabel2->adjustSize();
    const int buttons =
        buttonCount * design::speedButtonSize.width() + buttonCount * design::speedButtonGap;
    Panel7->setMinimumWidth(design::paletteLabelPos.x() + RxLabel1->width() +
                            design::speedButtonGap + buttons);
}

} // namespace huevane
