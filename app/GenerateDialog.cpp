#include "app/GenerateDialog.h"

#include "app/LockToggle.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace huevane {

namespace {

constexpr int lockColumns = 3;
constexpr int statusWidth = 360;

// The minimums offered, in the order of the box; the ratios are the same words
// in every language.
constexpr std::array<std::pair<double, const char*>, 2> minimums = {{
    {aaRatio, "4.5:1 (AA)"},
    {aaaRatio, "7:1 (AAA)"},
}};

// The rule of a box's row: "any" first, then the rules in their table's order.
constexpr HarmonyRule ruleOfRow(int row) {
    return row == 0 ? HarmonyRule::Any : harmonyRules[static_cast<std::size_t>(row - 1)].rule;
}

} // namespace

GenerateDialog::GenerateDialog(RoleLockSet& locks, const GenerateDialogTexts& texts,
                               QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("GenerateForm"));

    m_rule = new QComboBox(this);
    m_rule->setObjectName(QStringLiteral("GenerateRuleBox"));
    for (std::size_t i = 0; i < harmonyRules.size(); ++i)
        m_rule->addItem(QString());
    m_contrast = new QComboBox(this);
    m_contrast->setObjectName(QStringLiteral("GenerateContrastBox"));
    for (const auto& [ratio, words] : minimums)
        m_contrast->addItem(QLatin1String(words), ratio);
    m_ruleLabel = new QLabel(this);
    m_ruleLabel->setBuddy(m_rule);
    m_contrastLabel = new QLabel(this);
    m_contrastLabel->setBuddy(m_contrast);
    auto* form = new QFormLayout;
    form->addRow(m_ruleLabel, m_rule);
    form->addRow(m_contrastLabel, m_contrast);

    m_locksHead = new QLabel(this);
    auto* lockGrid = new QGridLayout;
    for (int role = 0; role < roleCount; ++role) {
        auto* toggle = new LockToggle(locks, role, this);
        toggle->setObjectName(QStringLiteral("GenerateLock") +
                              QLatin1String(previewRoles[role].name));
        toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        lockGrid->addWidget(toggle, role / lockColumns, role % lockColumns);
        m_locks[role] = toggle;
    }

    m_generate = new QPushButton(this);
    m_generate->setObjectName(QStringLiteral("GenerateButton"));
    m_generate->setDefault(true);
    connect(m_generate, &QPushButton::clicked, this, &GenerateDialog::generateRequested);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_generate, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("GenerateStatus"));
    m_status->setWordWrap(true);
    m_status->setMinimumWidth(statusWidth);
    m_status->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_locksHead);
    layout->addLayout(lockGrid);
    layout->addWidget(m_status);
    layout->addWidget(buttons);
    setTexts(texts);
}

void GenerateDialog::setTexts(const GenerateDialogTexts& texts) {
    setWindowTitle(texts.title);
    m_ruleLabel->setText(texts.rule);
    m_rule->setAccessibleName(texts.rule);
    for (int row = 0; row < m_rule->count(); ++row) {
        const HarmonyRule rule = ruleOfRow(row);
        for (std::size_t i = 0; i < harmonyRules.size(); ++i)
            if (harmonyRules[i].rule == rule)
                m_rule->setItemText(row, texts.ruleNames[i]);
    }
    m_contrastLabel->setText(texts.contrast);
    m_contrast->setAccessibleName(texts.contrast);
    m_locksHead->setText(texts.locks);
    for (int role = 0; role < roleCount; ++role) {
        m_locks[role]->setText(texts.roleNames[role]);
        m_locks[role]->nameFor(texts.lockHint, texts.roleNames[role]);
    }
    m_generate->setText(texts.generate);
}

GenerationChoices GenerateDialog::choices() const {
    return {ruleOfRow(m_rule->currentIndex()), m_contrast->currentData().toDouble()};
}

void GenerateDialog::setStatus(const QString& text) {
    m_status->setText(text);
}

QString GenerateDialog::status() const {
    return m_status->text();
}

} // namespace huevane
