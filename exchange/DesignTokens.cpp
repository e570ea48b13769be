#include "exchange/DesignTokens.h"

#include "colorspace/Cielab.h"
#include "colorspace/OtherModels.h"
#include "exchange/JsonTree.h"
#include "support/Error.h"

#include <QHash>
#include <QSet>

namespace huevane {

namespace {

const QString what = QStringLiteral("Design tokens");
constexpr int maxReferenceHops = 32;

[[noreturn]] void fail(qsizetype line, const QString& message) {
    throw Error(QStringLiteral("%1, line %2: %3").arg(what).arg(line).arg(message));
}

// A JSON string literal.
QString jsonString(const QString& text) {
    QString result = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            result += u'\\' + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result + u'"';
}

// Group and token names: no "$" at the start, no "{", "}" or ".", not empty,
// unique among siblings.
class TokenNames {
public:
    explicit TokenNames(QString fallback) : m_fallback(std::move(fallback)) {}

    QString make(const QString& name) {
        QString valid = name;
        for (QChar& c : valid)
            if (c == u'{' || c == u'}' || c == u'.')
                c = u'-';
        while (valid.startsWith(u'$'))
            valid.remove(0, 1);
        if (valid.isEmpty())
            valid = m_fallback;
        QString result = valid;
        for (int n = 2; m_taken.contains(result); ++n)
            result = valid + u' ' + QString::number(n);
        m_taken.insert(result);
        return result;
    }

private:
    QString m_fallback;
    QSet<QString> m_taken;
};

// A token as the first pass finds it.
struct FoundToken {
    QString path; // full path joined by "."
    QString type; // own or inherited; empty when none
    const JsonValue* value = nullptr;
    qsizetype line = 1;
    int palette = -1; // index into the palettes being built
    QString name;     // path within its palette
};

struct Walk {
    QList<NamedPalette> palettes;
    QList<FoundToken> tokens;
    QHash<QString, qsizetype> byPath;
    int topLevelPalette = -1;
};

QString typeOf(const JsonValue& object, const QString& inherited) {
    const JsonValue* type = object.member(u"$type");
    if (!type)
        return inherited;
    if (type->kind != JsonValue::Kind::String)
        fail(type->line, QStringLiteral("\"$type\" is not a string"));
    return type->string;
}

void walkGroup(Walk& walk, const JsonValue& group, const QString& path, const QString& inherited,
               int palette, const QString& nameInPalette) {
    const QString groupType = typeOf(group, inherited);
    for (const auto& [key, value] : group.members) {
        if (key.startsWith(u'$'))
            continue;
        if (key.contains(u'.') || key.contains(u'{') || key.contains(u'}'))
            fail(value.line,
                 QStringLiteral("the name \"%1\" holds \".\", \"{\" or \"}\"").arg(key.left(40)));
        if (value.kind != JsonValue::Kind::Object)
            fail(value.line,
                 QStringLiteral("\"%1\" is neither a group nor a token").arg(key.left(40)));
        const QString childPath = path.isEmpty() ? key : path + u'.' + key;
        const QString childName = nameInPalette.isEmpty() ? key : nameInPalette + u'.' + key;
        int childPalette = palette;
        if (palette < 0 && !value.member(u"$value")) {
            walk.palettes.append({key, {}});
            childPalette = static_cast<int>(walk.palettes.size() - 1);
        }
        if (value.member(u"$value")) {
            if (childPalette < 0) {
                if (walk.topLevelPalette < 0) {
                    walk.palettes.append(NamedPalette());
                    walk.topLevelPalette = static_cast<int>(walk.palettes.size() - 1);
                }
                childPalette = walk.topLevelPalette;
            }
            walk.byPath.insert(childPath, walk.tokens.size());
            walk.tokens.append({childPath, typeOf(value, groupType), value.member(u"$value"),
                                value.line, childPalette, childName});
        } else {
            walkGroup(walk, value, childPath, groupType, childPalette,
                      palette < 0 ? QString() : childName);
        }
    }
}

bool isReference(const JsonValue& value) {
    return value.kind == JsonValue::Kind::String && value.string.startsWith(u'{') &&
           value.string.endsWith(u'}');
}

// The token a token's value finally refers to (itself when it is no reference).
const FoundToken& resolved(const Walk& walk, const FoundToken& token) {
    const FoundToken* current = &token;
    for (int hop = 0; isReference(*current->value); ++hop) {
        if (hop >= maxReferenceHops)
            fail(token.line, QStringLiteral("the references of \"%1\" go round in a loop")
                                 .arg(token.path.left(80)));
        const QString target = current->value->string.mid(1, current->value->string.size() - 2);
        const auto found = walk.byPath.constFind(target);
        if (found == walk.byPath.constEnd())
            fail(current->value->line,
                 QStringLiteral("the reference {%1} names no token").arg(target.left(80)));
        current = &walk.tokens[*found];
    }
    return *current;
}

double componentOf(const JsonValue& item) {
    // "none" stands for a missing component, which counts as 0.
    if (item.kind == JsonValue::Kind::String && item.string == QLatin1String("none"))
        return 0;
    if (item.kind != JsonValue::Kind::Number)
        fail(item.line, QStringLiteral("a color component is not a number"));
    return item.number;
}

// The color of a color value; `converted` is set when it was in another space.
Rgb8 colorOfValue(const JsonValue& value, const QString& path, bool& converted) {
    converted = false;
    if (value.kind == JsonValue::Kind::String) {
        // "#rrggbb", or "#rrggbbaa" whose alpha is dropped.
        const QString& text = value.string;
        const std::optional<Rgb8> color =
            text.startsWith(u'#') ? rgbFromHex(text.left(7)) : std::nullopt;
        const bool valid =
            color && (text.size() == 7 ||
                      (text.size() == 9 && rgbFromHex(text.mid(7) + QStringLiteral("0000"))));
        if (!valid)
            fail(value.line,
                 QStringLiteral("the color of \"%1\" is no #rrggbb code").arg(path.left(80)));
        return *color;
    }
    if (value.kind != JsonValue::Kind::Object)
        fail(value.line, QStringLiteral("the color of \"%1\" is neither a code nor an object")
                             .arg(path.left(80)));
    const JsonValue* space = value.member(u"colorSpace");
    const JsonValue* components = value.member(u"components");
    if (space && space->kind == JsonValue::Kind::String && space->string == QLatin1String("srgb") &&
        components && components->kind == JsonValue::Kind::Array) {
        if (components->items.size() != 3)
            fail(components->line, QStringLiteral("an srgb color needs three components"));
        return rgb8FromUnit(componentOf(components->items[0]), componentOf(components->items[1]),
                            componentOf(components->items[2]));
    }
    const JsonValue* hex = value.member(u"hex");
    if (hex && hex->kind == JsonValue::Kind::String && hex->string.startsWith(u'#')) {
        if (const std::optional<Rgb8> rgb = rgbFromHex(hex->string)) {
            converted = true;
            return *rgb;
        }
    }
    fail(value.line, QStringLiteral("the color of \"%1\" is in an unknown color space without a "
                                    "\"hex\" code")
                         .arg(path.left(80)));
}

QByteArray designTokensFile(const PaletteDocument& document, ExportShape shape) {
    return designTokensBytes(exportedDocument(document, shape));
}

} // namespace

constinit const PaletteFormat designTokensFormat{"Design tokens", "tokens.json json",
                                                 readDesignTokens, designTokensFile};

QByteArray designTokensBytes(const PaletteDocument& document) {
    TokenNames groups(QStringLiteral("palette"));
    QStringList groupTexts;
    for (const NamedPalette& palette : document.palettes) {
        TokenNames tokens(QStringLiteral("color"));
        QStringList tokenTexts;
        for (const NamedColor& color : palette.colors)
            tokenTexts << QStringLiteral("    %1: {\"$type\": \"color\", \"$value\": \"%2\"}")
                              .arg(jsonString(tokens.make(color.name)), cssHex(color.rgb));
        const QString body =
            tokenTexts.isEmpty() ? QString() : tokenTexts.join(QStringLiteral(",\n")) + u'\n';
        groupTexts
            << QStringLiteral("  %1: {\n%2  }").arg(jsonString(groups.make(palette.name)), body);
    }
    if (groupTexts.isEmpty())
        return "{}\n";
    return (QStringLiteral("{\n") + groupTexts.join(QStringLiteral(",\n")) +
            QStringLiteral("\n}\n"))
        .toUtf8();
}

ImportedPalettes readDesignTokens(const QByteArray& bytes) {
    if (bytes.size() > maxImportBytes)
        throw Error(QStringLiteral("%1: the file is larger than %2 MiB")
                        .arg(what)
                        .arg(maxImportBytes / (1024 * 1024)));
    if (bytes.trimmed().isEmpty())
        fail(1, QStringLiteral("the file is empty"));
    const JsonValue root = parseJson(bytes, what);
    if (root.kind != JsonValue::Kind::Object)
        fail(root.line, QStringLiteral("the file is not a JSON object of groups"));

    Walk walk;
    walkGroup(walk, root, QString(), QString(), -1, QString());

    ImportedPalettes result;
    qsizetype colors = 0;
    for (const FoundToken& token : walk.tokens) {
        const FoundToken& target = resolved(walk, token);
        const QString type = token.type.isEmpty() ? target.type : token.type;
        if (type != QLatin1String("color"))
            continue;
        bool converted = false;
        const Rgb8 rgb = colorOfValue(*target.value, token.path, converted);
        walk.palettes[token.palette].colors.append({token.name, rgb});
        result.convertedCount += converted ? 1 : 0;
        checkColorCount(++colors, QStringLiteral("%1, line %2").arg(what).arg(token.line));
    }
    for (NamedPalette& palette : walk.palettes)
        if (!palette.colors.isEmpty())
            result.document.palettes.append(std::move(palette));
    return result;
}

} // namespace huevane
