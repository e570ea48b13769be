#include "imagepalette/ImageReading.h"

#include "imagepalette/CompleteImageFile.h"
#include "support/Error.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <cmath>

namespace huevane {

namespace {

// Qt refuses to decode images larger than 256 MiB by default; an image of
// maxImagePixels at 16 bits per channel takes 800 MB.
constexpr int allocationLimitMiB = 1024;

QString damaged() {
    return QStringLiteral("Its image data are damaged or cut short");
}

} // namespace

void refuseImage(const QString& name, const QString& fault) {
    throw Error(QStringLiteral("Cannot read the image \"%1\". %2")
                    .arg(QDir::toNativeSeparators(name), fault));
}

QSize reducedSize(QSize size) {
    if (size.width() <= maxReducedSide && size.height() <= maxReducedSide)
        return size;
    const double scale =
        std::min(double(maxReducedSide) / size.width(), double(maxReducedSide) / size.height());
    const auto side = [scale](int length) {
        return std::clamp(int(std::lround(length * scale)), 1, maxReducedSide);
    };
    return {side(size.width()), side(size.height())};
}

QImage reducedImageFromBytes(const QByteArray& bytes, const QString& name) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        refuseImage(name, QStringLiteral("It is not an image file in a format this program reads"));
    // The header's size, read before any pixel is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        refuseImage(name, damaged());
    if (qint64(size.width()) * size.height() > maxImagePixels)
        refuseImage(name,
                    QStringLiteral("It is %1 × %2 pixels; images of at most %3 megapixels are read")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(maxImagePixels / 1'000'000));
    if (isCutShort(format, bytes))
        refuseImage(name, damaged());

    const QSize target = reducedSize(size);
    // Qt's smooth scaling of a smaller picture averages the areas each pixel covers; JPEG
    // decoders first scale by whole eighths, which averages the same way.
    if (target != size)
        reader.setScaledSize(target);
    if (QImageReader::allocationLimit() < allocationLimitMiB)
        QImageReader::setAllocationLimit(allocationLimitMiB);
    const QImage image = reader.read();
    if (image.isNull())
        refuseImage(name, damaged());
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage reducedPicture(const QImage& picture) {
    const QSize target = reducedSize(picture.size());
    // Qt's smooth scaling of a smaller picture averages the areas each pixel covers.
    const QImage reduced = target == picture.size() ? picture
                                                    : picture.scaled(target, Qt::IgnoreAspectRatio,
                                                                     Qt::SmoothTransformation);
    return reduced.convertToFormat(QImage::Format_ARGB32);
}

QImage readReducedImage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuseImage(path, file.errorString());
    if (file.size() > maxImageFileBytes)
        refuseImage(path,
                    QStringLiteral("The file is larger than %1 MiB").arg(maxImageFileBytes >> 20));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        refuseImage(path, file.errorString());
    return reducedImageFromBytes(bytes, path);
}

} // namespace huevane
