#include "support/TextFile.h"

#include "support/Error.h"

#include <QFile>
#include <QSaveFile>

namespace huevane {

bool WriteTextFile(const QString& path, const QByteArray& bytes, QString* errorText) {
    // Unbuffered, so that every write reports its own failure: a full disk
    // must fail the write instead of committing a cut file.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
        written = count > 0;
        done += count;
    }
    written = written && file.commit();
    if (!written && errorText)
        *errorText = file.errorString();
    return written;
}

void writeFileOrThrow(const QString& path, const QByteArray& bytes) {
    QString reason;
    if (!WriteTextFile(path, bytes, &reason))
        throw Error(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
}

bool fileHolds(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A file of another size differs without being read.
    if (!file.open(QIODevice::ReadOnly) || file.size() != bytes.size())
        return false;
    return file.readAll() == bytes;
}

} // namespace huevane
