/*
 * A dialog that shows one picture with its palette as a grid of swatches, each color marked on the
 * picture. Pictures come from files, from memory or from drops, and all pass through present,
 * which stores the palette and its names and rebuilds the swatches. Changing the count re-runs the
 * search on the stored picture. Captions come from the hooks and are set again by retranslate,
 * which also gives each swatch its tooltip and accessible text.
 */
#include "imagewindow/ImagePaletteWindow.h"

#include "imagepalette/ImageReading.h"
#include "imagewindow/ColorSwatch.h"
#include "imagewindow/ImageSources.h"
#include "imagewindow/MarkedPicture.h"
#include "support/ErrorReport.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <utility>

namespace huevane {

namespace {

constexpr int swatchColumns = 3;
constexpr QSize firstSize(760, 480);

} // namespace

ImagePaletteWindow::ImagePaletteWindow(ImagePaletteWindowHooks hooks, QWidget* parent)
    : QDialog(parent), m_hooks(std::move(hooks)) {
    setObjectName(QStringLiteral("ImagePaletteWindow"));
    m_picture = new MarkedPicture(this);
    m_picture->setObjectName(QStringLiteral("ImagePicture"));
    m_countLabel = new QLabel(this);
    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("ImageColorCount"));
    // The spin box keeps the count between 1 and maxPaletteCount, the range colorCount can return.
    m_count->setRange(1, maxPaletteCount);
    m_count->setValue(defaultPaletteCount);
    m_countLabel->setBuddy(m_count);
    m_add = new QPushButton(this);
    m_add->setObjectName(QStringLiteral("AddImagePalette"));
    m_add->setAutoDefault(false);
    // The scheme button is created only when that hook is set; every later use checks m_scheme
    // first.
    if (m_hooks.schemeFromColor) {
        m_scheme = new QPushButton(this);
        m_scheme->setObjectName(QStringLiteral("SchemeFromImagePalette"));
        m_scheme->setAutoDefault(false);
    }

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(m_countLabel);
    countRow->addWidget(m_count);
    countRow->addStretch();
    m_swatchGrid = new QGridLayout;
    m_swatchGrid->setSpacing(4);
    auto* side = new QVBoxLayout;
    side->addLayout(countRow);
    side->addLayout(m_swatchGrid);
    side->addStretch();
    side->addWidget(m_add);
    if (m_scheme)
        side->addWidget(m_scheme);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_picture, 1);
    layout->addLayout(side);
    resize(firstSize);

    // Live: the picture is small, its colors are found again at once.
    connect(m_count, &QSpinBox::valueChanged, this, guarded([this] { findColors(); }));
    connect(m_add, &QPushButton::clicked, this, guarded([this] { addAsPalette(); }));
    if (m_scheme)
        connect(m_scheme, &QPushButton::clicked, this, guarded([this] { schemeFromFirstColor(); }));
    // The drop handler is parented to the window, so it lives as long as the window does.
    new ImageDrops(this, guarded([this](const OfferedImage& image) { showOfferedImage(image); }));
    retranslate();
}

void ImagePaletteWindow::retranslate() {
    const QString title = m_hooks.caption(QLatin1String(titleCaption));
    // A file name wins over the picture's name in the title; with neither, the bare caption is
    // shown.
    setWindowTitle(m_fileName.isEmpty() && m_name.isEmpty()
                       ? title
                       : title + QStringLiteral(": ") +
                             (m_fileName.isEmpty() ? m_name : m_fileName));
    m_countLabel->setText(m_hooks.caption(QLatin1String(countCaption)));
    m_add->setText(m_hooks.caption(QLatin1String(addCaption)));
    if (m_scheme)
        m_scheme->setText(m_hooks.caption(QLatin1String(schemeCaption)));
    m_picture->setAccessibleName(m_name);
    for (ColorSwatch* swatch : m_swatches) {
        // Ranks start at 1, so rank minus one indexes the palette; a share of 0.125 is shown as
        // "12.5".
        const double percent = 100 * m_palette.colors.at(std::size_t(swatch->rank() - 1)).share;
        const QString hint = m_hooks.caption(QLatin1String(swatchHintCaption))
                                 .arg(swatch->code(), QString::number(percent, 'f', 1));
        swatch->setToolTip(hint);
        swatch->setAccessibleName(swatch->text());
        swatch->setAccessibleDescription(hint);
    }
}

void ImagePaletteWindow::showImageFile(const QString& path) {
    // Read whole before anything changes: a refused file leaves the window as it was.
    present(paletteFromImage(path, colorCount()), paletteNameOfImage(path),
            QFileInfo(path).fileName());
}

void ImagePaletteWindow::showPicture(const QImage& picture, const QString& name) {
    present(paletteOfNamedPicture(reducedPicture(picture), name, colorCount()), name, QString());
}

void ImagePaletteWindow::showOfferedImage(const OfferedImage& image) {
    // A file is read from disk when offered; otherwise the picture in memory is used under the
    // pasted-image caption.
    if (!image.file.isEmpty())
        showImageFile(image.file);
    else
        showPicture(image.picture, m_hooks.caption(QLatin1String(pastedNameCaption)));
}

void ImagePaletteWindow::present(ImagePalette palette, const QString& name,
                                 const QString& fileName) {
    // Nothing is stored until the palette has been found, so a failure before this call leaves the
    // window unchanged.
    m_palette = std::move(palette);
    m_name = name;
    m_fileName = fileName;
    m_picture->setPicture(m_palette.picture);
    showColors();
    QDialog::show();
    raise();
    activateWindow();
}

int ImagePaletteWindow::colorCount() const {
    return m_count->value();
}

void ImagePaletteWindow::setColorCount(int count) {
    m_count->setValue(count);
}

// Keeps the name and file name; only the colors and their marks change.
void ImagePaletteWindow::findColors() {
    if (m_palette.picture.isNull())
        return;
    m_palette = paletteFromPicture(m_palette.picture, colorCount());
    showColors();
}

void ImagePaletteWindow::showColors() {
    // The list is emptied before the old swatches are deleted, so it never holds a deleted
    // pointer.
    for (ColorSwatch* swatch : std::exchange(m_swatches, {}))
        delete swatch;
    std::vector<PictureMark> marks;
    for (const PaletteColor& color : m_palette.colors) {
        auto* swatch = new ColorSwatch(int(m_swatches.size()) + 1, color.color, this);
        swatch->setObjectName(QStringLiteral("ImageSwatch%1").arg(swatch->rank()));
        const int place = int(m_swatches.size());
        // Three per row: the fifth swatch, place 4, goes to row 1, column 1.
        m_swatchGrid->addWidget(swatch, place / swatchColumns, place % swatchColumns);
        connect(swatch, &ColorSwatch::clicked, this,
                guarded([this, swatch] { makeCurrent(*swatch); }));
        m_swatches << swatch;
        marks.push_back({color.color, color.point});
    }
    m_picture->setMarks(std::move(marks));
    // Gives the new swatches their tooltips and accessible names.
    retranslate();
}

NamedPalette ImagePaletteWindow::shownPalette() const {
    return paletteFromCodes(colorCodes(m_palette), m_name);
}

void ImagePaletteWindow::addAsPalette() {
    // With no colors there is nothing to add and no rows are sent.
    if (m_palette.colors.empty())
        return;
    m_hooks.addPaletteRows(gridRowsFromPalette(shownPalette()));
}

void ImagePaletteWindow::schemeFromFirstColor() {
    if (!m_palette.colors.empty() && m_hooks.schemeFromColor)
        m_hooks.schemeFromColor(m_palette.colors.front().color);
}

void ImagePaletteWindow::makeCurrent(const ColorSwatch& swatch) {
    makeColorCurrent(m_hooks.sources, swatch.color());
}

} // namespace huevane
