#include "exchange/HexList.h"

#include "colorspace/CssColorText.h"
#include "exchange/OneLineText.h"
#include "support/Error.h"

namespace huevane {

namespace {

[[noreturn]] void fail(qsizetype line, const QString& what) {
    throw Error(QStringLiteral("Hex list, line %1: %2").arg(line).arg(what));
}

QByteArray hexListFile(const PaletteDocument& document, ExportShape shape) {
    return hexListBytes(onePalette(document, shape));
}

} // namespace

constinit const PaletteFormat hexListFormat{"Hex color list", "hex", readHexList, hexListFile};

QByteArray hexListBytes(const NamedPalette& palette) {
    QByteArray bytes;
    for (const NamedColor& color : palette.colors)
        bytes += cssHex(color.rgb).mid(1).toLatin1() + '\n';
    return bytes;
}

ImportedPalettes readHexList(const QByteArray& bytes) {
    checkImportSize(bytes, QStringLiteral("Hex list"));
    ImportedPalettes result;
    NamedPalette palette;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromLatin1(lines[i]).trimmed();
        if (line.isEmpty())
            continue;
        const QString code = line.startsWith(u'#') ? line : u'#' + line;
        const std::optional<RgbAlpha> color =
            code.size() <= 9 ? rgbaFromCssText(code) : std::nullopt;
        if (!color)
            fail(i + 1, QStringLiteral("\"%1\" is no color code").arg(oneLineText(line.left(20))));
        const QString name = u'#' + hexCode(color->rgb);
        palette.colors.append({name, color->rgb});
        if (color->alpha < 1)
            result.alphaDropped << name + u' ' + QString::number(color->alpha, 'g', 3);
        checkColorCount(palette.colors.size(), QStringLiteral("Hex list, line %1").arg(i + 1));
    }
    result.document.palettes.append(palette);
    return result;
}

} // namespace huevane
