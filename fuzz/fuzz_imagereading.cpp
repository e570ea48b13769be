// The image reading path on arbitrary bytes: it never crashes; it either refuses the input
// with a message that names it, or gives a picture of at most 256 pixels a side, whose
// palette holds colors found on the picture.
#include "FuzzCheck.h"
#include "imagepalette/CompleteImageFile.h"
#include "imagepalette/ImagePalette.h"
#include "imagepalette/ImageReading.h"
#include "support/Error.h"

using namespace huevane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = bytesOf(data, size);
    // The structure walks on their own, whatever the bytes' real format.
    for (const char* format : {"jpeg", "gif", "bmp"})
        isCutShort(format, bytes);

    const QString name = QStringLiteral("input.img");
    QImage picture;
    try {
        picture = reducedImageFromBytes(bytes, name);
    } catch (const huevane::Error& error) {
        require(error.message().startsWith(QStringLiteral("Cannot read the image \"input.img\". ")),
                "a refusal names the file");
        return 0;
    }
    require(!picture.isNull(), "a read picture has pixels");
    require(picture.width() <= maxReducedSide && picture.height() <= maxReducedSide,
            "a read picture is reduced");
    require(picture.format() == QImage::Format_ARGB32, "a read picture is 32-bit ARGB");

    const ImagePalette palette = paletteFromPicture(picture, maxPaletteCount);
    double shares = 0;
    for (const PaletteColor& color : palette.colors) {
        require(picture.rect().contains(color.point), "a color's point lies on the picture");
        require(qAlpha(picture.pixel(color.point)) == 255, "a color's point is an opaque pixel");
        require(color.share > 0 && color.share <= 1, "a color stands for some pixels");
        shares += color.share;
    }
    require(shares <= 1 + 1e-9, "the colors stand for no more than the picture");
    return 0;
}
