#include "exchange/SchemeExport.h"

namespace huevane {

ExportShape schemeExportShape(const SchemeSets& sets) {
    return sets.dark ? ExportShape::LightAndDark : ExportShape::Scheme;
}

PaletteDocument schemeExportDocument(const SchemeSets& sets) {
    if (!sets.dark)
        return {{paletteFromScheme(sets.light, QStringLiteral("Preview"))}};
    return {{paletteFromScheme(sets.light, QStringLiteral("light")),
             paletteFromScheme(*sets.dark, QStringLiteral("dark"))}};
}

} // namespace huevane
