#include "exchange/SwatchExchange.h"

#include "colorspace/Cielab.h"
#include "colorspace/OtherModels.h"
#include "support/Error.h"

#include <QtEndian>
#include <bit>
#include <cmath>
#include <optional>

namespace huevane {

namespace {

constexpr char signature[] = "ASEF";
constexpr quint16 groupStartBlock = 0xC001;
constexpr quint16 groupEndBlock = 0xC002;
constexpr quint16 colorBlock = 0x0001;
constexpr quint16 globalColor = 0;
constexpr qsizetype headerSize = 12;
constexpr qsizetype blockHeaderSize = 6;
constexpr qsizetype maxNameUnits = 0xFFFF - 1;

[[noreturn]] void fail(qsizetype offset, const QString& what) {
    throw Error(QStringLiteral("Swatch exchange file, byte %1: %2").arg(offset).arg(what));
}

class Writer {
public:
    void u16(quint16 value) {
        char data[2];
        qToBigEndian(value, data);
        m_bytes.append(data, 2);
    }
    void u32(quint32 value) {
        char data[4];
        qToBigEndian(value, data);
        m_bytes.append(data, 4);
    }
    void f32(float value) { u32(std::bit_cast<quint32>(value)); }
    void raw(const char* data, qsizetype size) { m_bytes.append(data, size); }
    void name(const QString& text) {
        const QString cut = text.left(maxNameUnits);
        u16(static_cast<quint16>(cut.size() + 1));
        for (QChar c : cut)
            u16(c.unicode());
        u16(0);
    }
    QByteArray& bytes() { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Appends a block whose data `fill` writes, with its length.
template <class Fill> void block(Writer& out, quint16 type, Fill fill) {
    Writer data;
    fill(data);
    out.u16(type);
    out.u32(static_cast<quint32>(data.bytes().size()));
    out.raw(data.bytes().constData(), data.bytes().size());
}

// Reads big-endian values from a range of the file; every read is checked
// against the end of the range.
class Reader {
public:
    Reader(const QByteArray& bytes, qsizetype pos, qsizetype end)
        : m_bytes(bytes), m_pos(pos), m_end(end) {}

    qsizetype pos() const { return m_pos; }
    qsizetype left() const { return m_end - m_pos; }

    void need(qsizetype size, const char* what) const {
        if (left() < size)
            fail(m_pos,
                 QStringLiteral("%1 runs past the end of its block").arg(QLatin1String(what)));
    }
    quint16 u16(const char* what) {
        need(2, what);
        const quint16 value = qFromBigEndian<quint16>(m_bytes.constData() + m_pos);
        m_pos += 2;
        return value;
    }
    quint32 u32(const char* what) {
        need(4, what);
        const quint32 value = qFromBigEndian<quint32>(m_bytes.constData() + m_pos);
        m_pos += 4;
        return value;
    }
    double f32(const char* what) { return std::bit_cast<float>(u32(what)); }
    QByteArray raw(qsizetype size, const char* what) {
        need(size, what);
        const QByteArray value = m_bytes.mid(m_pos, size);
        m_pos += size;
        return value;
    }
    QString name() {
        const qsizetype at = m_pos;
        const quint16 units = u16("the name length");
        if (units == 0)
            return QString();
        if (left() < 2 * qsizetype(units))
            fail(at,
                 QStringLiteral("the name length %1 runs past the end of its block").arg(units));
        QString text(units - 1, Qt::Uninitialized);
        for (qsizetype i = 0; i + 1 < units; ++i)
            text[i] = QChar(u16("the name"));
        if (u16("the name") != 0)
            fail(at, QStringLiteral("the name is not terminated by a 0"));
        return text;
    }

private:
    const QByteArray& m_bytes;
    qsizetype m_pos;
    qsizetype m_end;
};

double unitOf(std::uint8_t channel) {
    return channel / 255.0;
}

// Reads the color model and values of a color block; `converted` tells whether
// the color was in another model than RGB.
Rgb8 colorOfBlock(Reader& in, bool& converted) {
    const qsizetype at = in.pos();
    const QByteArray model = in.raw(4, "the color model");
    converted = true;
    if (model == "RGB ") {
        converted = false;
        const double red = in.f32("the red value");
        const double green = in.f32("the green value");
        const double blue = in.f32("the blue value");
        return rgb8FromUnit(red, green, blue);
    }
    if (model == "CMYK") {
        const double cyan = in.f32("the cyan value");
        const double magenta = in.f32("the magenta value");
        const double yellow = in.f32("the yellow value");
        const double black = in.f32("the black value");
        return rgbFromCmyk(cyan, magenta, yellow, black);
    }
    if (model == "LAB ") {
        // L is stored as 0..1, a and b as -128..127.
        const double lightness = in.f32("the L value") * 100.0;
        const double a = in.f32("the a value");
        const double b = in.f32("the b value");
        return rgbFromLabD50({lightness, a, b});
    }
    if (model == "Gray" || model == "GRAY")
        return rgbFromGray(in.f32("the gray value"));
    QString shown;
    for (char c : model)
        shown += (c >= 0x20 && c < 0x7F) ? QChar(QLatin1Char(c)) : QChar(u'?');
    fail(at, QStringLiteral("unknown color model \"%1\"").arg(shown));
}

QByteArray swatchExchangeFile(const PaletteDocument& document, ExportShape shape) {
    return swatchExchangeBytes(exportedDocument(document, shape));
}

} // namespace

constinit const PaletteFormat swatchExchangeFormat{"Adobe Swatch Exchange", "ase",
                                                   readSwatchExchange, swatchExchangeFile};

QByteArray swatchExchangeBytes(const PaletteDocument& document) {
    Writer out;
    out.raw(signature, 4);
    out.u16(1);
    out.u16(0);
    quint32 blocks = 0;
    for (const NamedPalette& palette : document.palettes)
        blocks += 2 + static_cast<quint32>(palette.colors.size());
    out.u32(blocks);
    for (const NamedPalette& palette : document.palettes) {
        block(out, groupStartBlock, [&](Writer& data) { data.name(palette.name); });
        for (const NamedColor& color : palette.colors) {
            block(out, colorBlock, [&](Writer& data) {
                data.name(color.name);
                data.raw("RGB ", 4);
                data.f32(static_cast<float>(unitOf(color.rgb.red)));
                data.f32(static_cast<float>(unitOf(color.rgb.green)));
                data.f32(static_cast<float>(unitOf(color.rgb.blue)));
                data.u16(globalColor);
            });
        }
        block(out, groupEndBlock, [](Writer&) {});
    }
    return out.bytes();
}

ImportedPalettes readSwatchExchange(const QByteArray& bytes) {
    checkImportSize(bytes, QStringLiteral("Swatch exchange file"));
    if (bytes.isEmpty())
        fail(0, QStringLiteral("the file is empty"));
    if (!bytes.startsWith(signature))
        fail(0, QStringLiteral("the signature is not \"ASEF\""));
    Reader header(bytes, 4, bytes.size());
    if (bytes.size() < headerSize)
        fail(bytes.size(), QStringLiteral("the header ends early"));
    const quint16 major = header.u16("the version");
    const quint16 minor = header.u16("the version");
    if (major != 1)
        fail(4, QStringLiteral("version %1.%2 is not 1.x").arg(major).arg(minor));
    const quint32 count = header.u32("the block count");
    if (count > quint64(bytes.size() - headerSize) / blockHeaderSize)
        fail(8, QStringLiteral("the block count %1 runs past the data").arg(count));

    ImportedPalettes result;
    QList<NamedPalette>& palettes = result.document.palettes;
    bool inGroup = false;
    bool ungroupedOpen = false;
    qsizetype colors = 0;
    qsizetype pos = headerSize;
    for (quint32 i = 0; i < count; ++i) {
        if (bytes.size() - pos < blockHeaderSize)
            fail(
                pos,
                QStringLiteral("block %1 of %2 is past the end of the file").arg(i + 1).arg(count));
        Reader blockHeader(bytes, pos, bytes.size());
        const quint16 type = blockHeader.u16("the block type");
        const quint32 length = blockHeader.u32("the block length");
        if (quint64(length) > quint64(bytes.size() - pos - blockHeaderSize))
            fail(pos + 2,
                 QStringLiteral("the block length %1 runs past the end of the file").arg(length));
        const qsizetype dataStart = pos + blockHeaderSize;
        Reader data(bytes, dataStart, dataStart + length);
        pos = dataStart + length;

        if (type == groupStartBlock) {
            // A group start of length 0 has no name; writers leave such blocks,
            // and other readers take the colors after them.
            palettes.append({length == 0 ? QString() : data.name(), {}});
            inGroup = true;
            ungroupedOpen = false;
        } else if (type == groupEndBlock) {
            inGroup = false;
        } else if (type == colorBlock) {
            NamedColor color;
            color.name = data.name();
            bool converted = false;
            color.rgb = colorOfBlock(data, converted);
            data.u16("the color type");
            if (!inGroup && !ungroupedOpen) {
                palettes.append(NamedPalette());
                ungroupedOpen = true;
            }
            palettes.last().colors.append(color);
            result.convertedCount += converted ? 1 : 0;
            checkColorCount(
                ++colors,
                QStringLiteral("Swatch exchange file, byte %1").arg(dataStart - blockHeaderSize));
        } else {
            ++result.unknownBlocksSkipped;
        }
    }
    return result;
}

} // namespace huevane
