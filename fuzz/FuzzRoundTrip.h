#pragma once

#include "FuzzCheck.h"
#include "colorspace/ColorValues.h"
#include "exchange/PaletteFormat.h"
#include "support/Error.h"

#include <algorithm>

// The colors of a document in order, as numbers.
inline QList<huevane::TColor> colorsOf(const huevane::PaletteDocument& document) {
    QList<huevane::TColor> colors;
    for (const huevane::NamedPalette& palette : document.palettes)
        for (const huevane::NamedColor& color : palette.colors)
            colors << huevane::colorOf(color.rgb);
    return colors;
}

// A format's reader on arbitrary bytes: it never crashes and refuses with a
// message that names the format; what it reads is written and read again
// with the same colors (in order, or as the same set where the format groups
// them anew), and from the second write on the bytes no longer change.
inline int checkReadWriteRead(const huevane::PaletteFormat& format, const QByteArray& bytes,
                              const char* refusalStart, bool keepsOrder) {
    using namespace huevane;
    ImportedPalettes read;
    try {
        read = format.read(bytes);
    } catch (const huevane::Error& error) {
        require(error.message().startsWith(QLatin1String(refusalStart)),
                "a refusal names the format");
        return 0;
    }
    const qsizetype colors = read.colorCount();
    require(read.convertedCount >= 0 && read.convertedCount <= colors,
            "no more colors converted than read");
    const QByteArray written = format.write(read.document, ExportShape::Palettes);
    ImportedPalettes again;
    try {
        again = format.read(written);
    } catch (const huevane::Error& error) {
        std::fprintf(stderr, "%s\n", error.message().toUtf8().constData());
        require(false, "what is written is read again");
    }
    require(again.convertedCount == 0, "written colors are sRGB");
    QList<huevane::TColor> before = colorsOf(read.document);
    QList<huevane::TColor> after = colorsOf(again.document);
    if (!keepsOrder) {
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
    }
    require(before == after, "a written document keeps its colors");
    const QByteArray second = format.write(again.document, ExportShape::Palettes);
    require(format.write(format.read(second).document, ExportShape::Palettes) == second,
            "a document written again gives the same bytes");
    return 0;
}
