#pragma once
// A look at a document's bytes before QXmlStreamReader parses it, for the sources of
// declaration libraries. Qt's reader takes time growing with the square of a start tag's
// attributes and of the namespace declarations in scope, and parses a document type
// declaration whole before a reader can refuse it; no declaration needs any of these, so a
// document that has them is refused here, in one pass over its bytes. The guard sets a fault
// code and returns; xmlGuardFinding() words it, the one place of the guard's texts.

#include "common/Finding.h"
#include "record/LeafFamily.h"
#include "record/Utf8.h"
#include "record/XmlUnits.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>

namespace Quelvo::Record {

/// The most attributes one start tag may have, namespace declarations included. The richest
/// element of a declaration is its root, with a version, its namespace, the schema instance
/// namespace and a schema location; a leaf has at most its alias.
inline constexpr int maxXmlAttributes = 16;

/// The most namespace declarations that may be in scope at one place of a document. A
/// declaration's document needs one or two.
inline constexpr int maxXmlNamespaces = 32;

/// Why the guard refuses a document; xmlGuardFinding() words each.
enum class XmlGuardFault {
    None, ///< the reader may parse the document
    NotUtf8, ///< a byte (XmlGuardResult::value) that is no UTF-8 in a document of UTF-8
    DeclarationOrder, ///< a pseudo-attribute of the XML declaration out of place
    DeclarationValue, ///< a value the pseudo-attribute named by value cannot have
    DeclarationVersion, ///< an XML declaration without its version
    DocumentType, ///< a document type declaration
    TagWithoutName, ///< "<" or "</" followed by no name
    BadName, ///< the character at the fault breaks the name [from, to)
    TooManyAttributes, ///< a start tag with more than maxXmlAttributes attributes
    TooManyNamespaces, ///< more than maxXmlNamespaces namespace declarations in scope
};

/// A fault of the guard: its code, the unit it stands at and its arguments.
struct XmlGuardResult
{
    XmlGuardFault code = XmlGuardFault::None;
    qsizetype at = 0;
    int value = 0; ///< NotUtf8: the byte; DeclarationValue: 0 version, 1 encoding, 2 standalone
    qsizetype from = 0; ///< BadName: the name's units
    qsizetype to = 0;
};

namespace XmlGuardDetail {

/// The pseudo-attributes of the XML declaration, in the order they may stand.
inline const char *const declarationNames[] = {"version", "encoding", "standalone"};

/// Whether the units [@p from, @p to) are a value the declaration's pseudo-attribute @p which
/// (its index in declarationNames) may have: 1.digits; a letter, then letters, digits, . _ -;
/// yes or no.
inline bool declarationValueGood(const Units &units, int which, qsizetype from, qsizetype to)
{
    bool good = to > from;
    for (qsizetype k = from; k < to && good; ++k) {
        const char32_t c = units.at(k);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (which == 0)
            good = k == from ? c == '1' : k == from + 1 ? c == '.' : digit;
        else if (which == 1)
            good = k == from ? letter : letter || digit || c == '.' || c == '_' || c == '-';
    }
    if (which == 0)
        good = good && to - from >= 3;
    if (which == 2)
        good = (to - from == 3 && units.startsWith(from, "yes"))
                || (to - from == 2 && units.startsWith(from, "no"));
    return good;
}

/// The first fault of an XML declaration at @p start of @p units that its grammar does not
/// allow: version, then optionally encoding, then optionally standalone, each once, in that
/// order, with the values they may have. Qt's reader takes other pseudo-attributes and other
/// orders. What is cut off or broken otherwise is the reader's to name.
inline XmlGuardResult checkDeclaration(const Units &units, qsizetype start)
{
    if (!units.startsWith(start, "<?xml") || start + 5 >= units.count()
        || !isSpace(units.at(start + 5)))
        return {};
    const qsizetype n = units.count();
    const auto blanks = [&](qsizetype i) {
        while (i < n && isSpace(units.at(i)))
            ++i;
        return i;
    };
    int next = 0; // the first of declarationNames that may still come
    qsizetype i = start + 5;
    for (;;) {
        const qsizetype blank = i;
        const qsizetype name = blanks(i);
        if (name >= n)
            return {}; // cut off: the reader says so
        if (units.startsWith(name, "?>")) {
            if (next == 0)
                return {XmlGuardFault::DeclarationVersion, name};
            return {};
        }
        i = name;
        while (i < n && !isSpace(units.at(i)) && units.at(i) != '=' && units.at(i) != '?')
            ++i;
        int which = -1;
        for (int k = 0; k < 3; ++k) {
            const qsizetype size = qsizetype(qstrlen(declarationNames[k]));
            if (i - name == size && units.startsWith(name, declarationNames[k]))
                which = k;
        }
        // Each in its place, and a blank before it.
        if (which < next || (which > 0 && next == 0) || blank == name)
            return {XmlGuardFault::DeclarationOrder, name};
        next = which + 1;
        i = blanks(i);
        if (i >= n || units.at(i) != '=')
            return {};
        i = blanks(i + 1);
        if (i >= n || (units.at(i) != '"' && units.at(i) != '\''))
            return {};
        const char32_t quote = units.at(i);
        const qsizetype value = ++i;
        while (i < n && units.at(i) != quote)
            ++i;
        if (i >= n)
            return {};
        if (!declarationValueGood(units, which, value, i))
            return {XmlGuardFault::DeclarationValue, value, which};
        ++i;
    }
}

/// The guard's one pass over the document's units, from markup to markup.
class Guard
{
public:
    explicit Guard(const Units &units) : m_units(units), m_n(units.count()) { }

    /// Reads the document; the fault where it is refused, else None (what is not well-formed
    /// otherwise is left to the reader to report).
    XmlGuardResult run()
    {
        while (m_i < m_n && m_fault.code == XmlGuardFault::None) {
            if (m_units.at(m_i) != '<') {
                ++m_i;
                continue;
            }
            if (!markup())
                break;
        }
        return m_fault;
    }

private:
    /// The markup that opens at m_i; false where the pass ends (a fault, or what only the
    /// reader can name).
    bool markup()
    {
        if (m_units.startsWith(m_i, "<!--")) {
            m_i = m_units.find(m_i + 4, "-->") + 3;
        } else if (m_units.startsWith(m_i, "<![CDATA[")) {
            m_i = m_units.find(m_i + 9, "]]>") + 3;
        } else if (m_units.startsWith(m_i, "<?")) {
            m_i = m_units.find(m_i + 2, "?>") + 2;
        } else if (m_units.startsWith(m_i, "<!DOCTYPE")) {
            return fail({XmlGuardFault::DocumentType, m_i});
        } else if (m_units.startsWith(m_i, "<!")) {
            return false; // not well-formed: the reader says where
        } else if (m_units.startsWith(m_i, "</")) {
            return endTag();
        } else {
            return startTag();
        }
        return true;
    }

    bool fail(XmlGuardResult fault)
    {
        m_fault = fault;
        return false;
    }

    /// The name from @p from to m_i, the first character a NameStartChar, the others NameChars.
    bool name(qsizetype from)
    {
        const qsizetype bad = badNameAt(m_units, from, m_i);
        if (bad >= m_i && from < m_i)
            return true;
        XmlGuardResult fault {bad >= m_i ? XmlGuardFault::TagWithoutName : XmlGuardFault::BadName,
                              bad};
        fault.from = from;
        fault.to = m_i;
        return fail(fault);
    }

    void blanks()
    {
        while (m_i < m_n && isSpace(m_units.at(m_i)))
            ++m_i;
    }

    bool endTag()
    {
        if (!m_declared.isEmpty())
            m_inScope -= m_declared.takeLast();
        const qsizetype from = m_i + 2;
        m_i = from;
        while (m_i < m_n && !isSpace(m_units.at(m_i)) && m_units.at(m_i) != '>')
            ++m_i;
        if (m_i >= m_n || !name(from))
            return false;
        m_i = m_units.find(m_i, ">") + 1;
        return true;
    }

    // A start tag: its name, then attributes name="value" up to > or />.
    bool startTag()
    {
        const qsizetype tag = m_i++;
        while (m_i < m_n && !isSpace(m_units.at(m_i)) && m_units.at(m_i) != '>'
               && m_units.at(m_i) != '/')
            ++m_i;
        if (m_i >= m_n || !name(tag + 1))
            return false;
        int attributes = 0;
        int namespaces = 0;
        for (;;) {
            blanks();
            if (m_i >= m_n)
                return false;
            if (m_units.at(m_i) == '>') {
                ++m_i;
                break;
            }
            if (m_units.startsWith(m_i, "/>")) {
                m_i += 2;
                return true;
            }
            if (!attribute(tag, ++attributes, &namespaces))
                return false;
        }
        m_declared.append(namespaces);
        m_inScope += namespaces;
        return true;
    }

    /// The attribute at m_i, the @p count th of the start tag at @p tag, up to its value's end;
    /// a namespace declaration counted in @p namespaces.
    bool attribute(qsizetype tag, int count, int *namespaces)
    {
        const qsizetype from = m_i;
        while (m_i < m_n && !isSpace(m_units.at(m_i)) && m_units.at(m_i) != '='
               && m_units.at(m_i) != '>' && m_units.at(m_i) != '/')
            ++m_i;
        if (m_i >= m_n || from == m_i)
            return false; // no attribute where one must stand: the reader says where
        if (badNameAt(m_units, from, m_i) < m_i)
            return name(from);
        if (count > maxXmlAttributes)
            return fail({XmlGuardFault::TooManyAttributes, tag});
        if ((m_units.startsWith(from, "xmlns") && m_i == from + 5)
            || m_units.startsWith(from, "xmlns:")) {
            if (m_inScope + ++*namespaces > maxXmlNamespaces)
                return fail({XmlGuardFault::TooManyNamespaces, from});
        }
        blanks();
        if (m_i >= m_n || m_units.at(m_i) != '=')
            return false;
        ++m_i;
        blanks();
        if (m_i >= m_n || (m_units.at(m_i) != '"' && m_units.at(m_i) != '\''))
            return false;
        const char quote[] = {char(m_units.at(m_i)), 0};
        m_i = m_units.find(m_i + 1, quote) + 1;
        return true;
    }

    const Units &m_units;
    const qsizetype m_n;
    qsizetype m_i = 0;
    XmlGuardResult m_fault;
    // The namespace declarations of each open element, and their sum.
    QVector<int> m_declared;
    int m_inScope = 0;
};

} // namespace XmlGuardDetail

namespace XmlGuardDetail {

// ": a byte that is not UTF-8 (0x..)": the byte at the fault, for the one message that names it.
inline QString notUtf8Text(const QByteArray &document, const XmlGuardResult &fault)
{
    return QCoreApplication::translate("Quelvo::XmlReader",
                                       ": a byte that is not UTF-8 (0x%1), the encoding of the "
                                       "document")
            .arg(uchar(document.at(int(fault.at))), 2, 16, QLatin1Char('0'));
}

// The character a name cannot hold, as U+XXXX, and the name it stands in.
inline QString badNameText(const Units &units, const XmlGuardResult &fault)
{
    int length = 0;
    const char32_t c = units.character(fault.at, &length);
    return QCoreApplication::translate("Quelvo::XmlReader", "%1 in the name %2: no XML name")
            .arg(QStringLiteral("U+%1").arg(
                         QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'))),
                 Leaf::quoted(text(units, fault.from, fault.to), Leaf::Quotes::Single));
}

} // namespace XmlGuardDetail

/// The finding at @p rootPath that refuses a document for @p fault, found in @p units of the
/// bytes @p document, with its line and column: the one place of the guard's messages.
inline Findings xmlGuardFinding(const XmlGuardDetail::Units &units, const QByteArray &document,
                                const XmlGuardResult &fault, const QString &rootPath)
{
    const QString place = units.place(fault.at);
    const auto refuse = [&](Finding::Kind kind, const QString &what) {
        return Findings {Finding {rootPath, kind, place + QStringLiteral(": ") + what}};
    };
    // What Qt's reader takes and XML's grammar does not, at its place.
    const auto illFormed = [&](const QString &what) {
        return Findings {Finding {rootPath, Finding::Kind::NotWellFormed,
                                  QCoreApplication::translate("Quelvo::XmlReader", "not read: ")
                                          + place + QStringLiteral(": ") + what}};
    };
    switch (fault.code) {
    case XmlGuardFault::None:
        break;
    case XmlGuardFault::NotUtf8:
        return {Finding {rootPath, Finding::Kind::NotWellFormed,
                         QCoreApplication::translate("Quelvo::XmlReader", "not read: ") + place
                                 + XmlGuardDetail::notUtf8Text(document, fault)}};
    case XmlGuardFault::DeclarationOrder:
        return illFormed(QCoreApplication::translate(
                "Quelvo::XmlReader",
                "the XML declaration may hold version, encoding and standalone, in that "
                "order, and nothing else"));
    case XmlGuardFault::DeclarationValue:
        return illFormed(
                QCoreApplication::translate("Quelvo::XmlReader",
                                            "a value the XML declaration's %1 cannot have")
                        .arg(QLatin1String(XmlGuardDetail::declarationNames[fault.value])));
    case XmlGuardFault::DeclarationVersion:
        return illFormed(QCoreApplication::translate("Quelvo::XmlReader",
                                                     "an XML declaration without its version"));
    case XmlGuardFault::DocumentType:
        return refuse(Finding::Kind::DocumentType,
                      QCoreApplication::translate("Quelvo::XmlReader",
                                                  "a document type declaration: not read"));
    case XmlGuardFault::TagWithoutName:
        return illFormed(QCoreApplication::translate("Quelvo::XmlReader", "a tag without a name"));
    case XmlGuardFault::BadName:
        return illFormed(XmlGuardDetail::badNameText(units, fault));
    case XmlGuardFault::TooManyAttributes:
        return refuse(Finding::Kind::TooManyAttributes,
                      QCoreApplication::translate("Quelvo::XmlReader",
                                                  "a start tag with more than %1 attributes: not "
                                                  "read")
                              .arg(maxXmlAttributes));
    case XmlGuardFault::TooManyNamespaces:
        return refuse(Finding::Kind::TooManyAttributes,
                      QCoreApplication::translate("Quelvo::XmlReader",
                                                  "more than %1 namespace declarations in "
                                                  "scope: not read")
                              .arg(maxXmlNamespaces));
    }
    return {};
}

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
    const bool utf8 = units.bytes() && XmlGuardDetail::declaresUtf8(document);
    units.setUtf8(utf8);
    XmlGuardResult fault;
    // Qt's reader finds a byte that is not UTF-8 only some way after it.
    const qsizetype bad = utf8
            ? firstBadUtf8(reinterpret_cast<const unsigned char *>(document.constData()),
                           document.size())
            : -1;
    if (bad >= 0)
        fault = {XmlGuardFault::NotUtf8, bad};
    if (fault.code == XmlGuardFault::None)
        fault = XmlGuardDetail::checkDeclaration(units, units.start());
    if (fault.code == XmlGuardFault::None)
        fault = XmlGuardDetail::Guard(units).run();
    return xmlGuardFinding(units, document, fault, rootPath);
}

} // namespace Quelvo::Record
