/*
 * Builds the "scheme from color" dialog: a seed code line with its swatch, a contrast box paired
 * with a slider, and a grid with one row per role showing light and dark swatches with their
 * codes. Each edit of the seed or the level ends in showSchemes. It parses the seed, asks
 * schemeSetsFromColor for both sets, and repaints every swatch, code and accessible name. OK stays
 * disabled while the seed parses to nothing. The box and the slider keep each other in step, and
 * only the box's change triggers a redraw, so one move redraws once.
 */
#include "app/SchemeFromColorDialog.h"

#include "color/QtColors.h"
#include "colorspace/ColorText.h"
#include "colorspace/HexCode.h"
#include "generate/SchemeFromColor.h"
#include "support/StrMan.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace huevane {

namespace {

constexpr QSize swatchSize{36, 18};
// The slider moves the level in hundredths, as the box shows it.
constexpr int sliderSteps = 100;
constexpr double levelStep = 0.1;
// The minimum width of grid column 3, which holds no widget and so only separates the light
// columns (1, 2) from the dark ones (4, 5).
constexpr int columnGap = 12;

// The background fills from the palette's Window color, so paintSwatch colors the swatch by
// changing its palette alone.
QLabel* newSwatch(QWidget* parent) {
    auto* swatch = new QLabel(parent);
    swatch->setFixedSize(swatchSize);
    swatch->setFrameShape(QFrame::Box);
    swatch->setAutoFillBackground(true);
    return swatch;
}

// A swatch in the color, or empty (the window's own background) for no color.
void paintSwatch(QLabel* swatch, const std::optional<Rgb8>& color) {
    // The palette starts from the parent's, so a missing color resets the swatch to the window's
    // background instead of keeping its last color.
    QPalette palette = swatch->parentWidget()->palette();
    if (color)
        palette.setColor(QPalette::Window, toQColor(*color));
    swatch->setPalette(palette);
}

QLabel* columnHead(const QString& text, QWidget* parent) {
    auto* head = new QLabel(text, parent);
    QFont font = head->font();
    font.setBold(true);
    head->setFont(font);
    return head;
}

} // namespace

SchemeFromColorDialog::SchemeFromColorDialog(const SchemeFromColorTexts& texts,
                                             const QString& seedCode, QWidget* parent)
    : QDialog(parent), m_roleNames(texts.roleNames), m_lightWord(texts.light),
      m_darkWord(texts.dark) {
    setObjectName(QStringLiteral("SchemeFromColorForm"));
    setWindowTitle(dialogTitleOf(texts.menuCaption));

    m_seed = new QLineEdit(seedCode, this);
    m_seed->setObjectName(QStringLiteral("SchemeSeedEdit"));
    m_seed->setAccessibleName(texts.seed);
    m_seedSwatch = newSwatch(this);
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(m_seed);
    seedRow->addWidget(m_seedSwatch);

    m_contrast = new QDoubleSpinBox(this);
    m_contrast->setObjectName(QStringLiteral("SchemeContrastBox"));
    m_contrast->setAccessibleName(texts.contrast);
    // The box holds -1..1 with two decimals and the slider -100..100, so a level of 0.25 is slider
    // step 25.
    m_contrast->setRange(-1.0, 1.0);
    m_contrast->setSingleStep(levelStep);
    m_contrast->setDecimals(2);
    m_contrast->setValue(0.0);
    m_contrastSlider = new QSlider(Qt::Horizontal, this);
    m_contrastSlider->setObjectName(QStringLiteral("SchemeContrastSlider"));
    m_contrastSlider->setAccessibleName(texts.contrast);
    m_contrastSlider->setRange(-sliderSteps, sliderSteps);
    // One page of the slider is 0.1 × 100 = 10 steps, the same move as one step of the box.
    m_contrastSlider->setPageStep(static_cast<int>(levelStep * sliderSteps));
    auto* contrastRow = new QHBoxLayout;
    contrastRow->addWidget(m_contrastSlider, 1);
    contrastRow->addWidget(m_contrast);

    auto* form = new QFormLayout;
    auto* seedLabel = new QLabel(texts.seed, this);
    seedLabel->setBuddy(m_seed);
    auto* contrastLabel = new QLabel(texts.contrast, this);
    contrastLabel->setBuddy(m_contrast);
    form->addRow(seedLabel, seedRow);
    form->addRow(contrastLabel, contrastRow);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setColumnMinimumWidth(3, columnGap);
    // Each head spans two columns, the swatch and the code beneath it.
    grid->addWidget(columnHead(texts.light, this), 0, 1, 1, 2);
    grid->addWidget(columnHead(texts.dark, this), 0, 4, 1, 2);
    addRoleRows(texts, grid);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(grid);
    layout->addWidget(m_buttons);
    // The dialog takes the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The keyboard goes the way the eye does: the seed, the slider, the box.
    setTabOrder(m_seed, m_contrastSlider);
    setTabOrder(m_contrastSlider, m_contrast);

    connect(m_seed, &QLineEdit::textChanged, this, &SchemeFromColorDialog::showSchemes);
    // A level of -0.37 sets the slider to lround(-37.0) = -37. The slider's own signal then sets
    // the box to -0.37, which it already holds, so the two never loop.
    connect(m_contrast, &QDoubleSpinBox::valueChanged, this, [this](double level) {
        m_contrastSlider->setValue(static_cast<int>(std::lround(level * sliderSteps)));
        showSchemes();
    });
    // Step 25 sets the box to 0.25. The box's handler then moves the slider to 25, which it
    // already holds, and redraws once.
    connect(m_contrastSlider, &QSlider::valueChanged, this, [this](int step) {
        // The box rounds to its decimals; a value it holds already changes nothing.
        m_contrast->setValue(static_cast<double>(step) / sliderSteps);
    });
    // The first paint, for the seed code the dialog was opened with.
    showSchemes();
}

void SchemeFromColorDialog::addRoleRows(const SchemeFromColorTexts& texts, QGridLayout* grid) {
    for (int i = 0; i < roleCount; ++i) {
        // Row 0 holds the column heads, so role i sits in row i + 1, and the swatches' object
        // names count from 1.
        const int row = i + 1;
        grid->addWidget(new QLabel(texts.roleNames[i], this), row, 0);
        m_lightSwatches[i] = newSwatch(this);
        m_lightCodes[i] = new QLabel(this);
        m_darkSwatches[i] = newSwatch(this);
        m_darkCodes[i] = new QLabel(this);
        // The columns keep their width while the seed is being typed.
        const int codeWidth = fontMetrics().horizontalAdvance(QStringLiteral("DDDDDD"));
        m_lightCodes[i]->setMinimumWidth(codeWidth);
        m_darkCodes[i]->setMinimumWidth(codeWidth);
        m_lightSwatches[i]->setObjectName(QStringLiteral("LightSwatch%1").arg(row));
        m_darkSwatches[i]->setObjectName(QStringLiteral("DarkSwatch%1").arg(row));
        grid->addWidget(m_lightSwatches[i], row, 1);
        grid->addWidget(m_lightCodes[i], row, 2);
        grid->addWidget(m_darkSwatches[i], row, 4);
        grid->addWidget(m_darkCodes[i], row, 5);
    }
}

double SchemeFromColorDialog::contrastLevel() const {
    return m_contrast->value();
}

std::optional<SchemeSets> SchemeFromColorDialog::schemeSets() const {
    // Text that is no color code gives no seed, and so no sets.
    const std::optional<Rgb8> seed = rgbFromColorText(m_seed->text());
    if (!seed)
        return std::nullopt;
    return schemeSetsFromColor(*seed, contrastLevel());
}

void SchemeFromColorDialog::showSchemes() {
    const std::optional<SchemeSets> sets = schemeSets();
    // The seed swatch follows the text even when no sets can be made.
    paintSwatch(m_seedSwatch, rgbFromColorText(m_seed->text()));
    // OK is usable only while both sets exist, which is what schemeSets returns to the caller.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(sets.has_value());
    const auto show = [this](QLabel* swatch, QLabel* code, const QString& column, int role,
                             const QString& text) {
        paintSwatch(swatch, rgbFromHex(text));
        code->setText(text);
        // A screen reader reads the swatch as its role, its column and its code.
        swatch->setAccessibleName(m_roleNames[role] + QStringLiteral(", ") + column +
                                  QStringLiteral(": ") + text);
    };
    for (int i = 0; i < roleCount; ++i) {
        // Without sets, every code label is cleared with an empty string.
        show(m_lightSwatches[i], m_lightCodes[i], m_lightWord, i,
             sets ? sets->light.codes[i] : QString());
        show(m_darkSwatches[i], m_darkCodes[i], m_darkWord, i,
             sets ? sets->dark->codes[i] : QString());
    }
}

} // namespace huevane
