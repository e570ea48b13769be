#include "exchange/OfficeColorTable.h"

#include "exchange/OneLineText.h"
#include "support/Error.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace huevane {

namespace {

constexpr auto officeNamespace = "http://openoffice.org/2000/office";
constexpr auto drawNamespace = "http://openoffice.org/2000/drawing";
constexpr auto oasisDrawNamespace = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";

[[noreturn]] void fail(qsizetype line, const QString& what) {
    throw Error(QStringLiteral("Office color list, line %1: %2").arg(line).arg(what));
}

QByteArray officeColorTableFile(const PaletteDocument& document, ExportShape shape) {
    return officeColorTableBytes(onePalette(document, shape));
}

bool isDrawNamespace(QStringView uri) {
    return uri == QLatin1String(drawNamespace) || uri == QLatin1String(oasisDrawNamespace);
}

} // namespace

constinit const PaletteFormat officeColorTableFormat{"LibreOffice color list", "soc",
                                                     readOfficeColorTable, officeColorTableFile};

QByteArray officeColorTableBytes(const NamedPalette& palette) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeNamespace(QLatin1String(officeNamespace), QStringLiteral("office"));
    xml.writeNamespace(QLatin1String(drawNamespace), QStringLiteral("draw"));
    xml.writeStartElement(QLatin1String(officeNamespace), QStringLiteral("color-table"));
    for (const NamedColor& color : palette.colors) {
        xml.writeEmptyElement(QLatin1String(drawNamespace), QStringLiteral("color"));
        xml.writeAttribute(QLatin1String(drawNamespace), QStringLiteral("name"),
                           oneLineText(color.name));
        xml.writeAttribute(QLatin1String(drawNamespace), QStringLiteral("color"),
                           cssHex(color.rgb));
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

ImportedPalettes readOfficeColorTable(const QByteArray& bytes) {
    checkImportSize(bytes, QStringLiteral("Office color list"));
    ImportedPalettes result;
    NamedPalette palette;
    QXmlStreamReader xml(bytes);
    bool table = false;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const qsizetype line = xml.lineNumber();
        if (!table) {
            if (xml.name() != QLatin1String("color-table"))
                fail(line, QStringLiteral("the file is no color-table"));
            table = true;
            continue;
        }
        if (xml.name() != QLatin1String("color") || !isDrawNamespace(xml.namespaceUri()))
            continue;
        QString name;
        QString code;
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            if (!isDrawNamespace(attribute.namespaceUri()))
                continue;
            if (attribute.name() == QLatin1String("name"))
                name = attribute.value().toString();
            else if (attribute.name() == QLatin1String("color"))
                code = attribute.value().toString();
        }
        const std::optional<Rgb8> rgb = code.startsWith(u'#') ? rgbFromHex(code) : std::nullopt;
        if (!rgb)
            fail(line, QStringLiteral("the color of \"%1\" is no #rrggbb code")
                           .arg(oneLineText(name.left(40))));
        palette.colors.append({name, *rgb});
        checkColorCount(palette.colors.size(),
                        QStringLiteral("Office color list, line %1").arg(line));
    }
    if (xml.hasError())
        fail(xml.lineNumber(), xml.errorString());
    if (!table)
        fail(1, QStringLiteral("the file is no color-table"));
    result.document.palettes.append(palette);
    return result;
}

} // namespace huevane
