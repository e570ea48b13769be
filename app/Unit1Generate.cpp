// Locks and generation in the main window: the padlocks of the strip, the
// palette grid's header and the generation window share one lock set; Space,
// the palette title strip's button and the View menu's item put a proposal for
// the free roles on the preview.
#include "app/ButtonGlyphs.h"
#include "app/GenerateDialog.h"
#include "app/LockToggle.h"
#include "app/NamedActions.h"
#include "app/Unit1.h"
#include "collections/ColorGrid.h"
#include "collections/History.h"
#include "collections/RoleLockHeader.h"
#include "generate/Generation.h"
#include "generate/RoleColors.h"
#include "pages/Browser.h"
#include "scheme/RoleLockSet.h"
#include "support/Error.h"
#include "support/ErrorReport.h"
#include "support/StrMan.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>

namespace huevane {

namespace {

// The current color when neither the wheel nor the history holds a complete
// code: the wheel's color at the first start.
constexpr auto fallbackCurrentCode = "3366FF";

// The caption keys of the harmony rules, in the order of harmonyRules.
constexpr std::array<const char*, harmonyRules.size()> ruleCaptions = {
    "HarmonyAnalogous1", "HarmonyComplementary1", "HarmonySplitComplementary1",
    "HarmonyTriadic1",   "HarmonyTetradic1",      "HarmonyMonochromatic1",
    "HarmonyAny1",
};

bool isTextBox(const QWidget* widget) {
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    return qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}

} // namespace

void TForm1::createGenerateCommands() {
    View1->addSeparator();
    Generate1 = addNamedAction(View1, "Generate1");
    QAction* options = addNamedAction(View1, "GenerateWindow1");
    // Beside the Scales button, the other source of colors from colors.
    SpeedButton4 = paletteTitleButton("SpeedButton4", generateGlyph());
    static_cast<QBoxLayout*>(Panel7->layout())->insertWidget(1, SpeedButton4);
    connect(Generate1, &QAction::triggered, this, guarded([this] { Generate1Click(); }));
    connect(options, &QAction::triggered, this, guarded([this] { GenerateWindow1Click(); }));
    connect(SpeedButton4, &QToolButton::clicked, Generate1, &QAction::trigger);
}

void TForm1::Generate1Click() {
    // The proposal is built around the wheel's color and the page's locked
    // colors: not before the pages show them.
    m_pages.run([this] { generateProposal(); });
}

void TForm1::GenerateWindow1Click() {
    GenerateDialog& dialog = generateDialog();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

GenerateDialog& TForm1::generateDialog() {
    if (!m_generateDialog) {
        m_generateDialog = new GenerateDialog(*m_roleLocks, GenerateDialogTexts{}, this);
        connect(m_generateDialog, &GenerateDialog::generateRequested, this,
                guarded([this] { Generate1Click(); }));
        retranslateGeneration();
    }
    return *m_generateDialog;
}

// The padlocks' names and the window's words in the interface's language.
void TForm1::retranslateGeneration() {
    std::array<QString, roleCount> roleNames;
    for (int i = 0; i < roleCount; ++i)
        roleNames[i] = caption(QLatin1String(previewRoles[i].captionKey));
    const QString lockHint = caption(QStringLiteral("LockHint1"));
    for (LockToggle* toggle : findChildren<LockToggle*>())
        toggle->nameFor(lockHint, roleNames[toggle->role()]);
    QStringList headerTips(StringAlignGrid2->columnCount());
    for (int i = 0; i < roleCount; ++i)
        headerTips[previewRoles[i].paletteColumn] = lockHint.arg(roleNames[i]);
    if (auto* header = qobject_cast<RoleLockHeader*>(StringAlignGrid2->horizontalHeader()))
        header->setLockTips(headerTips);
    if (!m_generateDialog)
        return;
    GenerateDialogTexts texts{
        .title = dialogTitleOf(caption(QStringLiteral("Generate1"))),
        .rule = caption(QStringLiteral("GenerateRule1")),
        .ruleNames = {},
        .contrast = caption(QStringLiteral("GenerateContrast1")),
        .locks = caption(QStringLiteral("GenerateLocks1")),
        .lockHint = lockHint,
        .generate = caption(QStringLiteral("GenerateButton1")),
        .roleNames = roleNames,
    };
    for (std::size_t i = 0; i < ruleCaptions.size(); ++i)
        texts.ruleNames[i] = caption(QLatin1String(ruleCaptions[i]));
    m_generateDialog->setTexts(texts);
}

void TForm1::generateProposal() {
    // The locked roles keep the colors the page holds now, clicked in or typed.
    takePreviewColors();
    const std::optional<RoleColors> shown = roleColorsOf(m_previewScheme);
    if (!shown)
        throw Error(QStringLiteral("The preview scheme has a role without a color code"));
    GenerationRequest request;
    QString current = completeCode(wheelColor());
    if (current.isEmpty())
        current = completeCode(StringAlignGrid1->cellText(HistoryList::codeColumn, 0));
    request.current = *rgbFromHex(current.isEmpty() ? QLatin1String(fallbackCurrentCode) : current);
    for (int role = 0; role < roleCount; ++role)
        if (m_roleLocks->isLocked(role))
            request.locks[role] = (*shown)[role];
    const GenerationChoices choices =
        m_generateDialog ? m_generateDialog->choices() : GenerationChoices{};
    request.rule = choices.rule;
    request.minimumContrast = choices.minimumContrast;
    request.seed = m_seams.drawSeed ? m_seams.drawSeed() : QRandomGenerator::global()->generate64();

    const GenerationResult result = generateScheme(request);
    if (const auto* refusal = std::get_if<GenerationRefusal>(&result)) {
        showGenerationStatus(
            caption(QStringLiteral("GenerateRefused1"))
                .arg(refusalText(*refusal, request.locks, choices.minimumContrast)));
        return;
    }
    PreviewScheme proposal = previewSchemeOf(std::get<RoleColors>(result));
    // A locked role keeps its code as written, whatever its case.
    for (int role = 0; role < roleCount; ++role)
        if (m_roleLocks->isLocked(role))
            proposal.codes[role] = m_previewScheme.codes[role];
    showGenerationStatus(QString());
    applyProposal(proposal);
}

// A proposal is one step of undo.
void TForm1::applyProposal(const PreviewScheme& proposal) {
    SchemeSets sets = schemeSets();
    sets.shown() = proposal;
    applySchemeStep(sets, caption(QStringLiteral("StepGenerate1")));
}

// The window's status line tells why there is no proposal, and so does the
// generation window; a proposal clears both. The status line appears with the
// first message.
void TForm1::showGenerationStatus(const QString& text) {
    if (!text.isEmpty() || findChild<QStatusBar*>())
        statusBar()->showMessage(text);
    if (m_generateDialog)
        m_generateDialog->setStatus(text);
}

bool TForm1::spaceGenerates() const {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this)
        return true;
    for (Browser* page : {EmbeddedWB1, EmbeddedWB2})
        if (page && (page->control() == focus || page->control()->isAncestorOf(focus)))
            return false;
    return !isTextBox(focus);
}

} // namespace huevane
