/*
 * Turns a picture into ranked theme colors. It converts the picture to 32-bit ARGB and collects
 * the opaque pixels with their places. It quantizes them and ranks the clusters with rankForTheme.
 * For each ranked cluster it records the cluster's share of the opaque pixels and the point
 * mostPresentPoint finds from a map of each place's cluster. The named and file variants add the
 * refusal and the reading.
 */
#include "imagepalette/ImagePalette.h"

#include "colorspace/HexCode.h"
#include "imagepalette/CelebiQuantizer.h"
#include "imagepalette/ImageReading.h"
#include "imagepalette/MostPresentPoint.h"
#include "imagepalette/ThemeScore.h"

#include <QFileInfo>
#include <algorithm>

namespace huevane {

namespace {

constexpr int opaque = 255;

// The opaque pixels of a picture, and the place of each in reading order.
struct OpaquePixels {
    std::vector<Rgb8> colors;
    // Each place is y × width + x, the index into the cluster map built in paletteFromPicture.
    std::vector<int> places;
};

OpaquePixels opaquePixelsOf(const QImage& argb) {
    OpaquePixels pixels;
    for (int y = 0; y < argb.height(); ++y) {
        // A scan line can be read as QRgb only because the caller passes a Format_ARGB32 picture.
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) < opaque)
                continue;
            pixels.colors.push_back({static_cast<std::uint8_t>(qRed(line[x])),
                                     static_cast<std::uint8_t>(qGreen(line[x])),
                                     static_cast<std::uint8_t>(qBlue(line[x]))});
            pixels.places.push_back(y * argb.width() + x);
        }
    }
    return pixels;
}

} // namespace

ImagePalette paletteFromPicture(const QImage& picture, int count) {
    ImagePalette palette{picture.convertToFormat(QImage::Format_ARGB32), {}};
    const OpaquePixels pixels = opaquePixelsOf(palette.picture);
    const PixelClusters quantized = quantizeColors(pixels.colors);
    // The count is kept to 1..24, so 0 asks for one color and 30 for 24.
    const std::vector<int> ranked =
        rankForTheme(quantized.clusters, std::clamp(count, 1, maxPaletteCount));

    // Places of pixels that are not fully opaque keep −1, which is no cluster index.
    std::vector<int> clusterAt(std::size_t(picture.width()) * picture.height(), -1);
    for (std::size_t i = 0; i < pixels.places.size(); ++i)
        clusterAt[pixels.places[i]] = quantized.clusterOfPixel[i];
    for (const int cluster : ranked)
        palette.colors.push_back(
            {quantized.clusters[cluster].color,
             double(quantized.clusters[cluster].population) / double(pixels.colors.size()),
             mostPresentPoint(picture.size(), clusterAt, cluster)});
    return palette;
}

ImagePalette paletteOfNamedPicture(const QImage& picture, const QString& name, int count) {
    ImagePalette palette = paletteFromPicture(picture, count);
    // refuseImage throws, so only a palette with colors is returned.
    if (palette.colors.empty())
        refuseImage(name, QStringLiteral("It has no opaque pixels"));
    return palette;
}

ImagePalette paletteFromImage(const QString& path, int count) {
    return paletteOfNamedPicture(readReducedImage(path), path, count);
}

QStringList colorCodes(const ImagePalette& palette) {
    QStringList codes;
    for (const PaletteColor& color : palette.colors)
        codes << hexCode(color.color);
    return codes;
}

QString paletteNameOfImage(const QString& path) {
    const QFileInfo file(path);
    const QString name = file.completeBaseName();
    // A name with nothing before its extension, such as ".profile", has an empty complete base
    // name, so the whole file name is used.
    return name.isEmpty() ? file.fileName() : name;
}

} // namespace huevane
