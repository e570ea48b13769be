#pragma once

#include "exchange/PaletteModel.h"

#include <QString>
#include <functional>
#include <span>

namespace huevane {

// The captions of the import message are rows of the language table:
// ImportDone1 is the sentence ("%1 imported into %2": the colors, the palette
// rows), then the colors, the rows, and one caption for each kind of conversion
// or skip, each told when it happened. A counted caption holds its plural forms
// apart by "|", each with %n for the number: two forms are one and many
// (English), three are one, few and many (Russian).

// The form of a counted caption that fits the number, with %n replaced by it.
QString pluralText(const QString& caption, qsizetype count);

using CaptionOf = std::function<QString(const QString& name)>;

// The message an import ends with, in plain words with correct plurals: "5
// colors imported into 1 palette row; 3 were converted from CMYK, LAB or gray;
// 12 tokens of other types skipped". The
// captions come from captionOf by name; the English ones when it is empty.
QString importMessage(const ImportedPalettes& imported, const CaptionOf& captionOf = {});

// Why a file gives no color at all: the colors it held were all passed over.
// Empty when nothing was skipped.
QString skippedText(const ImportedPalettes& imported);

} // namespace huevane
