#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace huevane {

// One file of a zip archive.
struct ZipEntry {
    QString name;
    QByteArray data;
    bool compressed = true; // deflate; false: stored as it is
};

// The bytes of a zip archive of the entries, in order, without folders,
// comments or extra fields: what palette formats that are zip files (Krita's
// .kpl) need, whose "mimetype" entry goes first and stored.
QByteArray zipBytes(const QList<ZipEntry>& entries);

// Reads the entries of a zip archive from its central directory: stored and
// deflated files, each checked against its CRC-32; an archive larger than
// maxSize when unpacked is refused. Raises an Error "<what>: ..." on the first
// fault (a cut or spoiled archive, another compression, encryption).
QList<ZipEntry> readZipEntries(const QByteArray& bytes, const QString& what, qsizetype maxSize);

// The data of the entry of that name, or nothing.
std::optional<QByteArray> zipEntryData(const QList<ZipEntry>& entries, const QString& name);

} // namespace huevane
