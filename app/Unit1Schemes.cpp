// The preview's light and dark sets: which one the page shows, a scheme of
// both from one color, and the dark twin of a light set made by hand.
#include "app/ContrastStrip.h"
#include "app/NamedActions.h"
#include "app/SchemeFromColorDialog.h"
#include "app/Unit1.h"
#include "generate/DarkTwin.h"
#include "generate/RoleColors.h"
#include "pages/PageArea.h"
#include "scheme/PreviewRoles.h"
#include "support/Error.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QMenu>

namespace huevane {

void TForm1::createSchemeCommands() {
    View1->addSeparator();
    DarkScheme1 = addNamedAction(View1, "DarkScheme1");
    DarkScheme1->setCheckable(true);
    DarkScheme1->setEnabled(false); // until a dark set is made
    QAction* fromColor = addNamedAction(View1, "SchemeFromColor1");
    QAction* twin = addNamedAction(View1, "DarkTwin1");

    connect(DarkScheme1, &QAction::triggered, this,
            guarded([this](bool shown) { DarkScheme1Click(shown); }));
    connect(fromColor, &QAction::triggered, this, guarded([this] { SchemeFromColor1Click(); }));
    connect(twin, &QAction::triggered, this, guarded([this] { DarkTwin1Click(); }));
}

SchemeSets TForm1::schemeSets() const {
    SchemeSets sets = m_schemeSets;
    sets.shown() = m_previewScheme;
    return sets;
}

void TForm1::setSchemeSets(const SchemeSets& sets) {
    m_schemeSets = sets;
    m_schemeSets.darkShown = sets.darkShown && sets.dark.has_value();
    m_previewScheme = m_schemeSets.shown();
    m_previewArea->setBackground(previewBackground(m_previewScheme));
    DarkScheme1->setEnabled(m_schemeSets.dark.has_value());
    DarkScheme1->setChecked(m_schemeSets.darkShown);
    markChanged(SettingsFile);
}

void TForm1::showSchemeSets(const SchemeSets& sets) {
    setSchemeSets(sets);
    putPreviewColors();
    m_contrastStrip->showScheme(m_previewScheme.codes);
}

// The set the page leaves keeps what the user did to it there.
void TForm1::DarkScheme1Click(bool shown) {
    takePreviewColors();
    SchemeSets sets = schemeSets();
    sets.darkShown = shown;
    applySchemeStep(sets, caption(QStringLiteral("StepDarkScheme1")));
}

void TForm1::SchemeFromColor1Click() {
    // The dialog opens on the wheel's color: not before the page shows it.
    m_pages.run([this] { schemeFromSeed(wheelColor()); });
}

void TForm1::schemeFromSeed(const QString& seedCode) {
    SchemeFromColorDialog dialog(
        SchemeFromColorTexts{
            .menuCaption = caption(QStringLiteral("SchemeFromColor1")),
            .seed = caption(QStringLiteral("SchemeSeed1")),
            .contrast = caption(QStringLiteral("SchemeContrast1")),
            .light = caption(QStringLiteral("SchemeLight1")),
            .dark = caption(QStringLiteral("SchemeDark1")),
            .roleNames = roleHumanNames(),
        },
        seedCode, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (std::optional<SchemeSets> made = dialog.schemeSets()) {
        // Both sets are new; the page goes on showing the light or the dark one.
        made->darkShown = m_schemeSets.darkShown;
        applySchemeStep(*made, caption(QStringLiteral("StepSchemeFromColor1")));
    }
}

// The dark twin of the light set as it stands, shown at once.
void TForm1::DarkTwin1Click() {
    takePreviewColors();
    applySchemeStep(withDarkTwin(schemeSets()), caption(QStringLiteral("StepDarkTwin1")));
}

} // namespace huevane
