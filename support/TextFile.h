#pragma once

#include <QByteArray>
#include <QString>

namespace huevane {

// Creates or replaces the file at path with exactly the given bytes (no line-end
// conversion, no byte order mark). The old file stays whole until the new one
// is complete. Returns false when the file could not be written; errorText then
// holds the system's reason.
bool WriteTextFile(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);

// Writes the file or raises an Error naming the path and the system's reason.
void writeFileOrThrow(const QString& path, const QByteArray& bytes);

// Whether the file at path exists and holds exactly these bytes; a file that
// cannot be read holds none.
bool fileHolds(const QString& path, const QByteArray& bytes);

} // namespace huevane
