#pragma once

#include <QString>

namespace huevane {

// The id of the style element that carries the font aliases in a written page.
inline constexpr auto fontAliasElementId = "huevane-fonts";

// The color wheel page asks for Tahoma, a narrow face that Linux desktops do
// not have, and sizes its buttons for it: in a wider face "Lighten Scheme" no
// longer fits its 90 pixels. These rules let the name Tahoma stand for a
// narrow sans-serif face that is installed (Liberation Sans Narrow, Nimbus
// Sans Narrow, DejaVu Sans Condensed, the first one found), in its regular and
// bold weights; a page that names no Tahoma is not touched.
QString fontAliasStyleSheet();

// A script that puts fontAliasStyleSheet() into the page's head once; run after
// each write, it leaves the page's own texts and layout as they are.
QString fontAliasScript();

} // namespace huevane
