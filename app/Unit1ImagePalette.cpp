// Palettes from images: the File menu's items of the image palette window,
// and images dropped on the main window or pasted from the clipboard.
#include "app/NamedActions.h"
#include "app/Unit1.h"
#include "collections/PaletteCommands.h"
#include "colorspace/HexCode.h"
#include "imagewindow/ImagePaletteWindow.h"
#include "imagewindow/ImageSources.h"
#include "support/Error.h"
#include "support/ErrorReport.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>

namespace huevane {

void TForm1::createImagePalette() {
    // Two more File menu items after their own separator: an image file, and an image from the
    // clipboard.
    N3->addSeparator();
    QAction* open = addNamedAction(N3, "ImagePalette1");
    QAction* paste = addNamedAction(N3, "PasteImage1");
    // Text boxes (the pages' code boxes among them) take Ctrl+V first.
    paste->setShortcut(QKeySequence::Paste);
    connect(open, &QAction::triggered, this, guarded([this] { ImagePalette1Click(); }));
    connect(paste, &QAction::triggered, this, guarded([this] { PasteImage1Click(); }));
    // Images dropped on the main window go to the image palette window as well.
    new ImageDrops(this, guarded([this](const OfferedImage& image) {
                       imagePaletteWindow().showOfferedImage(image);
                   }));
}

ImagePaletteWindow& TForm1::imagePaletteWindow() {
    // The window is made on first use and then reused; every later call returns the same one.
    if (!m_imagePalette)
        m_imagePalette = new ImagePaletteWindow(
            ImagePaletteWindowHooks{
                .sources = colorSources(),
                .addPaletteRows =
                    [this](const QList<QStringList>& rows) {
                        // The rows taken from an image are appended as one step of the palette
                        // part.
                        recordStep(PalettePart, caption(QStringLiteral("StepImagePalette1")),
                                   [&] { m_palette->appendRows(rows); });
                    },
                .caption = [this](const QString& name) { return caption(name); },
                // As the menu item, once the pages show.
                .schemeFromColor =
                    [this](Rgb8 seed) {
                        // The seed is turned into its hex code, and the scheme is made only once
                        // the pages show.
                        m_pages.run([this, seed] { schemeFromSeed(hexCode(seed)); });
                    },
            },
            this);
    return *m_imagePalette;
}

void TForm1::ImagePalette1Click() {
    const QString title = caption(QLatin1String(ImagePaletteWindow::titleCaption));
    // A chooser set in m_seams is used first; otherwise the file dialog offers image files and all
    // files.
    const std::optional<QString> path =
        m_seams.chooseImageFile
            ? m_seams.chooseImageFile(title)
            : chooseImageFile(this, title,
                              imageFileFilter(caption(QStringLiteral("ImageFiles1")),
                                              caption(QStringLiteral("AllFiles1"))));
    // When no path comes back, nothing is opened.
    if (path)
        imagePaletteWindow().showImageFile(*path);
}

void TForm1::PasteImage1Click() {
    const std::optional<OfferedImage> image =
        offeredImage(QGuiApplication::clipboard()->mimeData());
    // A clipboard without an image raises an Error carrying the caption's text, rather than
    // returning quietly.
    if (!image)
        throw Error(caption(QStringLiteral("NoClipboardImage1")));
    imagePaletteWindow().showOfferedImage(*image);
}

} // namespace huevane
