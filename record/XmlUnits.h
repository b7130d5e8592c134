#pragma once
// An XML document's characters as the guard (record/XmlGuard.h) and the reader's columns see
// them: code units of its encoding, known by the byte order mark or by how "<?" is written, and
// XML's Name rule over them.

#include "record/Utf8.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace Quelvo::Record {

namespace XmlGuardDetail {

/// The document's characters as code units of its encoding: bytes for UTF-8 and the other
/// encodings built on ASCII, 16 or 32-bit units for UTF-16 and UTF-32, known by the byte order
/// mark or by how "<?" is written.
class Units
{
public:
    explicit Units(const QByteArray &data) : m_data(data)
    {
        const ByteOrderMark mark = byteOrderMark(
                reinterpret_cast<const unsigned char *>(data.constData()), data.size(), true);
        m_width = mark.width;
        m_little = mark.little;
        m_count = data.size() / m_width;
        // A byte order mark is no character of the document's lines.
        m_start = mark.length / mark.width;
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

/// True when the byte document @p data is UTF-8: its XML declaration names no encoding, or
/// UTF-8.
inline bool declaresUtf8(const QByteArray &data)
{
    const int from = utf8MarkLength(data.constData(), data.size());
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

} // namespace XmlGuardDetail

} // namespace Quelvo::Record
