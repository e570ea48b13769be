#pragma once

#include "exchange/PaletteFormat.h"

#include <QByteArray>

namespace huevane {

// The format table's rows: design token files (".tokens.json", and any
// ".json") are read in either form and written in the current one; the
// second row writes color values as hex strings, for tools that want those.
// A scheme is written as a document of one palette.
extern const PaletteFormat designTokensFormat;
extern const PaletteFormat designTokensHexFormat;

// A design tokens file in the Design Tokens format 2025.10: one group a
// palette, one token a color, {"$type": "color", "$value": {"colorSpace":
// "srgb", "components": [r, g, b], "alpha": 1, "hex": "#rrggbb"}} with the
// components 0..1 to four decimals, in the palette's order. Group and token
// names are the palette and color names made valid: no "$" at the start, "{",
// "}" and "." replaced by "-", none empty, each unique among its siblings
// (" 2", " 3"...). UTF-8 JSON.
QByteArray designTokensBytes(const PaletteDocument& document);

// The same with each color value the string "#rrggbb", as older tools read it.
QByteArray designTokensHexBytes(const PaletteDocument& document);

// Reads a design tokens file. Each top-level group becomes a palette of the
// color tokens within it, in document order; a token in a nested group is named
// by its path in the group joined by "." ("brand.primary"). Color tokens at the
// top level form a palette without a name. A token's type is its own "$type" or
// the nearest enclosing group's, or else that of the token it refers to;
// tokens of other types are skipped and counted, without following their
// references, and so are references that name no token or go round in a loop
// (a file whose colors all end so is refused with the first). Palettes without
// colors are left out. A color value is a CSS color text ("#rrggbb",
// "#rrggbbaa", "#rgb", rgb(), rgba(), hsl()...), a reference "{group.token}"
// to another token, or an object with "colorSpace" "srgb" and three
// "components" 0..1 (another color space is taken from its "hex", and counted
// as converted), with an optional "alpha", or {"r", "g", "b"} of 0..255 as
// older tools write it. A color with alpha below 1 is
// imported without it, and named in the result. A file in which objects have
// a "value" and none a "$value" is read in the older form: "value" and "type" without "$", notes
// beside tokens passed over, untyped tokens whose value is a color taken as
// colors, and references may end in ".value". Raises an Error "Design tokens,
// line N: ..." on the first fault.
ImportedPalettes readDesignTokens(const QByteArray& bytes);

// Reads several design tokens files as one: references may name a token of
// any of them. On a fault, failedFile is the index of the file it is in.
ImportedPalettes readDesignTokenFiles(const QList<QByteArray>& files, qsizetype& failedFile);

} // namespace huevane
