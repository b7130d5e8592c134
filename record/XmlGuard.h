#pragma once
// A look at a document's bytes before QXmlStreamReader parses it, for the sources of
// declaration libraries. Qt's reader takes time growing with the square of a start tag's
// attributes and of the namespace declarations in scope, and parses a document type
// declaration whole before a reader can refuse it; no declaration needs any of these, so a
// document that has them is refused here, in one pass over its bytes.

#include "record/Finding.h"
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
    /// Line and column, from 1, of the unit @p position: columns in characters, as a reader
    /// counts them (a UTF-8 sequence is one).
    QString place(qsizetype position) const
    {
        qsizetype line = 1, column = 1;
        for (qsizetype i = m_start; i < position; ++i) {
            const char32_t u = at(i);
            if (u == '\n') {
                ++line;
                column = 1;
            } else if (m_width > 1 || (u & 0xc0) != 0x80) {
                ++column;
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
};

inline bool isSpace(char32_t u)
{
    return u == ' ' || u == '\t' || u == '\n' || u == '\r';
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
    const XmlGuardDetail::Units units(document);
    const qsizetype n = units.count();
    const auto refuse = [&](Finding::Kind kind, qsizetype at, const QString &what) {
        return Findings {Finding {rootPath, kind, units.place(at) + QStringLiteral(": ") + what}};
    };
    // Qt's reader finds a byte that is not UTF-8 only some way after it.
    if (units.bytes() && XmlGuardDetail::declaresUtf8(document)) {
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
            i = units.find(i + 2, ">") + 1;
        } else {
            // A start tag: its name, then attributes name="value" up to > or />.
            const qsizetype tag = i++;
            while (i < n && !XmlGuardDetail::isSpace(units.at(i)) && units.at(i) != '>'
                   && units.at(i) != '/')
                ++i;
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
