// What only the text of a JSON document shows: a key that stands twice in one object. A
// QJsonObject keeps the last of them and cannot tell, so the text is scanned once, left to
// right, with an explicit stack (no recursion, whatever the nesting) and the keys of the open
// objects only: time and memory stay linear in the text.

#include "gstz/Check.h"
#include "gstz/RootNames_p.h"

#include "record/Check.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cctype>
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
    int items = 0; ///< items of an array so far
    int firstKey = 0; ///< where this object's keys start in Scanner::keys
    int firstDecoded = 0; ///< and their decoded forms in Scanner::decoded
    int member = -1; ///< the key this value stands under in its object, or -1
    /// For an object of many keys: its keys as views of the text or of their decoded forms,
    /// which stay in place while the object is open.
    std::unique_ptr<std::unordered_map<std::string_view, int>> index;
};

class Scanner
{
public:
    static constexpr size_t maxDepth = 1024;

    explicit Scanner(const QByteArray &text)
        : m_text(text), m_s(text.constData()), m_n(int(text.size()))
    { }

    /// Scans the whole text; false when it is no JSON the scanner can follow.
    bool run()
    {
        if (!value())
            return false;
        while (!m_stack.empty()) {
            space();
            Frame &f = m_stack.back();
            if (at(f.array ? ']' : '}')) {
                ++m_i;
                close();
                continue;
            }
            if ((f.array ? f.items : int(keys.size()) - f.firstKey) > 0) {
                if (!at(','))
                    return false;
                ++m_i;
                space();
            }
            if (f.array) {
                ++m_stack.back().items;
            } else {
                if (!key())
                    return false;
                space();
                if (!at(':'))
                    return false;
                ++m_i;
            }
            if (!value())
                return false;
        }
        space();
        return m_i == m_n;
    }

    std::vector<Key> keys;
    std::vector<QByteArray> decoded;
    Quelvo::Findings findings;

private:
    bool at(char c) const { return m_i < m_n && m_s[m_i] == c; }

    void space()
    {
        while (m_i < m_n) {
            const char c = m_s[m_i];
            if (c == '\n') {
                ++m_line;
                m_lineStart = m_i + 1;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++m_i;
        }
    }

    // One value; a container is opened and left to run().
    bool value()
    {
        space();
        if (m_i >= m_n)
            return false;
        const char c = m_s[m_i];
        if (c == '{' || c == '[') {
            ++m_i;
            Frame f;
            f.array = c == '[';
            f.firstKey = int(keys.size());
            f.firstDecoded = int(decoded.size());
            f.member = m_member;
            m_member = -1;
            m_stack.push_back(std::move(f));
            // Qt's parser refuses deeper documents; so does the scan, for the parser's message.
            return m_stack.size() <= maxDepth;
        }
        m_member = -1;
        if (c == '"')
            return string(nullptr);
        // A number, true, false or null: its characters, checked by the parser that reads it.
        const int from = m_i;
        while (m_i < m_n
               && (std::isalnum(static_cast<unsigned char>(m_s[m_i])) || m_s[m_i] == '-'
                   || m_s[m_i] == '+' || m_s[m_i] == '.'))
            ++m_i;
        return m_i > from;
    }

    // A string from its opening quote; with @p out, its decoded UTF-8 bytes when it has escapes.
    bool string(QByteArray *out, bool *escaped = nullptr)
    {
        ++m_i;
        const int from = m_i;
        bool hasEscape = false;
        while (m_i < m_n && m_s[m_i] != '"') {
            if (m_s[m_i] == '\\') {
                hasEscape = true;
                ++m_i;
            }
            ++m_i;
        }
        if (m_i >= m_n)
            return false;
        const int to = m_i++;
        if (escaped)
            *escaped = hasEscape;
        if (out && hasEscape) {
            // The key decoded by the parser the document is read with: the same text it sees.
            const QByteArray wrapped = '[' + m_text.mid(from - 1, to - from + 2) + ']';
            const QJsonDocument d = QJsonDocument::fromJson(wrapped);
            if (!d.isArray())
                return false;
            *out = d.array().at(0).toString().toUtf8();
        }
        return true;
    }

    bool key()
    {
        if (!at('"'))
            return false;
        Key k;
        k.begin = m_i + 1;
        k.line = m_line + 1;
        k.column = m_i - m_lineStart + 1;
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
        const QByteArray bytes = bytesOf(k);
        for (int i = f.firstKey; i < int(keys.size()); ++i) {
            if (bytesOf(keys[size_t(i)]) == bytes)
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
        // A leaf's "value" or "alias" is named by the message, not the path (no member of a
        // record has these names).
        const bool leafKey = m_stack.size() > 1
                && (names.back() == QLatin1String("value")
                    || names.back() == QLatin1String("alias"));
        if (!leafKey)
            path.push(&names.back());
        const Key &first = keys[size_t(earlier)];
        const Key &second = keys[size_t(self)];
        findings.append(Finding {
                path.text(), Finding::Kind::Duplicate,
                QCoreApplication::translate("Quelvo::Check",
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
    std::vector<Frame> m_stack;
};

} // namespace

Quelvo::Findings checkJSONText(const QByteArray &text)
{
    Scanner scanner(text);
    if (scanner.run())
        return std::move(scanner.findings);
    // Not JSON: the parser names the place and the reason.
    QJsonParseError error;
    QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError)
        return std::move(scanner.findings);
    const QByteArray before = text.left(error.offset);
    const int line = int(before.count('\n')) + 1;
    const int column = int(error.offset - (before.lastIndexOf('\n') + 1)) + 1;
    return {Finding {
            Detail::rootName(), Finding::Kind::NotWellFormed,
            QCoreApplication::translate("Quelvo::XmlReader", "not read: line %1, column %2: %3")
                    .arg(line)
                    .arg(column)
                    .arg(error.errorString())}};
}

} // namespace Quelvo::EXML::GSTZ::V2020
