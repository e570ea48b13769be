#include "exchange/TailwindTheme.h"

#include "colorspace/CssColorText.h"
#include "exchange/Identifiers.h"
#include "support/Error.h"
#include "support/TextCodec.h"

#include <algorithm>

namespace huevane {

namespace {

constexpr auto colorPrefix = "--color-";

[[noreturn]] void fail(qsizetype line, const QString& what) {
    throw Error(QStringLiteral("Tailwind CSS theme, line %1: %2").arg(line).arg(what));
}

QByteArray tailwindThemeFile(const PaletteDocument& document, ExportShape shape) {
    if (shape == ExportShape::LightAndDark)
        return tailwindLightDarkBytes(firstPalette(document), secondPalette(document));
    return tailwindThemeBytes(exportedDocument(document, shape));
}

// Whether a word is a step of a scale ("500"): digits of any script, unlike
// isAsciiNumber, since a style sheet's names may be written in any.
bool isStep(QStringView word) {
    if (word.isEmpty())
        return false;
    for (QChar c : word)
        if (!c.isDigit())
            return false;
    return true;
}

// The text with comments blanked out, line ends kept so lines still count.
QString withoutComments(const QString& text) {
    QString result = text;
    for (qsizetype start = result.indexOf(QLatin1String("/*")); start >= 0;
         start = result.indexOf(QLatin1String("/*"), start)) {
        qsizetype end = result.indexOf(QLatin1String("*/"), start + 2);
        end = end < 0 ? result.size() : end + 2;
        for (qsizetype i = start; i < end; ++i)
            if (result[i] != u'\n')
                result[i] = u' ';
        start = end;
    }
    return result;
}

// The line numbers of positions in a text, each at or after the one before:
// the line ends are counted once, moving forward.
class LineCounter {
public:
    explicit LineCounter(const QString& text) : m_text(text) {}

    qsizetype lineAt(qsizetype pos) {
        m_line += QStringView(m_text).mid(m_pos, pos - m_pos).count(u'\n');
        m_pos = pos;
        return m_line;
    }

private:
    const QString& m_text;
    qsizetype m_pos = 0;
    qsizetype m_line = 1;
};

// One "--color-<palette>-<color>: #rrggbb;" line a color, palettes one after
// another; the names unique among them. Tailwind makes its class names of
// ASCII letters and digits alone.
QString colorDeclarations(const PaletteDocument& document, const QString& indent) {
    IdentifierMaker names(QStringLiteral("color"), IdentifierMaker::Kept::AsciiLettersAndDigits);
    QString text;
    for (const NamedPalette& palette : document.palettes) {
        const QString prefix = names.wordsOf(palette.name);
        for (const NamedColor& color : palette.colors) {
            const QString words = names.suffixOf(color.name);
            const QString name = names.unique(prefix.isEmpty() ? words : prefix + u'-' + words);
            text += indent + QLatin1String(colorPrefix) + name + QStringLiteral(": ") +
                    cssHex(color.rgb) + QStringLiteral(";\n");
        }
    }
    return text;
}

} // namespace

constinit const PaletteFormat tailwindThemeFormat{"Tailwind CSS theme", "tailwind.css css",
                                                  readTailwindTheme, tailwindThemeFile};

QByteArray tailwindThemeBytes(const PaletteDocument& document) {
    return (QStringLiteral("@theme {\n") + colorDeclarations(document, QStringLiteral("  ")) +
            QStringLiteral("}\n"))
        .toUtf8();
}

QByteArray tailwindLightDarkBytes(const NamedPalette& light, const NamedPalette& dark) {
    // The variables are named by the colors alone, the same in both sets.
    const auto unnamed = [](NamedPalette palette) {
        palette.name.clear();
        return PaletteDocument{{palette}};
    };
    return (tailwindThemeBytes(unnamed(light)) +
            (QStringLiteral("\n@layer theme {\n  :root {\n    @variant dark {\n") +
             colorDeclarations(unnamed(dark), QStringLiteral("      ")) +
             QStringLiteral("    }\n  }\n}\n"))
                .toUtf8());
}

ImportedPalettes readTailwindTheme(const QByteArray& bytes) {
    checkImportSize(bytes, QStringLiteral("Tailwind CSS theme"));
    const QString text = withoutComments(withoutByteOrderMark(QString::fromUtf8(bytes)));

    ImportedPalettes result;
    LineCounter lines(text);
    QList<NamedPalette>& palettes = result.document.palettes;
    qsizetype colors = 0;
    bool themed = false;
    for (qsizetype at = text.indexOf(QLatin1String("@theme")); at >= 0;
         at = text.indexOf(QLatin1String("@theme"), at + 1)) {
        const qsizetype open = text.indexOf(u'{', at);
        const qsizetype semicolon = text.indexOf(u';', at);
        if (open < 0 || (semicolon >= 0 && semicolon < open))
            continue;
        const qsizetype close = text.indexOf(u'}', open);
        if (close < 0)
            fail(lines.lineAt(open), QStringLiteral("the @theme block is not closed"));
        themed = true;
        qsizetype pos = open + 1;
        while (pos < close) {
            qsizetype end = text.indexOf(u';', pos);
            if (end < 0 || end > close)
                end = close;
            const QString piece = text.mid(pos, end - pos);
            const QString declaration = piece.trimmed();
            const qsizetype start = pos;
            pos = end + 1;
            if (declaration.isEmpty())
                continue;
            qsizetype first = 0; // the declaration's first character in the piece
            while (piece[first].isSpace())
                ++first;
            const qsizetype line = lines.lineAt(start + first);
            const qsizetype colon = declaration.indexOf(u':');
            if (colon < 0)
                fail(line, QStringLiteral("a declaration without \":\""));
            const QString property = declaration.left(colon).trimmed();
            const QString value = declaration.mid(colon + 1).trimmed();
            if (!property.startsWith(QLatin1String(colorPrefix)) ||
                value == QLatin1String("initial")) {
                ++result.otherTypesSkipped;
                continue;
            }
            if (value.contains(QLatin1String("var("))) {
                ++result.unresolvedSkipped;
                continue;
            }
            const std::optional<RgbAlpha> color = rgbaFromCssText(value);
            if (!color)
                fail(line, QStringLiteral("the value of %1 is no color").arg(property.left(80)));
            const QString name = property.mid(qstrlen(colorPrefix));
            const qsizetype lastDash = name.lastIndexOf(u'-');
            const qsizetype firstDash = name.indexOf(u'-');
            const qsizetype split =
                lastDash > 0 && isStep(QStringView(name).mid(lastDash + 1)) ? lastDash : firstDash;
            const QString paletteName = split > 0 ? name.left(split) : QString();
            const QString colorName = split > 0 ? name.mid(split + 1) : name;
            auto palette =
                std::find_if(palettes.begin(), palettes.end(),
                             [&](const NamedPalette& p) { return p.name == paletteName; });
            if (palette == palettes.end()) {
                palettes.append({paletteName, {}});
                palette = palettes.end() - 1;
            }
            palette->colors.append({colorName, color->rgb});
            result.convertedCount += color->converted ? 1 : 0;
            if (color->alpha < 1)
                result.alphaDropped << name + u' ' + QString::number(color->alpha, 'g', 3);
            checkColorCount(++colors, QStringLiteral("Tailwind CSS theme, line %1").arg(line));
        }
        at = close;
    }
    if (!themed)
        fail(1, QStringLiteral("the style sheet holds no @theme block (CSS custom properties "
                               "files are not read)"));
    return result;
}

} // namespace huevane
