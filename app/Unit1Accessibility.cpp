// The contrast strip, its fixes and the color-vision menu of the main window.
#include "app/ContrastStrip.h"
#include "app/NamedActions.h"
#include "app/Unit1.h"
#include "collections/History.h"
#include "pages/PageBridge.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace huevane {

namespace {
QString visionActionName(VisionMode mode) {
    return QStringLiteral("Vision") + visionModeKey(mode) + u'1';
}
} // namespace

void TForm1::createAccessibility(QWidget* central) {
    m_contrastStrip = new ContrastStrip(*m_roleLocks, central);
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    Suggestcolor1 = addNamedAction(PopupMenu4, "Suggestcolor1");
    Applysuggestion1 = addNamedAction(PopupMenu4, "Applysuggestion1");
}

// "View": the strip shown or hidden, and how the pages show their colors.
void TForm1::createViewMenu() {
    View1 = menuBar()->addMenu(QString());
    View1->setObjectName(QStringLiteral("View1"));
    View1->menuAction()->setObjectName(QStringLiteral("View1"));
    ContrastStrip1 = addNamedAction(View1, "ContrastStrip1");
    ContrastStrip1->setCheckable(true);
    ContrastStrip1->setChecked(true);
    Colorvision1 = View1->addMenu(QString());
    Colorvision1->setObjectName(QStringLiteral("Colorvision1"));
    Colorvision1->menuAction()->setObjectName(QStringLiteral("Colorvision1"));
    m_visionGroup = new QActionGroup(Colorvision1);
    for (const VisionModeInfo& info : visionModes) {
        QAction* item = Colorvision1->addAction(QString());
        item->setObjectName(visionActionName(info.mode));
        item->setCheckable(true);
        item->setData(static_cast<int>(info.mode));
        m_visionGroup->addAction(item);
    }
    m_visionGroup->actions().constFirst()->setChecked(true);
}

void TForm1::connectAccessibility() {
    connect(ContrastStrip1, &QAction::toggled, this,
            guarded([this](bool shown) { ContrastStrip1Click(shown); }));
    connect(m_visionGroup, &QActionGroup::triggered, this, guarded([this](QAction* item) {
                VisionModeClick(static_cast<VisionMode>(item->data().toInt()));
            }));
    // The strip names the mode in the interface's language, also after a switch.
    for (QAction* item : m_visionGroup->actions())
        connect(item, &QAction::changed, this, guarded([this] { showSimulatedMode(); }));
    connect(m_contrastStrip, &ContrastStrip::pairMenuRequested, this,
            guarded([this](int pair, const QPoint& globalPos) {
                ContrastStripPairClick(pair, globalPos);
            }));
    connect(Suggestcolor1, &QAction::triggered, this, guarded([this] { Suggestcolor1Click(); }));
    connect(Applysuggestion1, &QAction::triggered, this,
            guarded([this] { Applysuggestion1Click(); }));
}

void TForm1::ContrastStrip1Click(bool shown) {
    m_contrastStrip->setVisible(shown);
}

void TForm1::VisionModeClick(VisionMode mode) {
    setVisionMode(mode);
}

void TForm1::setVisionMode(VisionMode mode) {
    if (mode != m_visionMode)
        markChanged(SettingsFile);
    m_visionMode = mode;
    findChild<QAction*>(visionActionName(mode))->setChecked(true);
    const VisionPageFilter filter = visionPageFilter(mode);
    // Pages made later take the mode when they are made.
    for (Browser* page : {EmbeddedWB1, EmbeddedWB2})
        if (page)
            setPageDecoration(*page, filter.markup, filter.styleSheet);
    showSimulatedMode();
}

void TForm1::showSimulatedMode() {
    const QAction* item = findChild<QAction*>(visionActionName(m_visionMode));
    const bool simulated = m_visionMode != VisionMode::Normal && item;
    m_contrastStrip->showSimulation(simulated ? QString(item->text()).remove(u'&') : QString());
}

void TForm1::ContrastStripPairClick(int pair, const QPoint& globalPos) {
    m_fixPair = pair;
    const bool fails = suggestedText(m_contrastStrip->scheme(), pair).has_value();
    Suggestcolor1->setEnabled(fails);
    Applysuggestion1->setEnabled(fails);
    PopupMenu4->popup(globalPos);
}

// The nearest passing text color becomes the current color, as every color
// source makes its color current.
void TForm1::Suggestcolor1Click() {
    if (const std::optional<Rgb8> color = suggestedText(m_contrastStrip->scheme(), m_fixPair)) {
        makeCurrentColor(hexCode(*color));
    }
}

// The pair's text role takes the nearest passing color through the page's role
// inputs and repaint, as a palette sent to the preview does.
void TForm1::Applysuggestion1Click() {
    takePreviewColors();
    if (const std::optional<SchemeCodes> fixed =
            withSuggestedText(m_previewScheme.codes, m_fixPair)) {
        SchemeSets sets = schemeSets();
        sets.shown().codes = *fixed;
        applySchemeStep(sets, caption(QStringLiteral("StepSuggestion1")));
    }
}

} // namespace huevane
