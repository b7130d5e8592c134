// What only the text of a JSON document shows: whether it is JSON by its grammar (RFC 8259) at
// all, and a key that stands twice in one object. Qt's parsers accept and quietly change what
// the grammar forbids ("\x" read as "x", a raw tab kept, "2." read as 2), differently between
// Qt 5 and Qt 6, and a QJsonObject keeps the last of two keys and cannot tell. So the text is
// read once, left to right, before any parser builds a document from it, with an explicit stack
// (no recursion, whatever the nesting) and the keys of the open objects only: time and memory
// stay linear in the text. The first fault ends the reading, named in our own words.

#include "gstz/Check.h"
#include "gstz/RootNames_p.h"

#include "record/Check.h"
#include "record/FindingBound.h"
#include "record/Utf8.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quelvo::EXML::GSTZ::V2020 {

namespace {

// A key as its UTF-8 bytes: a slice of the text when it holds no escape (such a slice is its
// UTF-8 form already), else its decoded form.
struct Key
{
    int begin = 0;
    int length = 0;
    int decoded = -1; ///< index into Scanner::decoded, or -1
    int line = 0;
    int column = 0;
};

struct Frame
{
    bool array = false;
    int items = 0; ///< items (or members) so far
    int openLine = 0; ///< where its bracket stands, from 1
    int openColumn = 0;
    int firstKey = 0; ///< where this object's keys start in Scanner::keys
    int firstDecoded = 0; ///< and their decoded forms in Scanner::decoded
    int member = -1; ///< the key this value stands under in its object, or -1
    /// For an object of many keys: its keys as views of the text or of their decoded forms,
    /// which stay in place while the object is open.
    std::unique_ptr<std::unordered_map<std::string_view, int>> index;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHex(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// @p value in upper-case hex digits, @p width of them at least: "0A", "001F".
QString hex(int value, int width)
{
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_';
}

class Scanner
{
public:
    static constexpr size_t maxDepth = 1024;

    explicit Scanner(const QByteArray &text)
        : m_text(text), m_s(text.constData()), m_n(int(text.size()))
    { }

    /// Reads the whole text; false at its first fault, which fault() then describes.
    bool run()
    {
        // A byte order mark may open UTF-8 text; it is no part of the JSON and no column.
        if (m_n >= 3 && m_text.startsWith("\xEF\xBB\xBF"))
            m_i = m_lineStart = 3;
        space();
        if (m_i >= m_n)
            return fail(
                    m_i,
                    QCoreApplication::translate(
                            "Quelvo::Check", "the document is empty: a JSON object was expected"));
        m_root = m_s[m_i];
        if (!value())
            return false;
        while (!m_stack.empty()) {
            space();
            Frame &f = m_stack.back();
            const char close = f.array ? ']' : '}';
            if (f.items > 0 || at(close)) {
                if (at(close)) {
                    ++m_i;
                    this->close();
                    continue;
                }
                if (!at(','))
                    return expected(
                            f.array ? QCoreApplication::translate("Quelvo::Check", "\",\" or \"]\"")
                                    : QCoreApplication::translate("Quelvo::Check",
                                                                  "\",\" or \"}\""));
                const int comma = m_i++;
                const int commaLine = m_line;
                const int commaLineStart = m_lineStart;
                space();
                if (at(close)) {
                    // The comma's place, on its own line.
                    m_line = commaLine;
                    m_lineStart = commaLineStart;
                    return fail(comma,
                                f.array ? QCoreApplication::translate(
                                        "Quelvo::Check",
                                        "a \",\" before \"]\": JSON has no comma after "
                                        "the last item")
                                        : QCoreApplication::translate(
                                                "Quelvo::Check",
                                                "a \",\" before \"}\": JSON has no comma after "
                                                "the last member"));
                }
            }
            ++f.items;
            if (!f.array) {
                if (!at('"'))
                    return expected(
                            QCoreApplication::translate("Quelvo::Check", "a key in double quotes"));
                if (!key())
                    return false;
                space();
                if (!at(':'))
                    return expected(
                            QCoreApplication::translate("Quelvo::Check", "\":\" after the key"));
                ++m_i;
            }
            if (!value())
                return false;
        }
        space();
        if (comment())
            return false;
        if (m_i < m_n)
            return fail(m_i,
                        QCoreApplication::translate(
                                "Quelvo::Check",
                                "%1 after the end of the document: a JSON text holds one value")
                                .arg(found(m_i)));
        return true;
    }

    /// The first character of the document's value: '{' for an object.
    char root() const { return m_root; }
    int faultLine() const { return m_faultLine; }
    int faultColumn() const { return m_faultColumn; }
    const QString &faultMessage() const { return m_fault; }

    std::vector<Key> keys;
    std::vector<QByteArray> decoded;
    Quelvo::Findings findings;

private:
    bool at(char c) const { return m_i < m_n && m_s[m_i] == c; }

    void space()
    {
        while (m_i < m_n) {
            const char c = m_s[m_i];
            // A line ends at LF, CR LF or CR alone.
            if (c == '\n' || (c == '\r' && (m_i + 1 >= m_n || m_s[m_i + 1] != '\n'))) {
                ++m_line;
                m_lineStart = m_i + 1;
                m_lineContinuations = m_continuations;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++m_i;
        }
    }

    // ---- faults ----------------------------------------------------------------------------

    /// The column of the current place, in characters: the bytes since the line's start that
    /// begin one. Bytes beyond ASCII stand only in texts, which count theirs as they go, so
    /// that no byte is looked at twice.
    int columnHere() const
    {
        return m_i - m_lineStart - (m_continuations - m_lineContinuations) + 1;
    }

    /// The column of @p offset on the current line, in characters (the bytes that begin one);
    /// for the one fault of a text, so counted afresh.
    int columnOf(int offset) const
    {
        int column = 1;
        for (int i = m_lineStart; i < offset; ++i)
            column += (static_cast<unsigned char>(m_s[i]) & 0xC0) != 0x80;
        return column;
    }

    bool fail(int offset, const QString &message)
    {
        m_faultLine = m_line + 1;
        m_faultColumn = columnOf(offset);
        m_fault = message;
        return false;
    }

    /// The length of the UTF-8 sequence at @p i, or 0 where the bytes there are none.
    int utf8At(int i) const
    {
        return Record::utf8Length(reinterpret_cast<const unsigned char *>(m_s), i, m_n);
    }

    bool notUtf8(int i)
    {
        return fail(i,
                    QCoreApplication::translate(
                            "Quelvo::Check",
                            "the byte 0x%1 is no UTF-8: a JSON text is written in UTF-8")
                            .arg(hex(static_cast<unsigned char>(m_s[i]), 2)));
    }

    /// What stands at @p i, for a message: a character quoted, a control character by its
    /// code, "the end of the document".
    QString found(int i) const
    {
        if (i >= m_n)
            return QCoreApplication::translate("Quelvo::Check", "the end of the document");
        const unsigned char c = static_cast<unsigned char>(m_s[i]);
        if (c < 0x20 || c == 0x7F)
            return QCoreApplication::translate("Quelvo::Check", "the control character U+%1")
                    .arg(hex(c, 4));
        const int length = utf8At(i);
        if (length == 0)
            return QCoreApplication::translate("Quelvo::Check", "the byte 0x%1").arg(hex(c, 2));
        // A word or a number is shown whole: "True", "NaN", "0x1F".
        int end = i + length;
        if (isWordChar(m_s[i]) || m_s[i] == '+' || m_s[i] == '.' || m_s[i] == '-') {
            while (end < m_n && end - i < 40
                   && (isWordChar(m_s[end]) || m_s[end] == '.' || m_s[end] == '+'
                       || m_s[end] == '-'))
                ++end;
        }
        return Check::quoted(QString::fromUtf8(m_s + i, end - i));
    }

    /// Whether a comment ("//" or "/*") stands here; then it is the fault.
    bool comment()
    {
        if (!at('/') || m_i + 1 >= m_n || (m_s[m_i + 1] != '/' && m_s[m_i + 1] != '*'))
            return false;
        fail(m_i,
             QCoreApplication::translate("Quelvo::Check",
                                         "a comment (\"%1\"): JSON has no comments")
                     .arg(QLatin1String(m_s + m_i, 2)));
        return true;
    }

    /// A fault where @p what should stand; a comment and a byte not UTF-8 named as such.
    bool expected(const QString &what)
    {
        if (m_i >= m_n && !m_stack.empty()) {
            const Frame &f = m_stack.back();
            return fail(m_i,
                        (f.array ? QCoreApplication::translate(
                                 "Quelvo::Check",
                                 "the document ends inside the array that begins at "
                                 "line %1, column %2: a \"]\" is missing")
                                 : QCoreApplication::translate(
                                         "Quelvo::Check",
                                         "the document ends inside the object that begins at "
                                         "line %1, column %2: a \"}\" is missing"))
                                .arg(f.openLine)
                                .arg(f.openColumn));
        }
        if (comment())
            return false;
        if (m_i < m_n && utf8At(m_i) == 0)
            return notUtf8(m_i);
        return fail(m_i,
                    QCoreApplication::translate("Quelvo::Check", "%1 where %2 should stand")
                            .arg(found(m_i), what));
    }

    // ---- values ------------------------------------------------------------------------------

    // One value; a container is opened and left to run().
    bool value()
    {
        space();
        if (m_i >= m_n || m_s[m_i] == ']' || m_s[m_i] == '}' || m_s[m_i] == ',')
            return expected(QCoreApplication::translate("Quelvo::Check", "a value"));
        const char c = m_s[m_i];
        if (c == '{' || c == '[') {
            // Qt's parsers refuse deeper documents; the reading refuses them first, in its words.
            if (m_stack.size() >= maxDepth)
                return fail(
                        m_i,
                        QCoreApplication::translate(
                                "Quelvo::Check", "arrays and objects nested deeper than %1 levels")
                                .arg(int(maxDepth)));
            Frame f;
            f.array = c == '[';
            f.openLine = m_line + 1;
            f.openColumn = columnHere();
            ++m_i;
            f.firstKey = int(keys.size());
            f.firstDecoded = int(decoded.size());
            f.member = m_member;
            m_member = -1;
            m_stack.push_back(std::move(f));
            return true;
        }
        m_member = -1;
        if (c == '"')
            return string(nullptr);
        if (c == '-' || isDigit(c))
            return number();
        if (c == '+')
            return fail(
                    m_i,
                    QCoreApplication::translate(
                            "Quelvo::Check", "%1 is no JSON number: a number has no \"+\" in front")
                            .arg(found(m_i)));
        if (c == '.')
            return fail(m_i,
                        QCoreApplication::translate(
                                "Quelvo::Check",
                                "%1 is no JSON number: a digit stands before the decimal point "
                                "(\"0.5\", not \".5\")")
                                .arg(found(m_i)));
        if (isWordChar(c)) {
            const int from = m_i;
            while (m_i < m_n && isWordChar(m_s[m_i]))
                ++m_i;
            const std::string_view word(m_s + from, size_t(m_i - from));
            if (word == "true" || word == "false" || word == "null")
                return true;
            m_i = from;
            return fail(from,
                        QCoreApplication::translate(
                                "Quelvo::Check",
                                "%1 is no JSON value: the words of JSON are true, false and "
                                "null, in small letters; a text stands in double quotes")
                                .arg(found(from)));
        }
        return expected(QCoreApplication::translate("Quelvo::Check", "a value"));
    }

    bool digits()
    {
        if (m_i >= m_n || !isDigit(m_s[m_i]))
            return false;
        while (m_i < m_n && isDigit(m_s[m_i]))
            ++m_i;
        return true;
    }

    // -? (0 | [1-9][0-9]*) (\.[0-9]+)? ([eE][+-]?[0-9]+)?
    bool number()
    {
        const int from = m_i;
        if (at('-'))
            ++m_i;
        if (at('0')) {
            ++m_i;
            if (m_i < m_n && isDigit(m_s[m_i]))
                return fail(from,
                            QCoreApplication::translate(
                                    "Quelvo::Check",
                                    "%1 is no JSON number: a number does not begin with 0 "
                                    "followed by more digits")
                                    .arg(found(from)));
        } else if (!digits()) {
            return fail(from,
                        QCoreApplication::translate(
                                "Quelvo::Check", "%1 is no JSON number: a digit must follow \"-\"")
                                .arg(found(from)));
        }
        if (at('.')) {
            ++m_i;
            if (!digits())
                return fail(from,
                            QCoreApplication::translate(
                                    "Quelvo::Check",
                                    "%1 is no JSON number: digits must follow the decimal point")
                                    .arg(found(from)));
        }
        if (at('e') || at('E')) {
            ++m_i;
            if (at('+') || at('-'))
                ++m_i;
            if (!digits())
                return fail(from,
                            QCoreApplication::translate(
                                    "Quelvo::Check",
                                    "%1 is no JSON number: digits must follow the exponent's "
                                    "\"e\"")
                                    .arg(found(from)));
        }
        // The grammar has no limit, a reader has: a number too large or too small for a
        // double Qt's parser refuses with the document, so it is refused here, in words of our
        // own, at the number (0 and the denormals stand).
        bool ok = false;
        const double value = QByteArray::fromRawData(m_s + from, m_i - from).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return fail(from,
                        QCoreApplication::translate("Quelvo::Check",
                                                    "%1 is a number this program cannot read: "
                                                    "its size is beyond 4.9e-324 to 1.8e308")
                                .arg(found(from)));
        return true;
    }

    /// The "\\u" escape at @p i as far as it reads as text on one line, for a message: its
    /// printable ASCII characters, at most six, up to the first that is not (a control, a byte
    /// of a longer character).
    QString escapeShown(int i) const
    {
        int end = i;
        while (end < m_n && end - i < 6 && static_cast<unsigned char>(m_s[end]) >= 0x20
               && static_cast<unsigned char>(m_s[end]) < 0x7F)
            ++end;
        return QString::fromLatin1(m_s + i, end - i);
    }

    static QString controlName(unsigned char c)
    {
        switch (c) {
        case '\t':
            return QStringLiteral("\\t");
        case '\n':
            return QStringLiteral("\\n");
        case '\r':
            return QStringLiteral("\\r");
        case '\b':
            return QStringLiteral("\\b");
        case '\f':
            return QStringLiteral("\\f");
        default:
            return QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        }
    }

    /// The four hex digits of "\u" at @p i (the backslash), or -1.
    int hexAt(int i) const
    {
        if (i + 6 > m_n || m_s[i] != '\\' || m_s[i + 1] != 'u')
            return -1;
        int v = 0;
        for (int k = i + 2; k < i + 6; ++k) {
            const char h = m_s[k];
            if (!isHex(h))
                return -1;
            v = v * 16 + (isDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
        }
        return v;
    }

    // A string from its opening quote; with @p out, its decoded UTF-8 bytes when it has escapes.
    bool string(QByteArray *out, bool *escaped = nullptr)
    {
        const int open = m_i++;
        const int from = m_i;
        bool hasEscape = false;
        for (;;) {
            // The common run: printable ASCII that is neither a quote nor a backslash.
            while (m_i < m_n) {
                const unsigned char c = static_cast<unsigned char>(m_s[m_i]);
                if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\')
                    break;
                ++m_i;
            }
            if (m_i >= m_n)
                return fail(open,
                            QCoreApplication::translate(
                                    "Quelvo::Check",
                                    "the text that begins here does not end: its closing "
                                    "double quote is missing"));
            const unsigned char c = static_cast<unsigned char>(m_s[m_i]);
            if (c == '"')
                break;
            if (c < 0x20)
                return fail(m_i,
                            QCoreApplication::translate(
                                    "Quelvo::Check",
                                    "the control character U+%1 stands as it is in a text; it "
                                    "is written \"%2\"")
                                    .arg(hex(c, 4), controlName(c)));
            if (c >= 0x80) {
                const int length = utf8At(m_i);
                if (length == 0)
                    return notUtf8(m_i);
                m_i += length;
                m_continuations += length - 1;
                continue;
            }
            // A backslash.
            hasEscape = true;
            if (m_i + 1 >= m_n)
                return fail(open,
                            QCoreApplication::translate(
                                    "Quelvo::Check",
                                    "the text that begins here does not end: its closing "
                                    "double quote is missing"));
            const char e = m_s[m_i + 1];
            if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r'
                || e == 't') {
                m_i += 2;
                continue;
            }
            if (e != 'u') {
                // A control character or a byte that is no UTF-8 is named as such where it
                // stands; any other character after a backslash is an escape JSON lacks.
                const int length = static_cast<unsigned char>(e) < 0x20 ? 0 : utf8At(m_i + 1);
                if (length == 0) {
                    ++m_i;
                    continue;
                }
                return fail(
                        m_i,
                        QCoreApplication::translate(
                                "Quelvo::Check",
                                "\"%1\" is no JSON escape; a backslash is written \"\\\\\"")
                                .arg(QLatin1Char('\\') + QString::fromUtf8(m_s + m_i + 1, length)));
            }
            const int unit = hexAt(m_i);
            if (unit < 0)
                return fail(m_i,
                            QCoreApplication::translate(
                                    "Quelvo::Check",
                                    "%1 is no JSON escape: \"\\u\" takes four hex digits "
                                    "(\"\\u00e4\")")
                                    .arg(Check::quoted(escapeShown(m_i))));
            // Half of a character outside the Basic Multilingual Plane stands only with its
            // other half; alone, it is no character, and XML could not carry it.
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                return fail(m_i,
                            QCoreApplication::translate(
                                    "Quelvo::Check",
                                    "\"\\u%1\" is the second half of a character (a low "
                                    "surrogate) without its first: no character")
                                    .arg(QString::fromLatin1(m_s + m_i + 2, 4)));
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                const int second = hexAt(m_i + 6);
                if (second < 0xDC00 || second > 0xDFFF)
                    return fail(m_i,
                                QCoreApplication::translate(
                                        "Quelvo::Check",
                                        "\"\\u%1\" is the first half of a character (a high "
                                        "surrogate) without its second, \"\\udc00\" to "
                                        "\"\\udfff\": no character")
                                        .arg(QString::fromLatin1(m_s + m_i + 2, 4)));
                m_i += 12;
                continue;
            }
            m_i += 6;
        }
        const int to = m_i++;
        if (escaped)
            *escaped = hasEscape;
        if (out && hasEscape) {
            // The key decoded by the parser the document is read with: the same text it sees.
            // The escapes are sound by now, so Qt 5 and Qt 6 decode them alike.
            const QByteArray wrapped = '[' + m_text.mid(from - 1, to - from + 2) + ']';
            *out = parseJSON(wrapped).array().at(0).toString().toUtf8();
        }
        return true;
    }

    bool key()
    {
        Key k;
        k.begin = m_i + 1;
        k.line = m_line + 1;
        k.column = columnHere();
        QByteArray text;
        bool escaped = false;
        if (!string(&text, &escaped))
            return false;
        k.length = m_i - 1 - k.begin;
        if (escaped) {
            k.decoded = int(decoded.size());
            decoded.push_back(text);
        }
        const int earlier = find(k);
        keys.push_back(k);
        const int self = int(keys.size()) - 1;
        if (earlier >= 0)
            report(self, earlier);
        else
            remember(self);
        m_member = self;
        return true;
    }

    QByteArray bytesOf(const Key &k) const
    {
        return k.decoded >= 0 ? decoded[size_t(k.decoded)]
                              : QByteArray::fromRawData(m_s + k.begin, k.length);
    }

    std::string_view viewOf(const Key &k) const
    {
        if (k.decoded < 0)
            return std::string_view(m_s + k.begin, size_t(k.length));
        const QByteArray &d = decoded[size_t(k.decoded)];
        return std::string_view(d.constData(), size_t(d.size()));
    }

    // The earlier key of the open object equal to @p k, or -1.
    int find(const Key &k) const
    {
        const Frame &f = m_stack.back();
        if (f.index) {
            const auto it = f.index->find(viewOf(k));
            return it == f.index->end() ? -1 : it->second;
        }
        const std::string_view bytes = viewOf(k);
        for (int i = f.firstKey; i < int(keys.size()); ++i) {
            if (viewOf(keys[size_t(i)]) == bytes)
                return i;
        }
        return -1;
    }

    // Past a handful of keys, an object keeps them hashed, so that many keys cost linear time.
    void remember(int self)
    {
        Frame &f = m_stack.back();
        constexpr int linear = 16;
        if (!f.index && self - f.firstKey >= linear) {
            f.index = std::make_unique<std::unordered_map<std::string_view, int>>();
            for (int i = f.firstKey; i < self; ++i)
                f.index->emplace(viewOf(keys[size_t(i)]), i);
        }
        if (f.index)
            f.index->emplace(viewOf(keys[size_t(self)]), self);
    }

    // The keys of the object closed are forgotten; the key it stood under belongs to the
    // object around it and stays.
    void close()
    {
        const Frame &f = m_stack.back();
        keys.resize(size_t(f.firstKey));
        decoded.resize(size_t(f.firstDecoded));
        m_stack.pop_back();
    }

    static QString noName() { return QString(); }

    void report(int self, int earlier)
    {
        std::vector<QString> names;
        names.reserve(m_stack.size() + 1);
        Record::CheckPath path {QString()};
        for (size_t i = 0; i < m_stack.size(); ++i) {
            const Frame &f = m_stack[i];
            if (f.member >= 0) {
                names.push_back(QString::fromUtf8(bytesOf(keys[size_t(f.member)])));
                path.push(&names.back());
            }
            if (f.array) {
                // An array with no key of its own (inside an array): its position stands alone.
                if (f.member < 0)
                    path.push(&Scanner::noName);
                path.setIndex(f.items);
            }
        }
        names.push_back(QString::fromUtf8(bytesOf(keys[size_t(self)])));
        // One object repeating keys is one row of findings, bounded as every other row is.
        const QString place = path.text();
        if (m_bound.full(Finding::Kind::Duplicate, place)) {
            m_bound.add(findings, place, Finding {place, Finding::Kind::Duplicate, QString()});
            return;
        }
        // A leaf's "value" or "alias" is named by the message, not the path (no member of a
        // record has these names).
        const bool leafKey = m_stack.size() > 1
                && (names.back() == QLatin1String("value")
                    || names.back() == QLatin1String("alias"));
        if (!leafKey)
            path.push(&names.back());
        const Key &first = keys[size_t(earlier)];
        const Key &second = keys[size_t(self)];
        m_bound.add(findings, place,
                    Finding {path.text(), Finding::Kind::Duplicate,
                             QCoreApplication::translate(
                                     "Quelvo::Check",
                                     "line %1, column %2: the key %3 again in this object "
                                     "(first at line %4, column %5): only the last of them "
                                     "is read")
                                     .arg(second.line)
                                     .arg(second.column)
                                     .arg(Check::quoted(names.back()))
                                     .arg(first.line)
                                     .arg(first.column)});
    }

    const QByteArray &m_text;
    const char *m_s;
    int m_i = 0;
    int m_n;
    int m_line = 0;
    int m_lineStart = 0;
    int m_member = -1;
    int m_continuations = 0; ///< UTF-8 continuation bytes read so far
    int m_lineContinuations = 0; ///< and at the start of the current line
    char m_root = 0;
    int m_faultLine = 0;
    int m_faultColumn = 0;
    QString m_fault;
    std::vector<Frame> m_stack;
    Record::FindingBound m_bound;
};

} // namespace

JSONRefusal checkJSONGrammar(const QByteArray &text, Quelvo::Findings *findings)
{
    Scanner scanner(text);
    JSONRefusal refusal;
    if (!scanner.run()) {
        refusal.reason = JSONRefusal::Reason::NotJSON;
        refusal.line = scanner.faultLine();
        refusal.column = scanner.faultColumn();
        refusal.message = scanner.faultMessage();
        return refusal;
    }
    if (findings)
        *findings = std::move(scanner.findings);
    const char root = scanner.root();
    if (root == '{')
        return refusal;
    refusal.reason = JSONRefusal::Reason::NotObject;
    refusal.message = root == '[' ? QCoreApplication::translate(
                              "Quelvo::Check", "the document is a JSON array, not an object")
            : root == '"' ? QCoreApplication::translate(
                      "Quelvo::Check", "the document is a JSON string, not an object")
            : root == 't' ? QCoreApplication::translate(
                      "Quelvo::Check", "the document is the JSON value true, not an object")
            : root == 'f' ? QCoreApplication::translate(
                      "Quelvo::Check", "the document is the JSON value false, not an object")
            : root == 'n'
            ? QCoreApplication::translate("Quelvo::Check",
                                          "the document is the JSON value null, not an object")
            : QCoreApplication::translate("Quelvo::Check",
                                          "the document is a JSON number, not an object");
    return refusal;
}

QJsonDocument parseJSON(const QByteArray &text, QJsonParseError *error)
{
    // A U+FEFF past a leading byte order mark can stand only inside a text (anywhere else the
    // grammar refuses it); written as its escape, Qt's parsers keep it. In UTF-8 its three bytes
    // are always that character, never part of another.
    static const QByteArray mark("\xEF\xBB\xBF");
    const int from = text.startsWith(mark) ? 3 : 0;
    int at = text.indexOf(mark, from);
    if (at < 0)
        return QJsonDocument::fromJson(text, error);
    QByteArray kept;
    kept.reserve(text.size() + 16);
    int done = 0;
    for (; at >= 0; at = text.indexOf(mark, done)) {
        kept.append(text.constData() + done, at - done);
        kept.append("\\ufeff", 6);
        done = at + 3;
    }
    kept.append(text.constData() + done, text.size() - done);
    return QJsonDocument::fromJson(kept, error);
}

Quelvo::Findings checkJSONText(const QByteArray &text)
{
    Quelvo::Findings findings;
    const JSONRefusal refusal = checkJSONGrammar(text, &findings);
    switch (refusal.reason) {
    case JSONRefusal::Reason::None:
        break;
    case JSONRefusal::Reason::NotJSON:
        return {Finding {
                Detail::rootName(), Finding::Kind::NotWellFormed,
                QCoreApplication::translate("Quelvo::XmlReader", "not read: line %1, column %2: %3")
                        .arg(refusal.line)
                        .arg(refusal.column)
                        .arg(refusal.message)}};
    case JSONRefusal::Reason::NotObject:
        return {Finding {Detail::rootName(), Finding::Kind::WrongRoot, refusal.message}};
    }
    return findings;
}

} // namespace Quelvo::EXML::GSTZ::V2020
