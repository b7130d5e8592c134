#pragma once
// What only the text of a JSON document shows: whether it is JSON by its grammar (RFC 8259) at
// all, and a key that stands twice in one object. Qt's parsers accept and quietly change what
// the grammar forbids ("\x" read as "x", a raw tab kept, "2." read as 2), differently between
// Qt 5 and Qt 6, and a QJsonObject keeps the last of two keys and cannot tell. So the text is
// read once, left to right, before any parser builds a document from it, with an explicit stack
// (no recursion, whatever the nesting) and the keys of the open objects only: time and memory
// stay linear in the text. The first fault ends the reading, as a code (record/JsonFault.h).
// It knows no schema: every declaration library of the family reads its JSON with it.

#include "record/Check.h"
#include "record/FindingBound.h"
#include "record/JsonFault.h"
#include "record/JsonKeys.h"
#include "record/JsonTokens.h"
#include "record/Utf8.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace Quelvo::Record {

/// Parses @p text as QJsonDocument::fromJson() does, but keeping every character: Qt's parsers
/// drop a U+FEFF that opens a text, which here is kept as any other character.
inline QJsonDocument parseJsonText(const QByteArray &text, QJsonParseError *error = nullptr)
{
    // A U+FEFF past a leading byte order mark can stand only inside a text (anywhere else the
    // grammar refuses it); written as its escape, Qt's parsers keep it. In UTF-8 its three bytes
    // are always that character, never part of another.
    static const QByteArray mark("\xEF\xBB\xBF");
    const int from = utf8MarkLength(text.constData(), text.size());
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

/// What scanJsonGrammar() finds in a text.
struct JsonGrammarResult
{
    JsonGrammarFault fault; ///< the first fault; its code None where the text is JSON
    char root = 0; ///< the first character of the document's value: '{' for an object
    Findings duplicates; ///< the keys given twice, where the text is JSON
    /// Where the text is JSON, the members a later one of the same key overrides: byte ranges
    /// [begin, end), each from the member's key to the next key of its object.
    std::vector<std::pair<int, int>> overridden;
};

namespace JsonGrammarDetail {

class Scanner
{
public:
    static constexpr size_t maxDepth = 1024;

    explicit Scanner(const QByteArray &text)
        : m_text(text), m_s(text.constData()), m_n(int(text.size())), m_keys(m_s)
    { }

    /// Reads the whole text; false at its first fault, which fault() then holds.
    bool run()
    {
        // A byte order mark may open UTF-8 text; it is no part of the JSON and no column.
        m_i = m_lineStart = utf8MarkLength(m_s, m_n);
        space();
        if (m_i >= m_n)
            return fail(m_i, JsonFault::Empty);
        m_root = m_s[m_i];
        if (!value())
            return false;
        while (!m_stack.empty()) {
            space();
            if (at(m_stack.back().array ? ']' : '}')) {
                ++m_i;
                close();
                continue;
            }
            if (m_stack.back().items > 0 && !separator())
                return false;
            if (!item())
                return false;
        }
        space();
        if (comment())
            return false;
        if (m_i < m_n)
            return failFound(m_i, JsonFault::TrailingContent, m_i);
        return true;
    }

    char root() const { return m_root; }
    const JsonGrammarFault &fault() const { return m_fault; }
    Findings &findings() { return m_findings; }
    /// The members that a later one of the same key in their object overrides, as byte ranges
    /// [begin, end) of the text.
    std::vector<std::pair<int, int>> &overridden() { return m_overridden; }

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

    // ---- containers ----------------------------------------------------------------------

    /// The "," between two items of the open container.
    bool separator()
    {
        const bool array = m_stack.back().array;
        if (!at(','))
            return expected(array ? JsonFault::ExpectedCommaOrBracket
                                  : JsonFault::ExpectedCommaOrBrace);
        const int comma = m_i++;
        const int commaLine = m_line;
        const int commaLineStart = m_lineStart;
        space();
        if (!at(array ? ']' : '}'))
            return true;
        // The comma's place, on its own line.
        m_line = commaLine;
        m_lineStart = commaLineStart;
        JsonFaultArgs args;
        args.array = array;
        return fail(comma, JsonFault::TrailingComma, std::move(args));
    }

    /// The next item of the open container: a value, or in an object a key, ":" and a value.
    bool item()
    {
        JsonFrame &f = m_stack.back();
        ++f.items;
        if (!f.array) {
            if (!at('"'))
                return expected(JsonFault::ExpectedKey);
            if (!key())
                return false;
            space();
            if (!at(':'))
                return expected(JsonFault::ExpectedColon);
            ++m_i;
        }
        return value();
    }

    /// Opens the array or object whose bracket stands here.
    bool open()
    {
        // Qt's parsers refuse deeper documents; the reading refuses them first, in its words.
        if (m_stack.size() >= maxDepth) {
            JsonFaultArgs args;
            args.value = int(maxDepth);
            return fail(m_i, JsonFault::TooDeep, std::move(args));
        }
        JsonFrame f;
        f.array = m_s[m_i] == '[';
        f.openLine = m_line + 1;
        f.openColumn = columnHere();
        ++m_i;
        m_keys.open(f);
        f.member = m_member;
        m_member = -1;
        m_stack.push_back(std::move(f));
        return true;
    }

    // The keys of the object closed are forgotten; the key it stood under belongs to the
    // object around it and stays.
    void close()
    {
        m_keys.close(m_stack.back());
        m_stack.pop_back();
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

    bool fail(int offset, JsonFault code, JsonFaultArgs args = {})
    {
        m_fault.code = code;
        m_fault.line = m_line + 1;
        m_fault.column = columnOf(offset);
        m_fault.args = std::move(args);
        return false;
    }

    /// A fault with a single number, @p value.
    bool fail(int offset, JsonFault code, int value)
    {
        JsonFaultArgs args;
        args.value = value;
        return fail(offset, code, std::move(args));
    }

    /// A fault that names what stands at @p where.
    bool failFound(int offset, JsonFault code, int where)
    {
        JsonFaultArgs args;
        args.found = found(where);
        return fail(offset, code, std::move(args));
    }

    /// A fault with the bytes [@p from, @p from + @p length) of the text.
    bool failWithText(int offset, JsonFault code, int from, int length)
    {
        JsonFaultArgs args;
        args.text = QByteArray(m_s + from, length);
        return fail(offset, code, std::move(args));
    }

    int utf8At(int i) const { return JsonGrammarDetail::utf8At(m_s, m_n, i); }
    JsonFound found(int i) const { return foundAt(m_s, m_n, i); }

    bool notUtf8(int i) { return fail(i, JsonFault::NotUtf8, static_cast<unsigned char>(m_s[i])); }

    /// Whether a comment ("//" or "/*") stands here; then it is the fault.
    bool comment()
    {
        if (!at('/') || m_i + 1 >= m_n || (m_s[m_i + 1] != '/' && m_s[m_i + 1] != '*'))
            return false;
        failWithText(m_i, JsonFault::Comment, m_i, 2);
        return true;
    }

    /// A fault where what @p code names should stand; the end inside a container, a comment
    /// and a byte not UTF-8 named as such.
    bool expected(JsonFault code)
    {
        if (m_i >= m_n && !m_stack.empty()) {
            const JsonFrame &f = m_stack.back();
            JsonFaultArgs args;
            args.array = f.array;
            args.value = f.openLine;
            args.value2 = f.openColumn;
            return fail(m_i, JsonFault::Unclosed, std::move(args));
        }
        if (comment())
            return false;
        if (m_i < m_n && utf8At(m_i) == 0)
            return notUtf8(m_i);
        return failFound(m_i, code, m_i);
    }

    // ---- values ------------------------------------------------------------------------------

    // One value; a container is opened and left to run().
    bool value()
    {
        space();
        if (m_i >= m_n || m_s[m_i] == ']' || m_s[m_i] == '}' || m_s[m_i] == ',')
            return expected(JsonFault::ExpectedValue);
        const char c = m_s[m_i];
        if (c == '{' || c == '[')
            return open();
        m_member = -1;
        if (c == '"')
            return string(nullptr);
        if (c == '-' || isDigit(c))
            return number();
        if (c == '+')
            return failFound(m_i, JsonFault::NumberPlus, m_i);
        if (c == '.')
            return failFound(m_i, JsonFault::NumberPoint, m_i);
        if (isWordChar(c))
            return word();
        return expected(JsonFault::ExpectedValue);
    }

    bool word()
    {
        const int from = m_i;
        while (m_i < m_n && isWordChar(m_s[m_i]))
            ++m_i;
        const std::string_view word(m_s + from, size_t(m_i - from));
        if (word == "true" || word == "false" || word == "null")
            return true;
        m_i = from;
        return failFound(from, JsonFault::BadWord, from);
    }

    // ---- numbers and texts ---------------------------------------------------------------

    bool number()
    {
        const int from = m_i;
        const JsonFault fault = scanNumber(m_s, m_n, m_i);
        return fault == JsonFault::None || failFound(from, fault, from);
    }

    /// The escape at the backslash here, of the text that opens at @p open; past it when
    /// sound.
    bool escape(int open)
    {
        int from = 0;
        int length = 0;
        const JsonFault fault = scanEscape(m_s, m_n, m_i, &from, &length);
        if (fault == JsonFault::UnclosedString)
            return fail(open, fault);
        return fault == JsonFault::None || failWithText(m_i, fault, from, length);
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
                return fail(open, JsonFault::UnclosedString);
            const unsigned char c = static_cast<unsigned char>(m_s[m_i]);
            if (c == '"')
                break;
            if (c < 0x20)
                return fail(m_i, JsonFault::RawControl, c);
            if (c >= 0x80) {
                const int length = utf8At(m_i);
                if (length == 0)
                    return notUtf8(m_i);
                m_i += length;
                m_continuations += length - 1;
                continue;
            }
            hasEscape = true;
            if (!escape(open))
                return false;
        }
        const int to = m_i++;
        if (escaped)
            *escaped = hasEscape;
        if (out && hasEscape) {
            // The key decoded by the parser the document is read with: the same text it sees.
            // The escapes are sound by now, so Qt 5 and Qt 6 decode them alike.
            const QByteArray wrapped = '[' + m_text.mid(from - 1, to - from + 2) + ']';
            *out = parseJsonText(wrapped).array().at(0).toString().toUtf8();
        }
        return true;
    }

    bool key()
    {
        JsonKey k;
        k.begin = m_i + 1;
        k.line = m_line + 1;
        k.column = columnHere();
        QByteArray text;
        bool escaped = false;
        if (!string(&text, &escaped))
            return false;
        k.length = m_i - 1 - k.begin;
        int previous = -1;
        const int earlier = m_keys.add(m_stack.back(), k, escaped ? &text : nullptr, &previous);
        const int self = m_keys.last();
        if (earlier >= 0) {
            report(self, earlier);
            // The member before this one of the same key: from its key's quote to the next
            // key's quote of this object (keys of the objects inside it are forgotten by now).
            m_overridden.push_back(
                    {m_keys.at(previous).begin - 1, m_keys.at(previous + 1).begin - 1});
        }
        m_member = self;
        return true;
    }

    static QString noName() { return QString(); }

    void report(int self, int earlier)
    {
        std::vector<QString> names;
        names.reserve(m_stack.size() + 1);
        CheckPath path {QString()};
        for (size_t i = 0; i < m_stack.size(); ++i) {
            const JsonFrame &f = m_stack[i];
            if (f.member >= 0) {
                names.push_back(m_keys.name(f.member));
                path.push(&names.back());
            }
            if (f.array) {
                // An array with no key of its own (inside an array): its position stands alone.
                if (f.member < 0)
                    path.push(&Scanner::noName);
                path.setIndex(f.items);
            }
        }
        names.push_back(m_keys.name(self));
        // One object repeating keys is one row of findings, bounded as every other row is.
        const QString place = path.text();
        if (m_bound.full(Finding::Kind::Duplicate, place)) {
            m_bound.add(m_findings, place, Finding {place, Finding::Kind::Duplicate, QString()});
            return;
        }
        // A leaf's "value" or "alias" is named by the message, not the path (no member of a
        // record has these names).
        const bool leafKey = m_stack.size() > 1
                && (names.back() == QLatin1String("value")
                    || names.back() == QLatin1String("alias"));
        if (!leafKey)
            path.push(&names.back());
        const JsonKey &first = m_keys.at(earlier);
        const JsonKey &second = m_keys.at(self);
        m_bound.add(m_findings, place,
                    Finding {path.text(), Finding::Kind::Duplicate,
                             jsonDuplicateMessage(second.line, second.column, names.back(),
                                                  first.line, first.column)});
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
    JsonGrammarFault m_fault;
    std::vector<JsonFrame> m_stack;
    JsonKeys m_keys;
    Findings m_findings;
    FindingBound m_bound;

    std::vector<std::pair<int, int>> m_overridden;
};

} // namespace JsonGrammarDetail

/// Reads @p text by the JSON grammar (RFC 8259) in one pass, before Qt's parser: the first
/// fault ends the reading, as a code with its place (jsonFaultMessage() words it); where the
/// text is JSON, the keys given twice in one object are Duplicate findings, bounded as other
/// repeated findings are. Time and memory linear in the text, whatever its nesting.
inline JsonGrammarResult scanJsonGrammar(const QByteArray &text)
{
    JsonGrammarDetail::Scanner scanner(text);
    JsonGrammarResult result;
    if (!scanner.run()) {
        result.fault = scanner.fault();
        return result;
    }
    result.root = scanner.root();
    result.duplicates = std::move(scanner.findings());
    result.overridden = std::move(scanner.overridden());
    return result;
}

} // namespace Quelvo::Record
