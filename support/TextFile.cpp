#include "support/TextFile.h"

#include "support/Error.h"

#include <QSaveFile>

namespace huevane {

bool WriteTextFile(const QString& path, const QByteArray& bytes, QString* errorText) {
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!written && errorText)
        *errorText = file.errorString();
    return written;
}

bool WriteTextFile(const QString& path, const QString& text, QString* errorText) {
    return WriteTextFile(path, text.toUtf8(), errorText);
}

void WriteFileOrThrow(const QString& path, const QByteArray& bytes) {
    QString reason;
    if (!WriteTextFile(path, bytes, &reason))
        throw Error(QStringLiteral("Cannot create file \"%1\". %2").arg(path, reason));
}

} // namespace huevane
