#pragma once

#include "color/ColorSourceCommands.h"
#include "exchange/PaletteModel.h"
#include "imagepalette/ImagePalette.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>

class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;

namespace huevane {

class ColorSwatch;
class MarkedPicture;
struct OfferedImage;

// What the window needs of the main window.
struct ImagePaletteWindowHooks {
    // Making a color current as every color source does (the wheel and the history).
    ColorSourceCallbacks sources;
    // Appends rows to the palette grid.
    std::function<void(const QList<QStringList>& rows)> addPaletteRows;
    // The caption of a name the language table gives.
    std::function<QString(const QString& name)> caption;
};

// The "Palette from image" window: a picture, the colors that suit a scheme
// best as swatches (how many is the user's choice, 1..maxPaletteCount), each
// marked on the picture where it is most present. A click on a swatch makes
// its color current; "Add as palette" appends the colors to the palette grid
// as rows of nine, named after the picture. One window serves every picture:
// a new one takes the place of the last.
class ImagePaletteWindow : public QDialog {
    Q_OBJECT
public:
    // The names of the language table whose captions the window shows.
    static constexpr auto titleCaption = "ImagePaletteWindow1";
    static constexpr auto countCaption = "ImageColorCount1";
    static constexpr auto addCaption = "AddImagePalette1";
    static constexpr auto swatchHintCaption = "ImageSwatchHint1";
    static constexpr auto pastedNameCaption = "PastedImage1";

    ImagePaletteWindow(ImagePaletteWindowHooks hooks, QWidget* parent);

    // Reads an image file and shows its picture and colors, named after the
    // file. A file that is refused raises its Error and leaves the window as
    // it was.
    void showImageFile(const QString& path);
    // The same for a picture in memory (pasted or dropped), under a name.
    void showPicture(const QImage& picture, const QString& name);
    // A file or a picture, as a drop or the clipboard offers it.
    void showOfferedImage(const OfferedImage& image);
    // Takes the captions again, after the language changed.
    void retranslate();

    int colorCount() const;
    void setColorCount(int count);
    // The name of the picture shown; palettes from it take this name.
    QString pictureName() const { return m_name; }
    const ImagePalette& palette() const { return m_palette; }
    QList<ColorSwatch*> swatches() const { return m_swatches; }
    const MarkedPicture& picture() const { return *m_picture; }

    // The colors shown as a palette named after the picture, each color named
    // by its code as the color wheel page labels it.
    NamedPalette shownPalette() const;
    // Appends the colors to the palette grid.
    void addAsPalette();
    // Makes the color of a swatch current.
    void makeCurrent(const ColorSwatch& swatch);

private:
    // Shows a palette found on a picture, once it is known to have colors.
    void present(ImagePalette palette, const QString& name, const QString& fileName);
    void findColors();
    void showColors();

    ImagePaletteWindowHooks m_hooks;
    ImagePalette m_palette;
    QString m_name;
    QString m_fileName; // the file's name in the title; empty for a picture in memory

    MarkedPicture* m_picture = nullptr;
    QLabel* m_countLabel = nullptr;
    QSpinBox* m_count = nullptr;
    QGridLayout* m_swatchGrid = nullptr;
    QList<ColorSwatch*> m_swatches;
    QPushButton* m_add = nullptr;
};

} // namespace huevane
