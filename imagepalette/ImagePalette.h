#pragma once

#include "colorspace/Rgb.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <vector>

namespace huevane {

constexpr int defaultPaletteCount = 5;
constexpr int maxPaletteCount = 24;

struct PaletteColor {
    Rgb8 color;
    double share = 0; // the part of the picture's opaque pixels this color stands for, 0..1
    QPoint point;     // where on the picture the color is most present
};

struct ImagePalette {
    QImage picture;                   // the (reduced) picture the colors were found on
    std::vector<PaletteColor> colors; // the best for theming first
};

// The `count` best colors of a picture for theming (count is kept to 1..maxPaletteCount):
// its opaque pixels (pixels with alpha below 255 are left out) are quantized to at most
// maxQuantizedColors colors, which the theme score ranks. Fewer colors come when the
// picture's hues do not allow `count`; none when it has no opaque pixel.
ImagePalette paletteFromPicture(const QImage& picture, int count = defaultPaletteCount);

// The same for a picture that must give colors: one without an opaque pixel is
// refused with an Error that names it `name`.
ImagePalette paletteOfNamedPicture(const QImage& picture, const QString& name,
                                   int count = defaultPaletteCount);

// The same for an image file, read by readReducedImage(). A file that cannot be read, or
// whose picture has no opaque pixel, is refused with an Error that names it.
ImagePalette paletteFromImage(const QString& path, int count = defaultPaletteCount);

// The six-digit codes RRGGBB of a palette's colors, best first.
QStringList colorCodes(const ImagePalette& palette);

// The name a palette from an image file takes: the file's name without its
// extension ("ladybird" for "photos/ladybird.png"), or the whole name when
// nothing stands before the extension.
QString paletteNameOfImage(const QString& path);

} // namespace huevane
