#pragma once

#include "exchange/PaletteModel.h"

#include <QFile>
#include <QTest>

// Fixture files of tests/fixtures/exchange/ and the palettes they hold, written
// out here by hand from the role names and the palette grid columns.

inline QByteArray exchangeFixture(const QString& name) {
    QFile file(QStringLiteral(HUEVANE_FIXTURES "/exchange/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

inline huevane::Rgb8 rgbOf(quint32 code) {
    return {static_cast<std::uint8_t>(code >> 16), static_cast<std::uint8_t>(code >> 8),
            static_cast<std::uint8_t>(code)};
}

// The palette grid row of the fixtures "row.*": name, then columns 1..9.
inline QStringList fixtureGridRow() {
    return {"Autumn", "112233", "445566", "778899", "AABBCC",
            "DDEEFF", "0F1E2D", "3C4B5A", "697887", "96A5B4"};
}

// Its palette: column 1 is the body background, 2 the table header background,
// 3 the navigation background, 4 the table body background, 5 the header text,
// 6 the table header text, 7 the navigation links, 8 the body caption, 9 the body text.
inline huevane::NamedPalette fixtureRowPalette() {
    return {"Autumn",
            {{"Page background", rgbOf(0x112233)},
             {"Table header background", rgbOf(0x445566)},
             {"Navigation background", rgbOf(0x778899)},
             {"Table body background", rgbOf(0xAABBCC)},
             {"Page header text", rgbOf(0xDDEEFF)},
             {"Table header text", rgbOf(0x0F1E2D)},
             {"Link text", rgbOf(0x3C4B5A)},
             {"Body caption text", rgbOf(0x697887)},
             {"Body text", rgbOf(0x96A5B4)}}};
}

// The default preview scheme named "Preview" (the template's colors), in
// palette column order.
inline huevane::NamedPalette fixtureSchemePalette() {
    return {"Preview",
            {{"Page background", rgbOf(0xFFD940)},
             {"Table header background", rgbOf(0xE54C00)},
             {"Navigation background", rgbOf(0xFFBE82)},
             {"Table body background", rgbOf(0xFFFFFF)},
             {"Page header text", rgbOf(0x000000)},
             {"Table header text", rgbOf(0xFFFFFF)},
             {"Link text", rgbOf(0xB33300)},
             {"Body caption text", rgbOf(0xB33300)},
             {"Body text", rgbOf(0x000000)}}};
}

// The default preview scheme and its dark twin as the preview exports them
// when it has both sets: the palettes "light" and "dark", in palette column order.
inline huevane::PaletteDocument fixtureLightAndDark() {
    huevane::NamedPalette light = fixtureSchemePalette();
    light.name = "light";
    return {{light,
             {"dark",
              {{"Page background", rgbOf(0x282000)},
               {"Table header background", rgbOf(0xC44000)},
               {"Navigation background", rgbOf(0x462500)},
               {"Table body background", rgbOf(0x000000)},
               {"Page header text", rgbOf(0xFFFFFF)},
               {"Table header text", rgbOf(0xF0F0F0)},
               {"Link text", rgbOf(0xF96433)},
               {"Body caption text", rgbOf(0xF15E2E)},
               {"Body text", rgbOf(0xFFFFFF)}}}}};
}

namespace QTest {
template <> inline char* toString(const huevane::NamedPalette& palette) {
    QString text = QStringLiteral("\"%1\":").arg(palette.name);
    for (const huevane::NamedColor& color : palette.colors)
        text += QStringLiteral(" [%1 %2]").arg(color.name, huevane::cssHex(color.rgb));
    return qstrdup(text.toUtf8().constData());
}
template <> inline char* toString(const huevane::PaletteDocument& document) {
    QString text;
    for (const huevane::NamedPalette& palette : document.palettes) {
        char* one = toString(palette);
        text += QString::fromUtf8(one) + u'\n';
        delete[] one;
    }
    return qstrdup(text.toUtf8().constData());
}
template <> inline char* toString(const huevane::Rgb8& rgb) {
    return qstrdup(huevane::cssHex(rgb).toUtf8().constData());
}
} // namespace QTest

// A document with names that each format must carry: several palettes, names
// with spaces, non-ASCII letters and a palette without colors where allowed.
inline huevane::PaletteDocument roundTripDocument() {
    return {
        {fixtureRowPalette(),
         {QStringLiteral("Осень — тёплая"),
          {{QStringLiteral("Рыжий"), rgbOf(0xE54C00)}, {QStringLiteral("Ω 2"), rgbOf(0x000001)}}},
         fixtureSchemePalette()}};
}
