#include "exchange/ZipArchive.h"

#include "support/Error.h"

#include <QtEndian>
#include <zlib.h>

namespace huevane {

namespace {

constexpr quint32 localHeaderSignature = 0x04034b50;
constexpr quint32 centralHeaderSignature = 0x02014b50;
constexpr quint32 endSignature = 0x06054b50;
constexpr qsizetype localHeaderSize = 30;
constexpr qsizetype centralHeaderSize = 46;
constexpr qsizetype endSize = 22;
constexpr qsizetype maxCommentSize = 0xFFFF;
constexpr quint16 storedMethod = 0;
constexpr quint16 deflateMethod = 8;
constexpr quint16 utf8NamesFlag = 0x0800;
constexpr quint16 encryptedFlag = 0x0001;
constexpr quint16 versionNeeded = 20;
constexpr quint16 firstDate = (1 << 5) | 1; // MS-DOS date of 1980-01-01

class Writer {
public:
    void u16(quint16 value) {
        char data[2];
        qToLittleEndian(value, data);
        bytes.append(data, 2);
    }
    void u32(quint32 value) {
        char data[4];
        qToLittleEndian(value, data);
        bytes.append(data, 4);
    }
    QByteArray bytes;
};

quint32 crcOf(const QByteArray& data) {
    return static_cast<quint32>(
        crc32(0, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size())));
}

// Raw deflate (no zlib header), as zip keeps it.
QByteArray deflated(const QByteArray& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))),
                   Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

class Reader {
public:
    Reader(const QByteArray& bytes, const QString& what) : m_bytes(bytes), m_what(what) {}

    [[noreturn]] void fail(const QString& message) const {
        throw Error(QStringLiteral("%1: %2").arg(m_what, message));
    }
    void need(qsizetype at, qsizetype size) const {
        if (at < 0 || size < 0 || at > m_bytes.size() || m_bytes.size() - at < size)
            fail(QStringLiteral("the archive is cut short"));
    }
    quint16 u16(qsizetype at) const {
        need(at, 2);
        return qFromLittleEndian<quint16>(m_bytes.constData() + at);
    }
    quint32 u32(qsizetype at) const {
        need(at, 4);
        return qFromLittleEndian<quint32>(m_bytes.constData() + at);
    }
    QByteArray raw(qsizetype at, qsizetype size) const {
        need(at, size);
        return m_bytes.mid(at, size);
    }
    qsizetype size() const { return m_bytes.size(); }

    QByteArray inflated(const QByteArray& data, qsizetype expected) const {
        QByteArray out(expected, Qt::Uninitialized);
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            fail(QStringLiteral("the archive cannot be unpacked"));
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        stream.avail_in = static_cast<uInt>(data.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        const int result = inflate(&stream, Z_FINISH);
        const uLong total = stream.total_out;
        inflateEnd(&stream);
        if (result != Z_STREAM_END || total != static_cast<uLong>(expected))
            fail(QStringLiteral("a packed file is spoiled"));
        return out;
    }

private:
    const QByteArray& m_bytes;
    const QString& m_what;
};

} // namespace

QByteArray zipBytes(const QList<ZipEntry>& entries) {
    Writer out;
    Writer central;
    for (const ZipEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        const QByteArray data = entry.compressed ? deflated(entry.data) : entry.data;
        const quint32 crc = crcOf(entry.data);
        const quint32 offset = static_cast<quint32>(out.bytes.size());
        const quint16 method = entry.compressed ? deflateMethod : storedMethod;
        // The local header, then the central directory's record of the same file.
        out.u32(localHeaderSignature);
        out.u16(versionNeeded);
        out.u16(utf8NamesFlag);
        out.u16(method);
        // A fixed time and date (1980-01-01 00:00), so the bytes depend on the contents alone.
        out.u16(0);
        out.u16(firstDate);
        out.u32(crc);
        out.u32(static_cast<quint32>(data.size()));
        out.u32(static_cast<quint32>(entry.data.size()));
        out.u16(static_cast<quint16>(name.size()));
        out.u16(0);
        out.bytes += name + data;

        central.u32(centralHeaderSignature);
        central.u16(versionNeeded);
        central.u16(versionNeeded);
        central.u16(utf8NamesFlag);
        central.u16(method);
        central.u16(0);
        central.u16(firstDate);
        central.u32(crc);
        central.u32(static_cast<quint32>(data.size()));
        central.u32(static_cast<quint32>(entry.data.size()));
        central.u16(static_cast<quint16>(name.size()));
        central.u16(0); // extra field
        central.u16(0); // comment
        central.u16(0); // disk
        central.u16(0); // internal attributes
        central.u32(0); // external attributes
        central.u32(offset);
        central.bytes += name;
    }
    const quint32 centralOffset = static_cast<quint32>(out.bytes.size());
    out.bytes += central.bytes;
    out.u32(endSignature);
    out.u16(0);
    out.u16(0);
    out.u16(static_cast<quint16>(entries.size()));
    out.u16(static_cast<quint16>(entries.size()));
    out.u32(static_cast<quint32>(central.bytes.size()));
    out.u32(centralOffset);
    out.u16(0);
    return out.bytes;
}

QList<ZipEntry> readZipEntries(const QByteArray& bytes, const QString& what, qsizetype maxSize) {
    const Reader in(bytes, what);
    // The end record is the last one with its signature, within the largest comment.
    qsizetype end = -1;
    for (qsizetype at = bytes.size() - endSize;
         at >= 0 && at >= bytes.size() - endSize - maxCommentSize; --at)
        if (in.u32(at) == endSignature) {
            end = at;
            break;
        }
    if (end < 0)
        in.fail(QStringLiteral("the file is no zip archive"));
    const quint16 count = in.u16(end + 10);
    qsizetype at = in.u32(end + 16);
    QList<ZipEntry> entries;
    qsizetype total = 0;
    for (quint16 i = 0; i < count; ++i) {
        if (in.u32(at) != centralHeaderSignature)
            in.fail(QStringLiteral("the archive's directory is spoiled"));
        const quint16 flags = in.u16(at + 8);
        const quint16 method = in.u16(at + 10);
        const quint32 crc = in.u32(at + 16);
        const qsizetype packedSize = in.u32(at + 20);
        const qsizetype size = in.u32(at + 24);
        const quint16 nameSize = in.u16(at + 28);
        const qsizetype skipped = qsizetype(in.u16(at + 30)) + in.u16(at + 32);
        const qsizetype local = in.u32(at + 42);
        ZipEntry entry;
        entry.name = QString::fromUtf8(in.raw(at + centralHeaderSize, nameSize));
        at += centralHeaderSize + nameSize + skipped;
        if (flags & encryptedFlag)
            in.fail(QStringLiteral("\"%1\" is encrypted").arg(entry.name.left(80)));
        if (method != storedMethod && method != deflateMethod)
            in.fail(QStringLiteral("\"%1\" is packed in an unknown way").arg(entry.name.left(80)));
        total += size;
        if (total > maxSize)
            in.fail(QStringLiteral("the archive is larger than %1 MiB unpacked")
                        .arg(maxSize / (1024 * 1024)));
        if (in.u32(local) != localHeaderSignature)
            in.fail(QStringLiteral("the archive's directory is spoiled"));
        const qsizetype dataStart =
            local + localHeaderSize + in.u16(local + 26) + in.u16(local + 28);
        const QByteArray packed = in.raw(dataStart, packedSize);
        entry.compressed = method == deflateMethod;
        if (entry.compressed)
            entry.data = in.inflated(packed, size);
        else if (packedSize != size)
            in.fail(QStringLiteral("a stored file has two sizes"));
        else
            entry.data = packed;
        if (crcOf(entry.data) != crc)
            in.fail(QStringLiteral("\"%1\" is spoiled").arg(entry.name.left(80)));
        entries.append(std::move(entry));
    }
    return entries;
}

std::optional<QByteArray> zipEntryData(const QList<ZipEntry>& entries, const QString& name) {
    for (const ZipEntry& entry : entries)
        if (entry.name == name)
            return entry.data;
    return std::nullopt;
}

} // namespace huevane
