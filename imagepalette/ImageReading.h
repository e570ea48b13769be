#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace huevane {

// Pictures larger than this on either side are read at a reduced size.
constexpr int maxReducedSide = 256;
// Larger images are refused from their header, before any pixel is decoded.
constexpr qint64 maxImagePixels = 100'000'000;
// Files larger than this are refused unread.
constexpr qint64 maxImageFileBytes = qint64(512) << 20;

// Refuses an image with one Error: "Cannot read the image "<name>". <fault>".
[[noreturn]] void refuseImage(const QString& name, const QString& fault);

// The size an image is read at: its own when it fits in maxReducedSide squared, otherwise
// the largest size of the same shape (rounded, at least one pixel) that fits.
QSize reducedSize(QSize size);

// The picture of an image file in any format Qt's image plugins read (PNG, JPEG, WebP, GIF,
// BMP, ...; recognised by its contents, not its name), at reducedSize(), area-averaged, as
// 32-bit ARGB, turned as its orientation tag says. A file that cannot be opened, is not an
// image, is cut short or damaged, or holds more than maxImagePixels is refused with one
// Error that names the file and the fault.
QImage readReducedImage(const QString& path);

// As above, for the bytes of a file; `name` names it in the refusal.
QImage reducedImageFromBytes(const QByteArray& bytes, const QString& name);

// A picture already in memory (one pasted from the clipboard) at reducedSize(),
// area-averaged, as 32-bit ARGB: what readReducedImage() gives for a file.
QImage reducedPicture(const QImage& picture);

} // namespace huevane
