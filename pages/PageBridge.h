#pragma once

#include "pages/Browser.h"

#include <QStringList>

namespace huevane {

// The text written into a browser: every line followed by CR LF.
QString templateText(const QStringList& lines);

// Navigates to "about:blank" and writes the template into the empty document.
void WriteTemplateToWeb(Browser& browser, const QStringList& lines);

// Refreshes the current page, then writes the template as a new document.
void RewriteTemplateToWeb(Browser& browser, const QStringList& lines);

// The current value of the first input named exactly "hex", or empty.
QString GetWheelColor(Browser& browser);

// Sets every input named exactly "hex" to text and clicks every input whose
// page-source value reads "SET HEX" in any case, in document order.
void SetWheelColor(Browser& browser, const QString& text);

// As SetWheelColor, for the inputs named exactly "CLR".
void SetPreviewPickColor(Browser& browser, const QString& text);

} // namespace huevane
