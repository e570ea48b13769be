#include "exchange/DesignTokens.h"

#include "colorspace/Cielab.h"
#include "colorspace/CssColorText.h"
#include "colorspace/OtherModels.h"
#include "exchange/JsonTree.h"
#include "support/Error.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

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
    qsizetype file = 0;
    bool legacy = false; // the older form: "value" and "type" without "$"
};

struct Walk {
    QList<NamedPalette> palettes;
    QList<FoundToken> tokens;
    QHash<QString, qsizetype> byPath;
    int topLevelPalette = -1;
    qsizetype file = 0;
    bool legacy = false;
};

// Whether any object of the tree has a member of that name.
bool holdsMember(const JsonValue& value, QStringView name) {
    if (value.member(name))
        return true;
    for (const auto& [key, member] : value.members)
        if (member.kind == JsonValue::Kind::Object && holdsMember(member, name))
            return true;
    return false;
}

// A file with "value" members and no "$value" is in the older form.
bool isOlderForm(const JsonValue& root) {
    return !holdsMember(root, u"$value") && holdsMember(root, u"value");
}

const JsonValue* tokenValue(const Walk& walk, const JsonValue& object) {
    const JsonValue* value = object.member(u"$value");
    return value || !walk.legacy ? value : object.member(u"value");
}

QString typeOf(const Walk& walk, const JsonValue& object, const QString& inherited) {
    const JsonValue* type = object.member(u"$type");
    if (!type && walk.legacy)
        type = object.member(u"type");
    if (!type)
        return inherited;
    if (type->kind != JsonValue::Kind::String)
        fail(type->line, QStringLiteral("\"$type\" is not a string"));
    return type->string;
}

void walkGroup(Walk& walk, const JsonValue& group, const QString& path, const QString& inherited,
               int palette, const QString& nameInPalette) {
    const QString groupType = typeOf(walk, group, inherited);
    for (const auto& [key, value] : group.members) {
        if (key.startsWith(u'$'))
            continue;
        // The older form keeps notes such as "comment" or "type" beside groups.
        if (walk.legacy && value.kind != JsonValue::Kind::Object)
            continue;
        if (key.contains(u'.') || key.contains(u'{') || key.contains(u'}'))
            fail(value.line,
                 QStringLiteral("the name \"%1\" holds \".\", \"{\" or \"}\"").arg(key.left(40)));
        if (value.kind != JsonValue::Kind::Object)
            fail(value.line,
                 QStringLiteral("\"%1\" is neither a group nor a token").arg(key.left(40)));
        const QString childPath = path.isEmpty() ? key : path + u'.' + key;
        const QString childName = nameInPalette.isEmpty() ? key : nameInPalette + u'.' + key;
        const JsonValue* childValue = tokenValue(walk, value);
        int childPalette = palette;
        if (palette < 0 && !childValue) {
            walk.palettes.append({key, {}});
            childPalette = static_cast<int>(walk.palettes.size() - 1);
        }
        if (childValue) {
            if (childPalette < 0) {
                if (walk.topLevelPalette < 0) {
                    walk.palettes.append(NamedPalette());
                    walk.topLevelPalette = static_cast<int>(walk.palettes.size() - 1);
                }
                childPalette = walk.topLevelPalette;
            }
            walk.byPath.insert(childPath, walk.tokens.size());
            walk.tokens.append({childPath, typeOf(walk, value, groupType), childValue, value.line,
                                childPalette, childName, walk.file, walk.legacy});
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

// Why a token's references end nowhere, and in which file and line.
struct Unresolved {
    qsizetype file = 0;
    qsizetype line = 1;
    QString reason;
};

// The token a token's value finally refers to (itself when it is no
// reference); nothing when a reference names no token or they go round.
const FoundToken* resolved(const Walk& walk, const FoundToken& token, Unresolved& why) {
    const FoundToken* current = &token;
    for (int hop = 0; isReference(*current->value); ++hop) {
        if (hop >= maxReferenceHops) {
            why = {token.file, token.line,
                   QStringLiteral("the references of \"%1\" go round in a loop")
                       .arg(token.path.left(80))};
            return nullptr;
        }
        const QString target = current->value->string.mid(1, current->value->string.size() - 2);
        auto found = walk.byPath.constFind(target);
        // The older form names a token's value in its references: {color.red.value}.
        if (found == walk.byPath.constEnd() && current->legacy &&
            target.endsWith(QLatin1String(".value")))
            found = walk.byPath.constFind(target.chopped(6));
        if (found == walk.byPath.constEnd()) {
            why = {current->file, current->value->line,
                   QStringLiteral("the reference {%1} names no token").arg(target.left(80))};
            return nullptr;
        }
        current = &walk.tokens[*found];
    }
    return current;
}

double componentOf(const JsonValue& item) {
    // "none" stands for a missing component, which counts as 0.
    if (item.kind == JsonValue::Kind::String && item.string == QLatin1String("none"))
        return 0;
    if (item.kind != JsonValue::Kind::Number)
        fail(item.line, QStringLiteral("a color component is not a number"));
    return item.number;
}

// A color of a token: sRGB, its alpha, whether it was in another space.
struct TokenColor {
    Rgb8 rgb;
    double alpha = 1;
    bool converted = false;
};

// The color of a color value: a CSS color text ("#rrggbb", "#rrggbbaa",
// rgb(), hsl()...) or an object of the current form.
TokenColor colorOfValue(const JsonValue& value, const QString& path) {
    if (value.kind == JsonValue::Kind::String) {
        const std::optional<RgbAlpha> color = rgbaFromCssText(value.string);
        if (!color)
            fail(value.line,
                 QStringLiteral("the color of \"%1\" is no #rrggbb code").arg(path.left(80)));
        return {color->rgb, color->alpha, color->converted};
    }
    if (value.kind != JsonValue::Kind::Object)
        fail(value.line, QStringLiteral("the color of \"%1\" is neither a code nor an object")
                             .arg(path.left(80)));
    double alpha = 1;
    if (const JsonValue* given = value.member(u"alpha")) {
        if (given->kind != JsonValue::Kind::Number)
            fail(given->line,
                 QStringLiteral("the alpha of \"%1\" is not a number").arg(path.left(80)));
        alpha = std::clamp(given->number, 0.0, 1.0);
    }
    // The older form's {"r", "g", "b"} of 0..255 with an optional "a", as
    // Style Dictionary reads it.
    const JsonValue* red = value.member(u"r");
    const JsonValue* green = value.member(u"g");
    const JsonValue* blue = value.member(u"b");
    if (red && green && blue && !value.member(u"colorSpace")) {
        const JsonValue* a = value.member(u"a");
        if (a && a->kind == JsonValue::Kind::Number)
            alpha = std::clamp(a->number, 0.0, 1.0);
        return {rgb8FromUnit(componentOf(*red) / 255.0, componentOf(*green) / 255.0,
                             componentOf(*blue) / 255.0),
                alpha, false};
    }
    const JsonValue* space = value.member(u"colorSpace");
    const JsonValue* components = value.member(u"components");
    if (space && space->kind == JsonValue::Kind::String && space->string == QLatin1String("srgb") &&
        components && components->kind == JsonValue::Kind::Array) {
        if (components->items.size() != 3)
            fail(components->line, QStringLiteral("an srgb color needs three components"));
        return {rgb8FromUnit(componentOf(components->items[0]), componentOf(components->items[1]),
                             componentOf(components->items[2])),
                alpha, false};
    }
    const JsonValue* hex = value.member(u"hex");
    if (hex && hex->kind == JsonValue::Kind::String && hex->string.startsWith(u'#')) {
        if (const std::optional<Rgb8> rgb = rgbFromHex(hex->string))
            return {*rgb, alpha, true};
    }
    fail(value.line, QStringLiteral("the color of \"%1\" is in an unknown color space without a "
                                    "\"hex\" code")
                         .arg(path.left(80)));
}

// Whether a value of an untyped token of the older form reads as a color.
bool readsAsColor(const JsonValue& value) {
    return value.kind == JsonValue::Kind::String && rgbaFromCssText(value.string).has_value();
}

// Reads the files as one: their groups are palettes in order, and a reference
// may name a token of any of them. `file` follows the file being read, for a
// fault's message.
ImportedPalettes readTokenFiles(const QList<QByteArray>& files, qsizetype& file) {
    QList<JsonValue> roots;
    Walk walk;
    for (file = 0; file < files.size(); ++file) {
        const QByteArray& bytes = files[file];
        checkImportSize(bytes, what);
        if (bytes.trimmed().isEmpty())
            fail(1, QStringLiteral("the file is empty"));
        roots.append(parseJson(bytes, what));
        if (roots.last().kind != JsonValue::Kind::Object)
            fail(roots.last().line, QStringLiteral("the file is not a JSON object of groups"));
    }
    for (file = 0; file < roots.size(); ++file) {
        walk.file = file;
        walk.legacy = isOlderForm(roots[file]);
        walk.topLevelPalette = -1;
        walkGroup(walk, roots[file], QString(), QString(), -1, QString());
    }

    ImportedPalettes result;
    qsizetype colors = 0;
    std::optional<Unresolved> firstUnresolved;
    for (const FoundToken& token : walk.tokens) {
        file = token.file;
        // A token of another type is passed over without following its
        // references: they may point into files that were not given.
        if (!token.type.isEmpty() && token.type != QLatin1String("color")) {
            ++result.otherTypesSkipped;
            continue;
        }
        Unresolved why;
        const FoundToken* target = resolved(walk, token, why);
        if (!target) {
            ++result.unresolvedSkipped;
            if (!firstUnresolved)
                firstUnresolved = why;
            continue;
        }
        const QString type = token.type.isEmpty() ? target->type : token.type;
        const bool color = type == QLatin1String("color") ||
                           (type.isEmpty() && token.legacy && readsAsColor(*target->value));
        if (!color) {
            ++result.otherTypesSkipped;
            continue;
        }
        const TokenColor read = colorOfValue(*target->value, token.path);
        walk.palettes[token.palette].colors.append({token.name, read.rgb});
        result.convertedCount += read.converted ? 1 : 0;
        if (read.alpha < 1)
            result.alphaDropped << token.path + u' ' + QString::number(read.alpha, 'g', 3);
        checkColorCount(++colors, QStringLiteral("%1, line %2").arg(what).arg(token.line));
    }
    // A file whose colors all name tokens that are not there is refused with
    // the first such reference.
    if (colors == 0 && firstUnresolved) {
        file = firstUnresolved->file;
        fail(firstUnresolved->line, firstUnresolved->reason);
    }
    for (NamedPalette& palette : walk.palettes)
        if (!palette.colors.isEmpty())
            result.document.palettes.append(std::move(palette));
    return result;
}

// A channel 0..1 with four decimals, the fewest that give every byte back.
QString componentText(std::uint8_t channel) {
    return QString::number(std::round(channel / 255.0 * 1e4) / 1e4, 'g', 6);
}

// A color value of the current form: sRGB components, alpha and the hex code.
QString objectValue(Rgb8 rgb) {
    return QStringLiteral("{\"colorSpace\": \"srgb\", \"components\": [%1, %2, %3], "
                          "\"alpha\": 1, \"hex\": \"%4\"}")
        .arg(componentText(rgb.red), componentText(rgb.green), componentText(rgb.blue),
             cssHex(rgb));
}

QString hexValue(Rgb8 rgb) {
    return u'"' + cssHex(rgb) + u'"';
}

QByteArray tokensText(const PaletteDocument& document, QString (*valueOf)(Rgb8)) {
    TokenNames groups(QStringLiteral("palette"));
    QStringList groupTexts;
    for (const NamedPalette& palette : document.palettes) {
        TokenNames tokens(QStringLiteral("color"));
        QStringList tokenTexts;
        for (const NamedColor& color : palette.colors)
            tokenTexts << QStringLiteral("    ") + jsonString(tokens.make(color.name)) +
                              QStringLiteral(": {\"$type\": \"color\", \"$value\": ") +
                              valueOf(color.rgb) + u'}';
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

QByteArray designTokensFile(const PaletteDocument& document, ExportShape shape) {
    return designTokensBytes(exportedDocument(document, shape));
}

QByteArray designTokensHexFile(const PaletteDocument& document, ExportShape shape) {
    return designTokensHexBytes(exportedDocument(document, shape));
}

} // namespace

constinit const PaletteFormat designTokensFormat{
    "Design tokens", "tokens.json json", readDesignTokens, designTokensFile, readDesignTokenFiles};
// Its files are read by the row above, which takes both forms.
constinit const PaletteFormat designTokensHexFormat{"Design tokens, hex strings (older tools)",
                                                    "tokens.json", nullptr, designTokensHexFile};

QByteArray designTokensBytes(const PaletteDocument& document) {
    return tokensText(document, objectValue);
}

QByteArray designTokensHexBytes(const PaletteDocument& document) {
    return tokensText(document, hexValue);
}

ImportedPalettes readDesignTokens(const QByteArray& bytes) {
    qsizetype file = 0;
    return readTokenFiles({bytes}, file);
}

ImportedPalettes readDesignTokenFiles(const QList<QByteArray>& files, qsizetype& failedFile) {
    return readTokenFiles(files, failedFile);
}

} // namespace huevane
