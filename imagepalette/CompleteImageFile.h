#pragma once

#include <QByteArrayView>

namespace huevane {

// Whether the bytes of a JPEG, GIF or BMP file stop before the end their structure
// announces. Qt decodes such files without an error and fills the missing part, so a
// cut-short file is found here instead. Other formats give false: their decoders refuse
// what is cut short.
bool isCutShort(QByteArrayView format, QByteArrayView bytes);

} // namespace huevane
