#pragma once

#include "colorspace/Rgb.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QString>

// Files of tests/fixtures/imagepalette/ (made by tools/reference-colors/image-fixtures.mjs,
// the photographs downscaled from Debian's mate-backgrounds; see README there).
inline QString imageFixture(const QString& name) {
    return QStringLiteral(HUEVANE_FIXTURES "/imagepalette/") + name;
}

// The refusal of an image file, as the image readers word it.
inline QString imageRefusal(const QString& path, const QString& fault) {
    return QStringLiteral("Cannot read the image \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), fault);
}

inline huevane::Rgb8 rgbOf(quint32 code) {
    return {static_cast<std::uint8_t>(code >> 16), static_cast<std::uint8_t>(code >> 8),
            static_cast<std::uint8_t>(code)};
}

// The bytes of a picture saved in a format, at the best quality the format has.
inline QByteArray encodedImage(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}
