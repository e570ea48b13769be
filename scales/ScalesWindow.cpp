#include "scales/ScalesWindow.h"

#include "collections/CopyAsMenu.h"
#include "colorspace/HexCode.h"
#include "exchange/ScaleSheets.h"
#include "scales/ScaleSwatch.h"
#include "support/ErrorReport.h"
#include "support/StrMan.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace huevane {

namespace {

constexpr QSize startSize{900, 250};
constexpr int swatchGap = 2;
// What a tone scale's name has after the scale's own: "primary tone".
constexpr auto toneSuffix = " tone";

} // namespace

ScalesWindow::ScalesWindow(ScalesWindowHooks hooks, QWidget* parent)
    : QDialog(parent), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("ScalesWindow"));
    setModal(false);
    setSizeGripEnabled(true);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_nameLabel = new QLabel(this);
    m_name = new QLineEdit(QLatin1String(defaultName), this);
    m_name->setObjectName(QStringLiteral("ScaleNameBox"));
    m_nameLabel->setBuddy(m_name);
    m_preview = new QCheckBox(this);
    m_preview->setObjectName(QStringLiteral("ScalesOfPreviewBox"));
    m_export = new QPushButton(this);
    m_export->setObjectName(QStringLiteral("ScalesExportButton"));
    // Enter in the name box or on a step does not export.
    m_export->setAutoDefault(false);
    top->addWidget(m_nameLabel);
    top->addWidget(m_name);
    top->addSpacing(12);
    top->addWidget(m_preview);
    top->addStretch(1);
    top->addWidget(m_export);
    layout->addLayout(top);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The Tab key goes from the export straight to the steps; the area
    // scrolls to the step that takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* rowsBox = new QWidget(scroll);
    m_rowsLayout = new QVBoxLayout(rowsBox);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->addStretch(1);
    scroll->setWidget(rowsBox);
    layout->addWidget(scroll, 1);

    m_copyAs = new CopyAsMenu(
        QString(), [this] { return m_copyCode; }, this);

    connect(m_preview, &QCheckBox::toggled, this, guarded([this](bool shown) {
                if (shown)
                    takeRoleColors(m_hooks.previewColors());
                render();
                // Each view keeps the height it had: eighteen rows want more room than two.
                const int shownHeight = height();
                resize(width(), m_otherViewHeight);
                m_otherViewHeight = shownHeight;
            }));
    connect(m_export, &QPushButton::clicked, this, guarded([this] { exportScales(); }));
    resize(startSize);
    retranslate();
}

QString ScalesWindow::caption(const char* name) const {
    return m_hooks.caption(QLatin1String(name));
}

void ScalesWindow::retranslate() {
    setWindowTitle(caption(titleCaption));
    m_nameLabel->setText(caption(nameCaption));
    m_preview->setText(caption(previewCaption));
    m_export->setText(caption(exportCaption));
    m_name->setAccessibleName(dialogTitleOf(caption(nameCaption)).remove(u':'));
    m_kindTitles = {caption(stepsCaption), caption(tonesCaption)};
    const QString hint = caption(stepHintCaption);
    for (const Row& row : m_rows)
        for (ScaleSwatch* swatch : row.swatches)
            swatch->setToolTip(hint);
    // The row titles name the kinds and the roles in the new language; the
    // first call makes the rows.
    render();
}

void ScalesWindow::showScales() {
    takeColors(m_hooks.sources.GetWheelColor(), m_hooks.previewColors);
    show();
    raise();
    activateWindow();
}

void ScalesWindow::followColors(const QString& currentCode) {
    if (isVisible())
        takeColors(currentCode, m_hooks.previewColors);
}

void ScalesWindow::followColors(const QString& currentCode, const PreviewScheme& preview) {
    if (isVisible())
        takeColors(currentCode, [&preview] { return preview; });
}

bool ScalesWindow::followsPreview() const {
    return isVisible() && showsPreview();
}

void ScalesWindow::takeColors(const QString& currentCode,
                              const std::function<PreviewScheme()>& previewColors) {
    if (const std::optional<Rgb8> current = rgbFromHex(currentCode.trimmed()))
        m_current = current;
    if (showsPreview())
        takeRoleColors(previewColors());
    render();
}

bool ScalesWindow::showsPreview() const {
    return m_preview->isChecked();
}

void ScalesWindow::setShowsPreview(bool shown) {
    m_preview->setChecked(shown);
}

void ScalesWindow::takeRoleColors(const PreviewScheme& scheme) {
    for (int i = 0; i < roleCount; ++i)
        m_roles[i] = rgbFromHex(scheme.codes[i]);
}

QList<ScalesWindow::ShownScale> ScalesWindow::shownScaleList() const {
    const QString name = m_name->text().trimmed();
    QList<ShownScale> scales;
    const auto addBoth = [&](const QString& titlePrefix, const QString& scaleName,
                             std::optional<Rgb8> color) {
        for (ScaleKind kind : scaleKinds) {
            const bool tones = kind == ScaleKind::MaterialTones;
            scales.append({titlePrefix + m_kindTitles[tones ? 1 : 0],
                           tones ? scaleName + QLatin1String(toneSuffix) : scaleName, color, kind});
        }
    };
    if (!showsPreview()) {
        addBoth(QString(), name, m_current);
        return scales;
    }
    for (int i = 0; i < roleCount; ++i) {
        const QString role = roleHumanNames()[i];
        addBoth(role + QStringLiteral(": "), name + u' ' + role, m_roles[i]);
    }
    return scales;
}

PaletteDocument ScalesWindow::shownScales() const {
    PaletteDocument document;
    for (const ShownScale& scale : shownScaleList())
        if (scale.color)
            document.palettes.append(scalePalette(scale.name, *scale.color, scale.kind));
    return document;
}

QList<QList<ScaleSwatch*>> ScalesWindow::rows() const {
    QList<QList<ScaleSwatch*>> swatches;
    for (const Row& row : m_rows)
        swatches.append(row.swatches);
    return swatches;
}

void ScalesWindow::clearRows() {
    for (const Row& row : m_rows)
        delete row.title->parentWidget();
    m_rows.clear();
}

ScalesWindow::Row ScalesWindow::makeRow(qsizetype stepCount) {
    auto* box = new QWidget;
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(0, 0, 0, 6);
    boxLayout->setSpacing(2);
    Row row{new QLabel(box), {}};
    boxLayout->addWidget(row.title);
    auto* line = new QHBoxLayout;
    line->setSpacing(swatchGap);
    const QString hint = caption(stepHintCaption);
    for (qsizetype i = 0; i < stepCount; ++i) {
        auto* swatch = new ScaleSwatch(box);
        swatch->setToolTip(hint);
        connect(swatch, &ScaleSwatch::clicked, this,
                guarded([this, swatch] { stepClicked(*swatch); }));
        connect(swatch, &ScaleSwatch::menuRequested, this,
                guarded([this, swatch](const QPoint& at) { stepMenuRequested(*swatch, at); }));
        line->addWidget(swatch);
        row.swatches.append(swatch);
    }
    line->addStretch(1);
    boxLayout->addLayout(line);
    // Before the stretch that keeps the rows at the top.
    m_rowsLayout->insertWidget(m_rowsLayout->count() - 1, box);
    return row;
}

// Rows are made again only when their number or lengths change; otherwise the
// swatches take their new steps in place, so the focus stays where it is.
void ScalesWindow::render() {
    const QList<ShownScale> scales = shownScaleList();
    // The sync tick asks every half second: the same colors are not worked out again.
    if (scales == m_shown && !m_rows.isEmpty())
        return;
    m_shown = scales;
    bool sameShape = m_rows.size() == scales.size();
    for (qsizetype i = 0; sameShape && i < scales.size(); ++i)
        sameShape = m_rows[i].swatches.size() == scaleStepNames(scales[i].kind).size();
    if (!sameShape) {
        clearRows();
        for (const ShownScale& scale : scales)
            m_rows.append(makeRow(scaleStepNames(scale.kind).size()));
    }
    for (qsizetype i = 0; i < scales.size(); ++i) {
        const ShownScale& scale = scales[i];
        Row& row = m_rows[i];
        row.title->setText(scale.title);
        const QList<ScaleStep> steps =
            scale.color ? colorScale(*scale.color, scale.kind) : QList<ScaleStep>();
        const QStringList names = scaleStepNames(scale.kind);
        for (qsizetype j = 0; j < row.swatches.size(); ++j)
            row.swatches[j]->showStep(names[j],
                                      scale.color ? std::optional(steps[j].color) : std::nullopt);
    }
}

void ScalesWindow::stepClicked(const ScaleSwatch& swatch) {
    if (const std::optional<Rgb8>& color = swatch.color())
        makeColorCurrent(m_hooks.sources, *color);
}

void ScalesWindow::stepMenuRequested(const ScaleSwatch& swatch, const QPoint& globalPos) {
    m_copyCode = swatch.code();
    m_copyAs->popup(globalPos);
}

void ScalesWindow::exportScales() {
    exportPalettes(
        *m_hooks.exportDialog, dialogTitleOf(caption(exportCaption)),
        [this] { return shownScales(); }, ExportShape::Palettes);
}

} // namespace huevane
