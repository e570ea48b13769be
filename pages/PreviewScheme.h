#pragma once

#include "pages/Browser.h"
#include "scheme/PreviewRoles.h"

class QColor;

namespace huevane {

// The color the preview page's body shows for the scheme: its BODY0 code;
// the template's own where that is no color code.
QColor previewBackground(const PreviewScheme& scheme);

// Copies the current values of the page's role inputs into the scheme (names
// compared upper-cased; the last of several inputs of one role wins).
void GetColorsFromWeb2(Browser& browser, PreviewScheme& scheme);

// Writes the scheme into every role input of the page, then has the page repaint.
void SetColorsToWeb2(Browser& browser, const PreviewScheme& scheme);

} // namespace huevane
