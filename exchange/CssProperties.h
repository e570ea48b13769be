#pragma once

#include "exchange/PaletteFormat.h"

namespace huevane {

// The format table's row: CSS custom properties are written, not read.
extern const PaletteFormat cssPropertiesFormat;

// CSS custom properties of one scheme: ":root {" and one "--<color name>:
// #rrggbb;" line a color, e.g. "--page-background: #ffd940;".
QString cssSchemeText(const NamedPalette& scheme);

// CSS custom properties of a light scheme and its dark counterpart: the light
// colors on ":root", which takes both color schemes ("color-scheme: light
// dark;"), and the dark colors on ":root" again inside "@media
// (prefers-color-scheme: dark)", under the same property names.
QString cssLightDarkText(const NamedPalette& light, const NamedPalette& dark);

// CSS custom properties of several palettes: one rule a palette, its class
// made from the palette name (".autumn { ... }"), rules apart by a blank line.
QString cssPalettesText(const PaletteDocument& document);

// Names are never written raw: every class and property is made a valid
// identifier (see IdentifierMaker), unique where it must be.

} // namespace huevane
