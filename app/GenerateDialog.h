#pragma once

#include "accessibility/WcagContrast.h"
#include "generate/HarmonyRules.h"
#include "scheme/PreviewRoles.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace huevane {

class LockToggle;
class RoleLockSet;

// What a proposal is asked for besides the locks: the harmony rule and the
// ratio every text pair reaches.
struct GenerationChoices {
    HarmonyRule rule = HarmonyRule::Any;
    double minimumContrast = aaRatio;

    bool operator==(const GenerationChoices&) const = default;
};

// The words of the dialog, in the interface's language.
struct GenerateDialogTexts {
    QString title;
    QString rule;                                       // the rule's label
    std::array<QString, harmonyRules.size()> ruleNames; // in the order of harmonyRules
    QString contrast;                                   // the minimum's label
    QString locks;                                      // the head of the padlocks
    QString lockHint;                                   // a padlock's name, %1 the role
    QString generate;                                   // the button
    std::array<QString, roleCount> roleNames;
};

// "Generate scheme": the harmony rule ("any" first, then the six), the minimum
// contrast (4.5:1 or 7:1), a padlock for each of the nine roles of the window's
// lock set, and a Generate button; under them the outcome of the last proposal
// (why the locks leave none). A window of its own beside the main window, which
// generates with its choices also while it is closed.
class GenerateDialog : public QDialog {
    Q_OBJECT
public:
    GenerateDialog(RoleLockSet& locks, const GenerateDialogTexts& texts, QWidget* parent = nullptr);

    GenerationChoices choices() const;
    void setTexts(const GenerateDialogTexts& texts);
    // The outcome of the last proposal; empty once one was made.
    void setStatus(const QString& text);
    QString status() const;

signals:
    void generateRequested();

private:
    QComboBox* m_rule = nullptr;
    QComboBox* m_contrast = nullptr;
    QLabel* m_ruleLabel = nullptr;
    QLabel* m_contrastLabel = nullptr;
    QLabel* m_locksHead = nullptr;
    std::array<LockToggle*, roleCount> m_locks{};
    QPushButton* m_generate = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace huevane
