#include "imagepalette/CompleteImageFile.h"

#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace huevane {

namespace {

class Bytes {
public:
    explicit Bytes(QByteArrayView bytes) : m_bytes(bytes) {}
    qsizetype size() const { return m_bytes.size(); }
    bool has(qint64 end) const { return end <= m_bytes.size(); }
    std::uint8_t at(qint64 i) const { return static_cast<std::uint8_t>(m_bytes[i]); }
    std::uint32_t littleEndian16(qint64 i) const {
        return qFromLittleEndian<quint16>(m_bytes.data() + i);
    }
    std::uint32_t littleEndian32(qint64 i) const {
        return qFromLittleEndian<quint32>(m_bytes.data() + i);
    }
    // The next 0xFF at or after i, or size() when none.
    qint64 nextFF(qint64 i) const {
        const void* found = std::memchr(m_bytes.data() + i, 0xFF, std::size_t(size() - i));
        return found ? static_cast<const char*>(found) - m_bytes.data() : size();
    }

private:
    QByteArrayView m_bytes;
};

constexpr std::uint8_t markerPrefix = 0xFF;
constexpr std::uint8_t endOfImage = 0xD9;
constexpr std::uint8_t startOfScan = 0xDA;

// The restart markers RST0..RST7, which may stand in entropy-coded data.
bool isRestartMarker(std::uint8_t marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

constexpr std::uint8_t startOfImage = 0xD8;
constexpr std::uint8_t temporaryMarker = 0x01; // TEM

// Markers that stand alone, without a length: start of image, restarts, TEM.
bool isStandaloneMarker(std::uint8_t marker) {
    return marker == temporaryMarker || isRestartMarker(marker) || marker == startOfImage;
}

// Walks the JPEG segments, and the entropy-coded data after each start of scan, up to
// the end-of-image marker.
bool jpegCutShort(const Bytes& bytes) {
    qint64 at = 2; // after the start-of-image marker
    for (;;) {
        at = bytes.nextFF(at);
        while (bytes.has(at + 1) && bytes.at(at) == markerPrefix)
            ++at; // fill bytes
        if (!bytes.has(at + 1))
            return true;
        const std::uint8_t marker = bytes.at(at++);
        if (marker == endOfImage)
            return false;
        if (isStandaloneMarker(marker))
            continue;
        if (!bytes.has(at + 2))
            return true;
        const qint64 length = (bytes.at(at) << 8) | bytes.at(at + 1);
        at += length;
        if (length < 2 || !bytes.has(at))
            return true;
        if (marker != startOfScan)
            continue;
        // Entropy-coded data: 0xFF is followed by 0 (a stuffed byte) or a restart marker,
        // anything else is the next marker.
        for (;;) {
            at = bytes.nextFF(at);
            if (!bytes.has(at + 2))
                return true;
            const std::uint8_t next = bytes.at(at + 1);
            if (next != 0 && !isRestartMarker(next))
                break;
            at += 2;
        }
    }
}

constexpr std::uint8_t gifExtension = 0x21;
constexpr std::uint8_t gifImage = 0x2C;
constexpr std::uint8_t gifTrailer = 0x3B;
constexpr qint64 gifHeaderBytes = 13; // signature, version and logical screen descriptor
constexpr qint64 gifImageDescriptorBytes = 9;
constexpr std::uint8_t gifHasColorTable = 0x80;

qint64 gifColorTableBytes(std::uint8_t packed) {
    return (packed & gifHasColorTable) ? 3 * (qint64(2) << (packed & 0x07)) : 0;
}

// Skips a chain of data sub-blocks; false when the bytes end inside it.
bool skipGifSubBlocks(const Bytes& bytes, qint64& at) {
    for (;;) {
        if (!bytes.has(at + 1))
            return false;
        const std::uint8_t length = bytes.at(at++);
        if (length == 0)
            return true;
        at += length;
    }
}

// Walks the GIF blocks up to the trailer. A file that ends right after a whole image
// without its trailer is taken as complete, as decoders do.
bool gifCutShort(const Bytes& bytes) {
    if (!bytes.has(gifHeaderBytes))
        return true;
    qint64 at = gifHeaderBytes + gifColorTableBytes(bytes.at(10));
    bool wholeImage = false;
    for (;;) {
        if (!bytes.has(at + 1))
            return !wholeImage;
        const std::uint8_t block = bytes.at(at++);
        if (block == gifTrailer)
            return false;
        if (block == gifExtension) {
            ++at; // the label
            if (!skipGifSubBlocks(bytes, at))
                return true;
        } else if (block == gifImage) {
            if (!bytes.has(at + gifImageDescriptorBytes))
                return true;
            at += gifImageDescriptorBytes + gifColorTableBytes(bytes.at(at + 8)) + 1;
            if (!skipGifSubBlocks(bytes, at))
                return true;
            wholeImage = true;
        } else {
            return !wholeImage;
        }
    }
}

constexpr qint64 bmpCoreHeaderEnd = 26; // file header and the 12-byte core header
constexpr qint64 bmpInfoHeaderEnd = 38; // up to the image size of the 40-byte header
constexpr std::uint32_t bmpCoreHeaderBytes = 12;
enum BmpCompression : std::uint32_t {
    Rgb = 0,
    Rle8 = 1,
    Rle4 = 2,
    BitFields = 3,
    AlphaBitFields = 6
};

// Compares the end of the pixel array that the headers give with the file's end.
bool bmpCutShort(const Bytes& bytes) {
    if (!bytes.has(bmpCoreHeaderEnd))
        return true;
    const qint64 offset = bytes.littleEndian32(10);
    const bool core = bytes.littleEndian32(14) == bmpCoreHeaderBytes;
    if (!core && !bytes.has(bmpInfoHeaderEnd))
        return true;
    const qint64 width =
        core ? bytes.littleEndian16(18) : std::abs(qint32(bytes.littleEndian32(18)));
    const qint64 height =
        core ? bytes.littleEndian16(20) : std::abs(qint32(bytes.littleEndian32(22)));
    const qint64 bitsPerPixel = bytes.littleEndian16(core ? 24 : 28);
    const std::uint32_t compression = core ? Rgb : bytes.littleEndian32(30);
    switch (compression) {
    case Rgb:
    case BitFields:
    case AlphaBitFields: {
        const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        if (!bytes.has(offset))
            return true;
        // Divided rather than multiplied: the header's numbers may be as large as they like.
        return height > 0 && rowBytes > (bytes.size() - offset) / height;
    }
    case Rle8:
    case Rle4:
        return !bytes.has(offset + bytes.littleEndian32(34));
    default:
        return false;
    }
}

} // namespace

bool isCutShort(QByteArrayView format, QByteArrayView data) {
    const Bytes bytes(data);
    if (format == "jpeg" || format == "jpg")
        return jpegCutShort(bytes);
    if (format == "gif")
        return gifCutShort(bytes);
    if (format == "bmp")
        return bmpCutShort(bytes);
    return false;
}

} // namespace huevane
