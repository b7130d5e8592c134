#pragma once
// A look at a document's bytes before QXmlStreamReader parses it, for the sources of
// declaration libraries. Qt's reader takes time growing with the square of a start tag's
// attributes and of the namespace declarations in scope, and parses a document type
// declaration whole before a reader can refuse it; no declaration needs any of these, so a
// document that has them is refused here, in one pass over its bytes.

#include "record/Finding.h"
#include "record/LeafFamily.h"
#include "record/Utf8.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <algorithm>

namespace Quelvo::Record {

/// The most attributes one start tag may have, namespace declarations included. The richest
/// element of a declaration is its root, with a version, its namespace, the schema instance
/// namespace and a schema location; a leaf has at most its alias.
inline constexpr int maxXmlAttributes = 16;

/// The most namespace declarations that may be in scope at one place of a document. A
/// declaration's document needs one or two.
inline constexpr int maxXmlNamespaces = 32;

namespace XmlGuardDetail {

/// The document's characters as code units of its encoding: bytes for UTF-8 and the other
/// encodings built on ASCII, 16 or 32-bit units for UTF-16 and UTF-32, known by the byte order
/// mark or by how "<?" is written.
class Units
{
public:
    explicit Units(const QByteArray &data) : m_data(data)
    {
        const auto starts = [&](const char *prefix, int size) {
            return data.size() >= size && std::equal(prefix, prefix + size, data.constData());
        };
        if (starts("\x00\x00\xfe\xff", 4) || starts("\x00\x00\x00<", 4)) {
            m_width = 4;
        } else if (starts("\xff\xfe\x00\x00", 4) || starts("<\x00\x00\x00", 4)) {
            m_width = 4;
            m_little = true;
        } else if (starts("\xfe\xff", 2) || starts("\x00<\x00?", 4)) {
            m_width = 2;
        } else if (starts("\xff\xfe", 2) || starts("<\x00?\x00", 4)) {
            m_width = 2;
            m_little = true;
        }
        m_count = data.size() / m_width;
        // A byte order mark is no character of the document's lines.
        if (m_width > 1 && m_count > 0 && at(0) == 0xfeff)
            m_start = 1;
        else if (m_width == 1 && startsWith(0, "\xef\xbb\xbf"))
            m_start = 3;
    }

    qsizetype count() const { return m_count; }
    /// The first unit after the byte order mark.
    qsizetype start() const { return m_start; }
    /// True for UTF-8 and the other encodings of one byte per unit.
    bool bytes() const { return m_width == 1; }
    char32_t at(qsizetype i) const
    {
        const auto *p = reinterpret_cast<const unsigned char *>(m_data.constData()) + i * m_width;
        char32_t unit = 0;
        for (int b = 0; b < m_width; ++b)
            unit = (unit << 8) | p[m_little ? m_width - 1 - b : b];
        return unit;
    }
    /// True when the units from @p i on spell @p ascii.
    bool startsWith(qsizetype i, const char *ascii) const
    {
        for (; *ascii; ++ascii, ++i) {
            if (i >= m_count || at(i) != char32_t(static_cast<unsigned char>(*ascii)))
                return false;
        }
        return true;
    }
    /// The first position of @p ascii from @p i on, or count().
    qsizetype find(qsizetype i, const char *ascii) const
    {
        for (; i < m_count; ++i) {
            if (at(i) == char32_t(*ascii) && startsWith(i, ascii))
                return i;
        }
        return m_count;
    }
    /// The character at unit @p i and, in @p length, the units it takes: a UTF-8 sequence or a
    /// UTF-16 surrogate pair is one. In another encoding of one byte per unit it is the byte, read
    /// as Latin-1 (decodes() is false).
    char32_t character(qsizetype i, int *length) const
    {
        *length = 1;
        const char32_t u = at(i);
        if (m_width == 2 && u >= 0xd800 && u < 0xdc00 && i + 1 < m_count) {
            const char32_t low = at(i + 1);
            if (low >= 0xdc00 && low < 0xe000) {
                *length = 2;
                return 0x10000 + ((u - 0xd800) << 10) + (low - 0xdc00);
            }
        }
        if (m_width > 1 || u < 0x80)
            return u;
        if (!m_utf8)
            return u;
        const int more = u >= 0xf0 ? 3 : u >= 0xe0 ? 2 : u >= 0xc0 ? 1 : 0;
        char32_t c = u & (0x3f >> more);
        for (int k = 1; k <= more && i + k < m_count; ++k) {
            c = (c << 6) | (at(i + k) & 0x3f);
            ++*length;
        }
        return c;
    }
    /// True when the unit @p i ends a line: a line feed, or a carriage return that no line feed
    /// follows (XML reads both as one line end).
    bool lineEnd(qsizetype i) const
    {
        const char32_t u = at(i);
        return u == '\n' || (u == '\r' && (i + 1 >= m_count || at(i + 1) != '\n'));
    }
    /// True when character() gives the document's characters: UTF-8, UTF-16 or UTF-32.
    bool decodes() const { return m_width > 1 || m_utf8; }
    /// Marks a document of bytes as UTF-8, so that character() decodes its sequences.
    void setUtf8(bool utf8) { m_utf8 = utf8; }

    /// The column, in characters, of the place @p utf16Column UTF-16 units into line @p line
    /// (from 1), as Qt's reader counts columns: the same number for a line of the Basic
    /// Multilingual Plane, one less per character beyond it (an emoji) before that place.
    qint64 characterColumn(qint64 line, qint64 utf16Column) const
    {
        qsizetype i = m_start;
        for (qint64 l = 1; l < line && i < m_count; ++i) {
            if (lineEnd(i))
                ++l;
        }
        qint64 characters = 0;
        for (qint64 units = 0; units < utf16Column && i < m_count; ++characters) {
            int length = 0;
            const char32_t c = character(i, &length);
            if (c == '\n' || c == '\r')
                break;
            units += c >= 0x10000 ? 2 : 1;
            i += length;
        }
        return characters;
    }

    /// Line and column, from 1, of the unit @p position: columns in characters, as a reader
    /// counts them (a UTF-8 sequence is one).
    QString place(qsizetype position) const
    {
        qsizetype line = 1, column = 1;
        for (qsizetype i = m_start; i < position; ++i) {
            const char32_t u = at(i);
            if (lineEnd(i)) {
                ++line;
                column = 1;
            } else if (m_width == 1 ? (u & 0xc0) != 0x80
                                    : m_width == 4 || u < 0xdc00 || u >= 0xe000) {
                ++column; // a UTF-8 sequence, a UTF-16 surrogate pair: one character
            }
        }
        return QCoreApplication::translate("Quelvo::XmlReader", "line %1, column %2")
                .arg(line)
                .arg(column);
    }

private:
    const QByteArray &m_data;
    int m_width = 1;
    bool m_little = false;
    qsizetype m_count = 0;
    qsizetype m_start = 0;
    bool m_utf8 = false;
};

inline bool isSpace(char32_t u)
{
    return u == ' ' || u == '\t' || u == '\n' || u == '\r';
}

/// XML 1.0's NameStartChar.
constexpr bool isNameStart(char32_t c)
{
    return c == ':' || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z')
            || (c >= 0xc0 && c <= 0xd6) || (c >= 0xd8 && c <= 0xf6) || (c >= 0xf8 && c <= 0x2ff)
            || (c >= 0x370 && c <= 0x37d) || (c >= 0x37f && c <= 0x1fff)
            || (c >= 0x200c && c <= 0x200d) || (c >= 0x2070 && c <= 0x218f)
            || (c >= 0x2c00 && c <= 0x2fef) || (c >= 0x3001 && c <= 0xd7ff)
            || (c >= 0xf900 && c <= 0xfdcf) || (c >= 0xfdf0 && c <= 0xfffd)
            || (c >= 0x10000 && c <= 0xeffff);
}

/// XML 1.0's NameChar.
constexpr bool isNameChar(char32_t c)
{
    return isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xb7
            || (c >= 0x300 && c <= 0x36f) || (c >= 0x203f && c <= 0x2040);
}

/// The first unit of [@p from, @p to) that breaks XML's Name rule (the first character a
/// NameStartChar, the others NameChars), @p to when the name is one; @p from when it is empty.
inline qsizetype badNameAt(const Units &units, qsizetype from, qsizetype to)
{
    if (from >= to)
        return from;
    for (qsizetype i = from; i < to;) {
        int length = 0;
        const char32_t c = units.character(i, &length);
        // Beyond ASCII, an encoding the guard does not decode is the reader's to judge.
        const bool unknown = c >= 0x80 && !units.decodes();
        if (!unknown && !(i == from ? isNameStart(c) : isNameChar(c)))
            return i;
        i += length;
    }
    return to;
}

/// The characters of units [@p from, @p to), at most 40 of them, for a message.
inline QString text(const Units &units, qsizetype from, qsizetype to)
{
    QString out;
    for (qsizetype i = from; i < to && out.size() < 40;) {
        int length = 0;
        const char32_t c = units.character(i, &length);
        out += c >= 0x10000 ? QString::fromUcs4(&c, 1) : QString(QChar(char16_t(c)));
        i += length;
    }
    return out;
}

/// The first unit of an XML declaration at the start of @p units that its grammar does not
/// allow, or -1: version, then optionally encoding, then optionally standalone, each once, in
/// that order, with the values they may have. Qt's reader takes other pseudo-attributes and
/// other orders.
inline qsizetype badDeclarationAt(const Units &units, qsizetype start, QString *what)
{
    if (!units.startsWith(start, "<?xml") || start + 5 >= units.count()
        || !isSpace(units.at(start + 5)))
        return -1;
    const qsizetype n = units.count();
    const char *const names[] = {"version", "encoding", "standalone"};
    int next = 0; // the first of names that may still come
    qsizetype i = start + 5;
    for (;;) {
        const qsizetype blank = i;
        while (i < n && isSpace(units.at(i)))
            ++i;
        if (i >= n)
            return -1; // cut off: the reader says so
        if (units.startsWith(i, "?>"))
            break;
        const qsizetype name = i;
        while (i < n && !isSpace(units.at(i)) && units.at(i) != '=' && units.at(i) != '?')
            ++i;
        int which = -1;
        for (int k = 0; k < 3; ++k) {
            const qsizetype size = qsizetype(qstrlen(names[k]));
            if (i - name == size && units.startsWith(name, names[k]))
                which = k;
        }
        if (which < next || (which > 0 && next == 0) || blank == name) {
            *what = QCoreApplication::translate(
                    "Quelvo::XmlReader",
                    "the XML declaration may hold version, encoding and standalone, in that "
                    "order, and nothing else");
            return name;
        }
        next = which + 1;
        while (i < n && isSpace(units.at(i)))
            ++i;
        if (i >= n || units.at(i) != '=')
            return -1;
        ++i;
        while (i < n && isSpace(units.at(i)))
            ++i;
        if (i >= n || (units.at(i) != '"' && units.at(i) != '\''))
            return -1;
        const char32_t quote = units.at(i);
        const qsizetype value = ++i;
        while (i < n && units.at(i) != quote)
            ++i;
        if (i >= n)
            return -1;
        // The values the grammar allows: 1.digits; a letter, then letters, digits, . _ -; yes
        // or no.
        bool good = i > value;
        for (qsizetype k = value; k < i && good; ++k) {
            const char32_t c = units.at(k);
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            const bool digit = c >= '0' && c <= '9';
            if (which == 0)
                good = k == value ? c == '1' : k == value + 1 ? c == '.' : digit;
            else if (which == 1)
                good = k == value ? letter : letter || digit || c == '.' || c == '_' || c == '-';
        }
        if (which == 0)
            good = good && i - value >= 3;
        if (which == 2)
            good = (i - value == 3 && units.startsWith(value, "yes"))
                    || (i - value == 2 && units.startsWith(value, "no"));
        if (!good) {
            *what = QCoreApplication::translate("Quelvo::XmlReader",
                                                "a value the XML declaration's %1 cannot have")
                            .arg(QLatin1String(names[which]));
            return value;
        }
        ++i;
    }
    if (next == 0) {
        *what = QCoreApplication::translate("Quelvo::XmlReader",
                                            "an XML declaration without its version");
        return i;
    }
    return -1;
}

/// True when the byte document @p data is UTF-8: its XML declaration names no encoding, or
/// UTF-8.
inline bool declaresUtf8(const QByteArray &data)
{
    const int from = data.startsWith("\xef\xbb\xbf") ? 3 : 0;
    if (data.mid(from, 5) != "<?xml")
        return true;
    const int end = data.indexOf("?>", from);
    const int name = data.indexOf("encoding", from);
    if (name < 0 || end < 0 || name > end)
        return true;
    int i = name + 8;
    while (i < end && (isSpace(uchar(data[i])) || data[i] == '='))
        ++i;
    const char quote = i < end ? data[i] : 0;
    const int close = quote == '"' || quote == '\'' ? data.indexOf(quote, i + 1) : -1;
    if (close < 0 || close > end)
        return true;
    const QByteArray encoding = data.mid(i + 1, close - i - 1).toLower();
    return encoding == "utf-8" || encoding == "utf8";
}

/// The offset of the first byte of @p data that is no part of a UTF-8 sequence, or -1.
inline qsizetype firstBadUtf8(const QByteArray &data)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n;) {
        const int length = utf8Length(p, i, n);
        if (length == 0)
            return i;
        i += length;
    }
    return -1;
}

} // namespace XmlGuardDetail

/// Looks at @p document before Qt's reader does. Returns no finding when the reader may parse
/// it, else the one finding that refuses it, at @p rootPath: a document type declaration
/// (DocumentType), a start tag with more than maxXmlAttributes attributes, or more than
/// maxXmlNamespaces namespace declarations in scope (TooManyAttributes), or, in a document of
/// UTF-8, a byte that is not (NotWellFormed), each with its line and column. Comments, CDATA
/// sections, processing instructions and quoted attribute values are passed over as such. Whatever
/// is not well-formed is left to the reader to report.
inline Findings guardXml(const QByteArray &document, const QString &rootPath)
{
    XmlGuardDetail::Units units(document);
    const qsizetype n = units.count();
    const auto refuse = [&](Finding::Kind kind, qsizetype at, const QString &what) {
        return Findings {Finding {rootPath, kind, units.place(at) + QStringLiteral(": ") + what}};
    };
    // What Qt's reader takes and XML's grammar does not, at its place.
    const auto illFormed = [&](qsizetype at, const QString &what) {
        return Findings {Finding {rootPath, Finding::Kind::NotWellFormed,
                                  QCoreApplication::translate("Quelvo::XmlReader", "not read: ")
                                          + units.place(at) + QStringLiteral(": ") + what}};
    };
    const auto badName = [&](qsizetype at, qsizetype from, qsizetype to) {
        int length = 0;
        const char32_t c = at < to ? units.character(at, &length) : 0;
        return illFormed(
                at,
                at >= to ? QCoreApplication::translate("Quelvo::XmlReader", "a tag without a name")
                         : QCoreApplication::translate("Quelvo::XmlReader",
                                                       "%1 in the name %2: no XML name")
                                   .arg(QStringLiteral("U+%1").arg(
                                                QString::number(c, 16).toUpper().rightJustified(
                                                        4, QLatin1Char('0'))),
                                        Leaf::quoted(XmlGuardDetail::text(units, from, to),
                                                     Leaf::Quotes::Single)));
    };
    const bool utf8 = units.bytes() && XmlGuardDetail::declaresUtf8(document);
    units.setUtf8(utf8);
    // Qt's reader finds a byte that is not UTF-8 only some way after it.
    if (utf8) {
        const qsizetype bad = XmlGuardDetail::firstBadUtf8(document);
        if (bad >= 0)
            return {Finding {
                    rootPath, Finding::Kind::NotWellFormed,
                    QCoreApplication::translate("Quelvo::XmlReader", "not read: ")
                            + units.place(bad)
                            + QCoreApplication::translate("Quelvo::XmlReader",
                                                          ": a byte that is not UTF-8 (0x%1), the "
                                                          "encoding of the document")
                                      .arg(uchar(document.at(int(bad))), 2, 16, QLatin1Char('0'))}};
    }
    {
        QString what;
        const qsizetype bad = XmlGuardDetail::badDeclarationAt(units, units.start(), &what);
        if (bad >= 0)
            return illFormed(bad, what);
    }
    // The namespace declarations of each open element, and their sum.
    QVector<int> declared;
    int inScope = 0;
    qsizetype i = 0;
    while (i < n) {
        if (units.at(i) != '<') {
            ++i;
            continue;
        }
        if (units.startsWith(i, "<!--")) {
            i = units.find(i + 4, "-->") + 3;
        } else if (units.startsWith(i, "<![CDATA[")) {
            i = units.find(i + 9, "]]>") + 3;
        } else if (units.startsWith(i, "<?")) {
            i = units.find(i + 2, "?>") + 2;
        } else if (units.startsWith(i, "<!DOCTYPE")) {
            return refuse(Finding::Kind::DocumentType, i,
                          QCoreApplication::translate("Quelvo::XmlReader",
                                                      "a document type declaration: not read"));
        } else if (units.startsWith(i, "<!")) {
            return {}; // not well-formed: the reader says where
        } else if (units.startsWith(i, "</")) {
            if (!declared.isEmpty())
                inScope -= declared.takeLast();
            const qsizetype name = i + 2;
            i = name;
            while (i < n && !XmlGuardDetail::isSpace(units.at(i)) && units.at(i) != '>')
                ++i;
            if (i >= n)
                return {};
            const qsizetype bad = XmlGuardDetail::badNameAt(units, name, i);
            if (bad < i || name == i)
                return badName(bad, name, i);
            i = units.find(i, ">") + 1;
        } else {
            // A start tag: its name, then attributes name="value" up to > or />.
            const qsizetype tag = i++;
            while (i < n && !XmlGuardDetail::isSpace(units.at(i)) && units.at(i) != '>'
                   && units.at(i) != '/')
                ++i;
            if (i >= n)
                return {};
            {
                const qsizetype bad = XmlGuardDetail::badNameAt(units, tag + 1, i);
                if (bad < i || tag + 1 == i)
                    return badName(bad, tag + 1, i);
            }
            int attributes = 0;
            int namespaces = 0;
            bool open = true;
            for (;;) {
                while (i < n && XmlGuardDetail::isSpace(units.at(i)))
                    ++i;
                if (i >= n)
                    return {};
                if (units.at(i) == '>') {
                    ++i;
                    break;
                }
                if (units.startsWith(i, "/>")) {
                    i += 2;
                    open = false;
                    break;
                }
                const qsizetype name = i;
                while (i < n && !XmlGuardDetail::isSpace(units.at(i)) && units.at(i) != '='
                       && units.at(i) != '>' && units.at(i) != '/')
                    ++i;
                if (i >= n)
                    return {};
                if (name == i)
                    return {}; // no attribute where one must stand: the reader says where
                {
                    const qsizetype bad = XmlGuardDetail::badNameAt(units, name, i);
                    if (bad < i)
                        return badName(bad, name, i);
                }
                if (++attributes > maxXmlAttributes)
                    return refuse(Finding::Kind::TooManyAttributes, tag,
                                  QCoreApplication::translate(
                                          "Quelvo::XmlReader",
                                          "a start tag with more than %1 attributes: not "
                                          "read")
                                          .arg(maxXmlAttributes));
                if ((units.startsWith(name, "xmlns") && i == name + 5)
                    || units.startsWith(name, "xmlns:")) {
                    if (inScope + ++namespaces > maxXmlNamespaces)
                        return refuse(Finding::Kind::TooManyAttributes, name,
                                      QCoreApplication::translate(
                                              "Quelvo::XmlReader",
                                              "more than %1 namespace declarations in "
                                              "scope: not read")
                                              .arg(maxXmlNamespaces));
                }
                while (i < n && XmlGuardDetail::isSpace(units.at(i)))
                    ++i;
                if (i >= n || units.at(i) != '=')
                    return {};
                ++i;
                while (i < n && XmlGuardDetail::isSpace(units.at(i)))
                    ++i;
                if (i >= n || (units.at(i) != '"' && units.at(i) != '\''))
                    return {};
                const char quote[] = {char(units.at(i)), 0};
                i = units.find(i + 1, quote) + 1;
            }
            if (open) {
                declared.append(namespaces);
                inScope += namespaces;
            }
        }
    }
    return {};
}

} // namespace Quelvo::Record
