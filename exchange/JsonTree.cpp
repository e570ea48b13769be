#include "exchange/JsonTree.h"

#include "support/HexCode.h"

#include "support/Error.h"
#include "support/TextCodec.h"

#include <QSet>
#include <cmath>

namespace huevane {

const JsonValue* JsonValue::member(QStringView name) const {
    for (const auto& [key, value] : members)
        if (key == name)
            return &value;
    return nullptr;
}

namespace {

class Parser {
public:
    Parser(const QString& text, const QString& what) : m_text(text), m_what(what) {}

    JsonValue document() {
        JsonValue value = parseValue(0);
        skipSpace();
        if (m_pos < m_text.size())
            fail(QStringLiteral("text after the end of the JSON value"));
        return value;
    }

private:
    [[noreturn]] void fail(const QString& what) const {
        throw Error(QStringLiteral("%1, line %2: %3").arg(m_what).arg(m_line).arg(what));
    }

    QChar peek() const { return m_pos < m_text.size() ? m_text[m_pos] : QChar(); }
    bool atEnd() const { return m_pos >= m_text.size(); }

    void skipSpace() {
        while (!atEnd()) {
            const QChar c = m_text[m_pos];
            if (c == u'\n')
                ++m_line;
            else if (c == u'\r' && (m_pos + 1 >= m_text.size() || m_text[m_pos + 1] != u'\n'))
                ++m_line;
            else if (c != u' ' && c != u'\t' && c != u'\r')
                return;
            ++m_pos;
        }
    }

    void expect(char16_t c, const char* what) {
        skipSpace();
        if (peek() != c)
            fail(QStringLiteral("expected %1").arg(QLatin1String(what)));
        ++m_pos;
    }

    JsonValue parseValue(int depth) {
        skipSpace();
        if (depth > maxJsonDepth)
            fail(QStringLiteral("nested deeper than %1 levels").arg(maxJsonDepth));
        if (++m_values > maxJsonValues)
            fail(QStringLiteral("more than %1 values").arg(maxJsonValues));
        JsonValue value;
        value.line = m_line;
        if (atEnd())
            fail(QStringLiteral("the text ends where a value should be"));
        const QChar c = peek();
        if (c == u'{') {
            value.kind = JsonValue::Kind::Object;
            parseObject(value, depth);
        } else if (c == u'[') {
            value.kind = JsonValue::Kind::Array;
            parseArray(value, depth);
        } else if (c == u'"') {
            value.kind = JsonValue::Kind::String;
            value.string = parseString();
        } else if (c == u'-' || (c >= u'0' && c <= u'9')) {
            value.kind = JsonValue::Kind::Number;
            value.number = parseNumber();
        } else if (literal(u"true")) {
            value.kind = JsonValue::Kind::Boolean;
            value.boolean = true;
        } else if (literal(u"false")) {
            value.kind = JsonValue::Kind::Boolean;
        } else if (literal(u"null")) {
            value.kind = JsonValue::Kind::Null;
        } else {
            fail(QStringLiteral("unexpected character where a value should be"));
        }
        return value;
    }

    bool literal(QStringView word) {
        if (QStringView(m_text).mid(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    void parseObject(JsonValue& value, int depth) {
        ++m_pos;
        QSet<QString> names;
        skipSpace();
        if (peek() == u'}') {
            ++m_pos;
            return;
        }
        for (;;) {
            skipSpace();
            if (peek() != u'"')
                fail(QStringLiteral("expected a member name in quotes"));
            QString name = parseString();
            if (names.contains(name))
                fail(QStringLiteral("the member name \"%1\" is repeated").arg(name.left(40)));
            names.insert(name);
            expect(u':', "':' after a member name");
            value.members.append({std::move(name), parseValue(depth + 1)});
            skipSpace();
            if (peek() == u',') {
                ++m_pos;
                continue;
            }
            expect(u'}', "',' or '}' after a member");
            return;
        }
    }

    void parseArray(JsonValue& value, int depth) {
        ++m_pos;
        skipSpace();
        if (peek() == u']') {
            ++m_pos;
            return;
        }
        for (;;) {
            value.items.append(parseValue(depth + 1));
            skipSpace();
            if (peek() == u',') {
                ++m_pos;
                continue;
            }
            expect(u']', "',' or ']' after an array item");
            return;
        }
    }

    int hexValue(QChar c) const {
        const int value = hexDigitValue(c);
        if (value < 0)
            fail(QStringLiteral("a \\u escape needs four hex digits"));
        return value;
    }

    QString parseString() {
        ++m_pos;
        QString result;
        for (;;) {
            if (atEnd())
                fail(QStringLiteral("a string is not closed"));
            const QChar c = m_text[m_pos++];
            if (c == u'"')
                return result;
            if (c.unicode() < 0x20)
                fail(QStringLiteral("a control character inside a string"));
            if (c != u'\\') {
                result += c;
                continue;
            }
            if (atEnd())
                fail(QStringLiteral("a string is not closed"));
            const QChar e = m_text[m_pos++];
            switch (e.unicode()) {
            case '"':
                result += u'"';
                break;
            case '\\':
                result += u'\\';
                break;
            case '/':
                result += u'/';
                break;
            case 'b':
                result += u'\b';
                break;
            case 'f':
                result += u'\f';
                break;
            case 'n':
                result += u'\n';
                break;
            case 'r':
                result += u'\r';
                break;
            case 't':
                result += u'\t';
                break;
            case 'u': {
                if (m_text.size() - m_pos < 4)
                    fail(QStringLiteral("a \\u escape needs four hex digits"));
                int code = 0;
                for (int i = 0; i < 4; ++i)
                    code = code * 16 + hexValue(m_text[m_pos++]);
                result += QChar(static_cast<char16_t>(code));
                break;
            }
            default:
                fail(QStringLiteral("an unknown escape in a string"));
            }
        }
    }

    double parseNumber() {
        const qsizetype start = m_pos;
        const auto digits = [this] {
            const qsizetype from = m_pos;
            while (!atEnd() && peek() >= u'0' && peek() <= u'9')
                ++m_pos;
            return m_pos - from;
        };
        if (peek() == u'-')
            ++m_pos;
        if (peek() == u'0')
            ++m_pos;
        else if (digits() == 0)
            fail(QStringLiteral("a number without digits"));
        if (peek() == u'.') {
            ++m_pos;
            if (digits() == 0)
                fail(QStringLiteral("a number without digits after its point"));
        }
        if (peek() == u'e' || peek() == u'E') {
            ++m_pos;
            if (peek() == u'+' || peek() == u'-')
                ++m_pos;
            if (digits() == 0)
                fail(QStringLiteral("a number without digits in its exponent"));
        }
        bool ok = false;
        const double number = QStringView(m_text).mid(start, m_pos - start).toDouble(&ok);
        if (!ok || !std::isfinite(number))
            fail(QStringLiteral("a number out of range"));
        return number;
    }

    const QString& m_text;
    const QString& m_what;
    qsizetype m_pos = 0;
    qsizetype m_line = 1;
    qsizetype m_values = 0;
};

} // namespace

JsonValue parseJson(const QByteArray& bytes, const QString& what) {
    return Parser(withoutByteOrderMark(QString::fromUtf8(bytes)), what).document();
}

} // namespace huevane
