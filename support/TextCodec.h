#pragma once

#include <QByteArray>
#include <QString>

namespace huevane {

// Decodes the bytes of a text file: UTF-8 when they are valid UTF-8, otherwise
// Windows-1251, the code page of the files this format came from.
QString decodeText(const QByteArray& bytes);

// The text without the byte order mark it may start with (U+FEFF).
QString withoutByteOrderMark(QString text);

// Decodes Windows-1251 bytes.
QString fromWindows1251(const QByteArray& bytes);

// The Windows-1251 code of a character, or -1 when the code page lacks it.
int windows1251Code(QChar c);

} // namespace huevane
