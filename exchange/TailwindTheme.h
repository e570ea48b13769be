#pragma once

#include "exchange/PaletteFormat.h"

#include <QByteArray>

namespace huevane {

// The format table's row: Tailwind CSS v4 themes. They are written as
// ".tailwind.css" (a plain ".css" name is written as CSS custom properties)
// and read from any ".css" file that holds an "@theme" block, which is how
// Tailwind's own style sheets are named and told apart.
extern const PaletteFormat tailwindThemeFormat;

// An "@theme" block of one "--color-<palette>-<color>: #rrggbb;" property a
// color, palettes one after another; palette and color names are made
// identifiers of ASCII letters and digits (lower case, "-" between words), as
// Tailwind's class names are, unique in the block; a color whose name keeps
// nothing is named "color".
QByteArray tailwindThemeBytes(const PaletteDocument& document);

// A light scheme with its dark counterpart: the light colors' "@theme" block,
// each variable named by its color alone ("--color-page-background"), and the
// same variables with the dark colors under Tailwind's dark variant on ":root"
// in the theme layer, so every utility class of a role ("bg-page-background")
// takes the dark color where the dark variant applies (by default, where the
// reader prefers a dark color scheme). A reader of themes reads the light block.
QByteArray tailwindLightDarkBytes(const NamedPalette& light, const NamedPalette& dark);

// Reads the "--color-*" properties of every "@theme" block of a style sheet. A
// name ending in a step ("--color-brand-500") is the palette before the step
// and the step as its color; any other is the palette of its first word and
// the rest ("--color-autumn-body-text"); a one-word name goes to a palette
// without a name. Values are CSS color texts (hex, rgb(), hsl(), oklch()
// mapped into sRGB and counted as converted); a value with var() names no
// color here and is skipped and counted, as are the theme's other properties.
// A style sheet without "@theme" is refused. Raises an Error "Tailwind CSS
// theme, line N: ..." on the first fault.
ImportedPalettes readTailwindTheme(const QByteArray& bytes);

} // namespace huevane
