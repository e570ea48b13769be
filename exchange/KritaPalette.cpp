#include "exchange/KritaPalette.h"

#include "colorspace/Cielab.h"
#include "colorspace/OtherModels.h"
#include "exchange/OneLineText.h"
#include "exchange/ZipArchive.h"
#include "support/Error.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace huevane {

namespace {

const QString what = QStringLiteral("Krita palette");
constexpr auto mimeType = "krita/x-colorset";
constexpr auto colorSetFile = "colorset.xml";
constexpr auto profilesFile = "profiles.xml";
constexpr auto srgbProfile = "sRGB-elle-V2-srgbtrc.icc";
constexpr int columns = 9;

[[noreturn]] void fail(const QString& message) {
    throw Error(what + QStringLiteral(": ") + message);
}

QByteArray kritaPaletteFile(const PaletteDocument& document, ExportShape shape) {
    return kritaPaletteBytes(exportedDocument(document, shape));
}

// A channel 0..1 with enough digits to give the same byte back.
QString unitText(std::uint8_t channel) {
    return QString::number(std::round(channel / 255.0 * 1e6) / 1e6, 'g', 7);
}

void writeEntries(QXmlStreamWriter& xml, const NamedPalette& palette) {
    for (qsizetype i = 0; i < palette.colors.size(); ++i) {
        const NamedColor& color = palette.colors[i];
        xml.writeStartElement(QStringLiteral("ColorSetEntry"));
        xml.writeAttribute(QStringLiteral("name"), oneLineText(color.name));
        xml.writeAttribute(QStringLiteral("id"), QString());
        xml.writeAttribute(QStringLiteral("spot"), QStringLiteral("false"));
        xml.writeAttribute(QStringLiteral("bitdepth"), QStringLiteral("U8"));
        xml.writeEmptyElement(QStringLiteral("RGB"));
        xml.writeAttribute(QStringLiteral("space"), QLatin1String(srgbProfile));
        xml.writeAttribute(QStringLiteral("r"), unitText(color.rgb.red));
        xml.writeAttribute(QStringLiteral("g"), unitText(color.rgb.green));
        xml.writeAttribute(QStringLiteral("b"), unitText(color.rgb.blue));
        xml.writeEmptyElement(QStringLiteral("Position"));
        xml.writeAttribute(QStringLiteral("row"), QString::number(i / columns));
        xml.writeAttribute(QStringLiteral("column"), QString::number(i % columns));
        xml.writeEndElement();
    }
}

qsizetype rowsOf(const NamedPalette& palette) {
    return (palette.colors.size() + columns - 1) / columns;
}

QByteArray colorSetXml(const PaletteDocument& document) {
    const NamedPalette first = firstPalette(document);
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ColorSet"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeAttribute(QStringLiteral("name"), oneLineText(first.name));
    xml.writeAttribute(QStringLiteral("comment"), QString());
    xml.writeAttribute(QStringLiteral("columns"), QString::number(columns));
    xml.writeAttribute(QStringLiteral("rows"), QString::number(rowsOf(first)));
    xml.writeAttribute(QStringLiteral("readonly"), QStringLiteral("false"));
    writeEntries(xml, first);
    for (qsizetype p = 1; p < document.palettes.size(); ++p) {
        xml.writeStartElement(QStringLiteral("Group"));
        xml.writeAttribute(QStringLiteral("name"), oneLineText(document.palettes[p].name));
        xml.writeAttribute(QStringLiteral("rows"), QString::number(rowsOf(document.palettes[p])));
        writeEntries(xml, document.palettes[p]);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

double numberOf(const QXmlStreamAttributes& attributes, const char* name) {
    bool ok = false;
    const double value = attributes.value(QLatin1String(name)).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        fail(QStringLiteral("colorset.xml: the color value \"%1\" is no number")
                 .arg(QLatin1String(name)));
    return value;
}

// The color of an entry's color element; nothing for an element of another kind.
std::optional<Rgb8> colorOfElement(QXmlStreamReader& xml, bool& converted) {
    const QXmlStreamAttributes attributes = xml.attributes();
    converted = true;
    if (xml.name() == QLatin1String("RGB")) {
        converted = false;
        return rgb8FromUnit(numberOf(attributes, "r"), numberOf(attributes, "g"),
                            numberOf(attributes, "b"));
    }
    if (xml.name() == QLatin1String("CMYK"))
        return rgbFromCmyk(numberOf(attributes, "c"), numberOf(attributes, "m"),
                           numberOf(attributes, "y"), numberOf(attributes, "k"));
    if (xml.name() == QLatin1String("Lab"))
        return rgbFromLabD50(
            {numberOf(attributes, "L"), numberOf(attributes, "a"), numberOf(attributes, "b")});
    if (xml.name() == QLatin1String("Gray"))
        return rgbFromGray(numberOf(attributes, "g"));
    return std::nullopt;
}

} // namespace

constinit const PaletteFormat kritaPaletteFormat{"Krita palette", "kpl", readKritaPalette,
                                                 kritaPaletteFile};

QByteArray kritaPaletteBytes(const PaletteDocument& document) {
    return zipBytes({{QStringLiteral("mimetype"), mimeType, false},
                     {QLatin1String(colorSetFile), colorSetXml(document), true},
                     {QLatin1String(profilesFile),
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profiles/>\n", true}});
}

ImportedPalettes readKritaPalette(const QByteArray& bytes) {
    checkImportSize(bytes, what);
    const QList<ZipEntry> entries = readZipEntries(bytes, what, maxImportBytes);
    const std::optional<QByteArray> set = zipEntryData(entries, QLatin1String(colorSetFile));
    if (!set)
        fail(QStringLiteral("the archive holds no colorset.xml"));

    ImportedPalettes result;
    QList<NamedPalette>& palettes = result.document.palettes;
    QXmlStreamReader xml(*set);
    qsizetype current = -1; // the palette entries go to
    qsizetype colors = 0;
    bool inEntry = false;
    bool entryHasColor = false;
    QString entryName;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("Group"))
                current = 0;
            else if (xml.name() == QLatin1String("ColorSetEntry"))
                inEntry = false;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QStringView name = xml.name();
        if (current < 0) {
            if (name != QLatin1String("ColorSet"))
                fail(QStringLiteral("colorset.xml, line %1: the file is no color set")
                         .arg(xml.lineNumber()));
            palettes.append({xml.attributes().value(QLatin1String("name")).toString(), {}});
            current = 0;
        } else if (name == QLatin1String("Group")) {
            palettes.append({xml.attributes().value(QLatin1String("name")).toString(), {}});
            current = palettes.size() - 1;
        } else if (name == QLatin1String("ColorSetEntry")) {
            inEntry = true;
            entryHasColor = false;
            entryName = xml.attributes().value(QLatin1String("name")).toString();
        } else if (inEntry && !entryHasColor) {
            bool converted = false;
            if (const std::optional<Rgb8> rgb = colorOfElement(xml, converted)) {
                entryHasColor = true;
                palettes[current].colors.append({entryName, *rgb});
                result.convertedCount += converted ? 1 : 0;
                checkColorCount(++colors, what);
            }
        }
    }
    if (xml.hasError())
        fail(QStringLiteral("colorset.xml, line %1: %2")
                 .arg(xml.lineNumber())
                 .arg(xml.errorString()));
    if (palettes.isEmpty())
        fail(QStringLiteral("colorset.xml holds no color set"));
    // The set's own palette stays even without colors when it is the only one.
    if (palettes.size() > 1 && palettes[0].colors.isEmpty())
        palettes.removeFirst();
    return result;
}

} // namespace huevane
