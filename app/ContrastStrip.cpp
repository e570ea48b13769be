#include "app/ContrastStrip.h"

#include "app/LockToggle.h"
#include "language/LanguageFiles.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

namespace huevane {

namespace {

// The strip takes the window's interface font, in which the five pairs fit
// the width of the window at its first start.
constexpr int cellPadding = 2;

// A hidden holder of a caption of the language table, which language files reach.
QAction* captionHolder(const QString& name, QObject* parent) {
    auto* action = new QAction(builtInCaption(name), parent);
    action->setObjectName(name);
    return action;
}

QString cssColor(const std::optional<Rgb8>& color, const char* fallback) {
    return color ? u'#' + hexCode(*color) : QLatin1String(fallback);
}

// The pair's sample: "Aa" in its text color on its background.
QString sampleMarkup(const PairContrast& pair) {
    return QStringLiteral("<span style=\"background-color:%1; color:%2\">Aa</span>")
        .arg(cssColor(pair.background, "transparent"), cssColor(pair.text, "palette(text)"));
}

// A padlock of the strip: as high as the strip's line and narrow, so the pairs
// keep as much of their width as they can.
constexpr int lockWidth = 12;

LockToggle* stripLock(RoleLockSet& locks, const char* role, const QString& name, int height,
                      QWidget* parent) {
    auto* toggle = new LockToggle(locks, roleIndex(role), parent);
    toggle->setObjectName(name);
    toggle->setFixedSize(lockWidth, height);
    toggle->setIconSize(QSize(lockWidth, lockWidth));
    return toggle;
}

// A pair's cell: reached by Tab, and showing the focus as the style draws it.
class PairCell : public QLabel {
public:
    explicit PairCell(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::TabFocus); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

// The keys that open a cell's menu, as a click does: Enter, and the menu key
// (or Shift+F10, which stands for it).
bool opensMenu(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Menu:
        return true;
    case Qt::Key_F10:
        return key.modifiers() == Qt::ShiftModifier;
    default:
        return false;
    }
}

} // namespace

ContrastStrip::ContrastStrip(RoleLockSet& locks, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ContrastStrip"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(cellPadding, 0, 0, 0);
    layout->setSpacing(cellPadding);
    // At most one line of text high.
    const int lineHeight = fontMetrics().height() + cellPadding;
    m_simulation = new QLabel(this);
    m_simulation->setObjectName(QStringLiteral("ContrastSimulation"));
    m_simulation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_simulation->hide();
    layout->addWidget(m_simulation);
    for (int i = 0; i < contrastPairCount; ++i) {
        const QString number = QString::number(i + 1);
        m_textLocks[i] =
            stripLock(locks, rolePairs[i].textRole,
                      QStringLiteral("ContrastLock%1Text").arg(number), lineHeight, this);
        m_backgroundLocks[i] =
            stripLock(locks, rolePairs[i].backgroundRole,
                      QStringLiteral("ContrastLock%1Background").arg(number), lineHeight, this);
        // The pair's two padlocks side by side, the text's first.
        auto* locksOfPair = new QHBoxLayout;
        locksOfPair->setSpacing(0);
        locksOfPair->addWidget(m_textLocks[i]);
        locksOfPair->addWidget(m_backgroundLocks[i]);
        layout->addLayout(locksOfPair);
        m_pairNames[i] = captionHolder(QLatin1String(rolePairs[i].captionKey), this);
        auto* cell = new PairCell(this);
        cell->setObjectName(QStringLiteral("ContrastCell") + number);
        cell->setTextFormat(Qt::RichText);
        // Each cell takes the width of its text where the window has room; a
        // narrower window shows what fits of each and is never widened.
        cell->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        cell->setMinimumWidth(1);
        cell->setCursor(Qt::PointingHandCursor);
        cell->installEventFilter(this);
        layout->addWidget(cell);
        m_cells[i] = cell;
    }
    layout->addStretch(1);
    m_fails = captionHolder(QStringLiteral("Contrastfails1"), this);
    m_passes = captionHolder(QStringLiteral("Contrastpasses1"), this);
    m_noResult = captionHolder(QStringLiteral("Contrastnoresult1"), this);
    m_fail = captionHolder(QStringLiteral("Contrastfail1"), this);
    for (QAction* holder : findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        connect(holder, &QAction::changed, this, &ContrastStrip::render);
    setFixedHeight(lineHeight);
    render();
}

void ContrastStrip::showScheme(const SchemeCodes& codes) {
    if (codes == m_codes)
        return;
    m_codes = codes;
    render();
}

void ContrastStrip::showSimulation(const QString& modeName) {
    // The pages and the current color show simulated colors beside the true
    // numbers: the mode's name in bold says so.
    m_simulation->setText(QStringLiteral("<b>%1</b>").arg(modeName.toHtmlEscaped()));
    m_simulation->setAccessibleName(modeName);
    m_simulation->setVisible(!modeName.isEmpty());
}

ContrastWords ContrastStrip::words() const {
    return ContrastWords{
        .fails = m_fails->text(),
        .passes = m_passes->text(),
        .noResult = m_noResult->text(),
        .fail = m_fail->text(),
    };
}

void ContrastStrip::render() {
    const ContrastWords shownWords = words();
    auto pairs = schemeContrasts(m_codes);
    for (int i = 0; i < contrastPairCount; ++i) {
        PairContrast& pair = pairs[i];
        pair.label = m_pairNames[i]->text();
        QLabel* cell = m_cells[i];
        // Words from a language file are text, never markup.
        cell->setText(sampleMarkup(pair) + QStringLiteral("&nbsp;") +
                      shownFigures(pair, shownWords).toHtmlEscaped());
        const QString spoken = spokenText(pair, shownWords);
        const QString lightness = spokenLightnessContrast(pair);
        cell->setAccessibleName(spoken);
        cell->setAccessibleDescription(lightness);
        cell->setToolTip(lightness.isEmpty() ? spoken : spoken + u'\n' + lightness);
    }
}

bool ContrastStrip::eventFilter(QObject* watched, QEvent* event) {
    const auto pair = std::find(m_cells.begin(), m_cells.end(), watched);
    if (pair == m_cells.end())
        return QWidget::eventFilter(watched, event);
    const int i = int(pair - m_cells.begin());
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        emit pairMenuRequested(i, mouse->globalPosition().toPoint());
        return true;
    }
    // From the keyboard the menu opens under the cell.
    if (event->type() == QEvent::KeyPress && opensMenu(*static_cast<QKeyEvent*>(event))) {
        emit pairMenuRequested(i, m_cells[i]->mapToGlobal(m_cells[i]->rect().bottomLeft()));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace huevane
