#pragma once

#include "exchange/PaletteFormat.h"

namespace huevane {

// The format table's row: SCSS variables are written, not read.
extern const PaletteFormat scssVariablesFormat;

// SCSS variables of one scheme: "$page-background: #ffd940;" a color.
QString scssSchemeText(const NamedPalette& scheme);

// SCSS variables of several palettes, each prefixed by the palette's
// identifier ("$autumn-page-background"), palettes apart by a blank line.
QString scssPalettesText(const PaletteDocument& document);

// One SCSS map a palette, named by the palette's identifier, each color a
// pair of its identifier (a quoted string) and its color:
//     $light: (
//       "page-background": #ffd940,
//     );
// The light and dark sets of a scheme give the maps $light and $dark. Maps are
// apart by a blank line.
QString scssMapsText(const PaletteDocument& document);

// Names are never written raw: every variable is made a valid identifier (see
// IdentifierMaker), unique where it must be.

} // namespace huevane
