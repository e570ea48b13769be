#pragma once

#include "exchange/PaletteFiles.h"
#include "generate/ColorScales.h"

#include <span>

namespace huevane {

// Scales as palettes, and the style sheets design systems take scales in. In
// each, a palette of the document is one scale: its name is the scale's, its
// colors' names are the steps ("50" .. "950", "0" .. "100").

// The scale of that kind around the color as a palette of that name.
NamedPalette scalePalette(const QString& name, Rgb8 color, ScaleKind kind);

// The three style sheets, written and not read. Scale names are made
// identifiers (IdentifierMaker), unique among the scales; steps keep a leading
// digit, since they only ever follow the scale's name.
//
// A Tailwind CSS v4 theme: "@theme {" and "--color-<scale>-<step>: oklch(L C H);"
// a color, in the OKLCH texts of "Copy as", as Tailwind's own palette is written.
extern const PaletteFormat tailwindScaleFormat;
// CSS custom properties: ":root {" and "--<scale>-<step>: #rrggbb;" a color.
extern const PaletteFormat cssScaleFormat;
// SCSS maps: "$<scale>: (" and "<step>: #rrggbb," a color; a step of digits is
// a number key, any other a quoted one.
extern const PaletteFormat scssScaleMapFormat;

// What an export of scales offers: the three style sheets, then every palette
// format of the format table. Several of them write ".css": the filter chosen
// decides among them (exportTarget).
std::span<const PaletteFormat* const> scaleExportFormats();

} // namespace huevane
