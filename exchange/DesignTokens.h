#pragma once

#include "exchange/PaletteFormat.h"

#include <QByteArray>

namespace huevane {

// The format table's row: design token files (".tokens.json", and any ".json")
// are read and written, a scheme as a document of one palette.
extern const PaletteFormat designTokensFormat;

// A design tokens file in the Design Tokens Community Group format: one group
// a palette, one token a color, {"$type": "color", "$value": "#rrggbb"}, in the
// palette's order. Group and token names are the palette and color names made
// valid: no "$" at the start, "{", "}" and "." replaced by "-", none empty,
// each unique among its siblings (" 2", " 3"...). UTF-8 JSON.
QByteArray designTokensBytes(const PaletteDocument& document);

// Reads a design tokens file. Each top-level group becomes a palette of the
// color tokens within it, in document order; a token in a nested group is named
// by its path in the group joined by "." ("brand.primary"). Color tokens at the
// top level form a palette without a name. A token's type is its own "$type" or
// the nearest enclosing group's; tokens of other types are skipped, and
// palettes without colors are left out. A color value is "#rrggbb" or
// "#rrggbbaa" (alpha dropped), a reference "{group.token}" to another token, or
// an object with "colorSpace" "srgb" and three "components" 0..1 (another color
// space is taken from its "hex", and counted as converted). Raises an Error
// "Design tokens, line N: ..." on the first fault.
ImportedPalettes readDesignTokens(const QByteArray& bytes);

} // namespace huevane
