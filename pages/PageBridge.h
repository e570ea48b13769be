#pragma once

#include "pages/Browser.h"
#include "pages/PreviewScheme.h"

#include <QStringList>

namespace huevane {

// The text written into a browser: every line followed by CR LF.
QString templateText(const QStringList& lines);

// Navigates to "about:blank" and writes the template into the empty document.
void WriteTemplateToWeb(Browser& browser, const QStringList& lines);

// Refreshes the current page, then writes the template as a new document.
void RewriteTemplateToWeb(Browser& browser, const QStringList& lines);

// Writes the preview template anew (a language switch changed its texts) and
// keeps the user's colors: the scheme is first taken from the page, then put
// into the rewritten page at once, so that a second switch or a close before
// the next sync tick cannot take the template's colors for the user's.
void rewritePreviewKeepingColors(Browser& browser, const QStringList& lines, PreviewScheme& scheme);

// The current value of the first input named exactly "hex", or empty.
QString GetWheelColor(Browser& browser);

// Sets every input named exactly "hex" to text and clicks every input whose
// page-source value reads "SET HEX" in any case, in document order.
void SetWheelColor(Browser& browser, const QString& text);

// The colors of the color wheel's scheme as its page shows them: the text of
// every element of class "hex" in document order, each a code "#RRGGBB". Taken
// as six upper-case digits; a text that is no such code is left out. Raises
// an Error when the page shows no code at all.
QStringList getWheelScheme(Browser& browser);
// The script getWheelScheme runs: it returns the texts as an array.
QString wheelSchemeScript();

// As SetWheelColor, for the inputs named exactly "CLR".
void SetPreviewPickColor(Browser& browser, const QString& text);

// The id of the one element a decoration puts into a page.
inline constexpr auto decorationElementId = "huevane-decoration";

// Script that takes the page's decoration element away and, unless both texts
// are empty, puts a new one at the end of the document: a zero-size box holding
// the markup and a style sheet of the given text. The texts are the program's
// own; the style sheet goes in as text, never as markup.
QString pageDecorationScript(const QString& markup, const QString& styleSheet);

// Gives the page this decoration now and on every document it shows from now on
// (Browser::setDecoration); empty texts take it away.
void setPageDecoration(Browser& browser, const QString& markup, const QString& styleSheet);

} // namespace huevane
