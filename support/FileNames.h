#pragma once

#include <QString>

namespace huevane {

// Replaces the extension of a name, or adds one. The last dot of the whole text
// counts, folder names included; the extension is trimmed and loses its leading
// dots. Both texts end at a NUL character if they hold one.
QString ChangeFileExtension(const QString& name, const QString& extension);

} // namespace huevane
