#pragma once

#include "exchange/PaletteFormat.h"
#include "scheme/SchemeSets.h"

namespace huevane {

// The preview scheme as its exports hold it: the light set alone as the
// palette "Preview" of a scheme, or with a dark set the palettes "light" and
// "dark" of a light scheme and its dark counterpart.
ExportShape schemeExportShape(const SchemeSets& sets);
PaletteDocument schemeExportDocument(const SchemeSets& sets);

} // namespace huevane
