#include "exchange/GimpPalette.h"

#include "exchange/OneLineText.h"
#include "support/DecimalDigits.h"
#include "support/Error.h"
#include "support/TextCodec.h"

namespace huevane {

namespace {

constexpr int gimpColumns = 9;

[[noreturn]] void fail(qsizetype line, const QString& what) {
    throw Error(QStringLiteral("GIMP palette, line %1: %2").arg(line).arg(what));
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The color of one color line.
NamedColor colorOfLine(QStringView text, qsizetype lineNumber) {
    static const char* const channelNames[] = {"red", "green", "blue"};
    qsizetype pos = 0;
    std::array<int, 3> channels{};
    for (int i = 0; i < 3; ++i) {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        const qsizetype start = pos;
        while (pos < text.size() && !isBlank(text[pos]))
            ++pos;
        const QStringView word = text.mid(start, pos - start);
        if (word.isEmpty())
            fail(lineNumber, QStringLiteral("the %1 value is missing: a color line holds three "
                                            "numbers 0-255, then its name")
                                 .arg(QLatin1String(channelNames[i])));
        if (!isAsciiNumber(word))
            fail(lineNumber,
                 QStringLiteral("the %1 value \"%2\" is not a number")
                     .arg(QLatin1String(channelNames[i]), oneLineText(word.left(20).toString())));
        if (word.size() > 3 || word.toInt() > 255)
            fail(lineNumber, QStringLiteral("the %1 value %2 is out of the range 0-255")
                                 .arg(QLatin1String(channelNames[i]), word.left(20).toString()));
        channels[i] = word.toInt();
    }
    // The rest of the line is the name, whatever it holds: "0 0 127 0" is a
    // color named "0", as GIMP and Inkscape read it.
    const QStringView name = text.mid(pos);
    return {name.trimmed().toString(),
            Rgb8{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                 static_cast<std::uint8_t>(channels[2])}};
}

// The GIMP palette of an export: a scheme, or the palettes merged into one,
// each color named "<palette>: <color>".
QByteArray gimpPaletteFile(const PaletteDocument& document, ExportShape shape) {
    return gimpPaletteBytes(onePalette(document, shape));
}

} // namespace

constinit const PaletteFormat gimpPaletteFormat{"GIMP palette", "gpl", readGimpPalette,
                                                gimpPaletteFile};

QByteArray gimpPaletteBytes(const NamedPalette& palette) {
    // Joined, not filled in with arg(): a "%1" in the name must stay text.
    QString text = QStringLiteral("GIMP Palette\nName: ") + oneLineText(palette.name).trimmed() +
                   QStringLiteral("\nColumns: ") + QString::number(gimpColumns) +
                   QStringLiteral("\n#\n");
    for (const NamedColor& color : palette.colors)
        text += QStringLiteral("%1 %2 %3\t%4\n")
                    .arg(color.rgb.red, 3)
                    .arg(color.rgb.green, 3)
                    .arg(color.rgb.blue, 3)
                    .arg(oneLineText(color.name).trimmed());
    return text.toUtf8();
}

ImportedPalettes readGimpPalette(const QByteArray& bytes) {
    checkImportSize(bytes, QStringLiteral("GIMP palette"));
    if (bytes.isEmpty())
        fail(1, QStringLiteral("the file is empty"));
    const QString text = withoutByteOrderMark(decodeText(bytes));

    ImportedPalettes result;
    NamedPalette palette;
    bool named = false;
    qsizetype lineNumber = 0;
    qsizetype pos = 0;
    while (pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = QStringView(text).mid(pos, end - pos);
        // Past the line end: LF, CR LF or CR.
        pos = end;
        if (pos < text.size() && text[pos] == u'\r')
            ++pos;
        if (pos < text.size() && text[pos] == u'\n' && (pos == end || text[end] == u'\r'))
            ++pos;
        ++lineNumber;

        const QStringView trimmed = line.trimmed();
        if (lineNumber == 1) {
            if (trimmed != QLatin1String("GIMP Palette"))
                fail(1, QStringLiteral("the first line is not \"GIMP Palette\""));
            continue;
        }
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(QLatin1String("Name:"))) {
            if (!named)
                palette.name = trimmed.mid(5).trimmed().toString();
            named = true;
            continue;
        }
        if (trimmed.startsWith(QLatin1String("Columns:")))
            continue;
        palette.colors.append(colorOfLine(line, lineNumber));
        checkColorCount(palette.colors.size(),
                        QStringLiteral("GIMP palette, line %1").arg(lineNumber));
    }
    if (lineNumber == 0)
        fail(1, QStringLiteral("the file is empty"));
    result.document.palettes.append(palette);
    return result;
}

} // namespace huevane
