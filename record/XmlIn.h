#pragma once
// The state of one read of a declaration's XML (record/XmlReader.h): the reader, the findings
// so far, the place being read and the texts of leaves as the document holds them, for the
// sources of declaration libraries.

#include "common/Finding.h"
#include "common/NumberElement.h"
#include "common/ValueElement.h"
#include "core/Warnings.h"
#include "record/FindingBound.h"
#include "record/LeafChecks.h"
#include "record/LeafFamily.h"
#include "record/RecordEngine.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <tuple>
#include <type_traits>

namespace Quelvo::Record {

/// What QXmlStreamReader hands out for names and texts: a QStringRef in Qt 5, a QStringView in
/// Qt 6, the same characters either way.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
using XmlText = QStringView;
#else
using XmlText = QStringRef;
#endif

/// The deepest nesting of elements the reader follows, as Qt's JSON parser does; a deeper
/// document is refused, so that memory stays bounded by the document's size and not its shape.
inline constexpr int maxXmlDepth = 1024;

/// The column in characters of a place that Qt's reader gives as a line and a column in UTF-16
/// units; empty: Qt's column as it is.
using XmlColumn = std::function<qint64(qint64 line, qint64 utf16Column)>;

/// The root of a document: its element name, namespace and version attribute.
struct XmlRoot
{
    QString (*name)();
    QString namespaceUri;
    QString version;
};

namespace XmlDetail {

// The leaf families, as the engine tells them apart.
template<class T>
using NumberLeaf = Leaf::Detail::IsNumberElement<T>;
template<class T>
using ValueLeaf = Leaf::Detail::IsValueElement<T>;
template<class T>
using EnumLeaf = Leaf::Detail::IsEnumElement<T>;
template<class T>
using HasXmlCodes = Leaf::Detail::HasCodes<T>;

template<class R>
constexpr int fieldCount()
{
    return int(std::tuple_size_v<decltype(fields<R>())>);
}

// A copy of exactly @p ref's characters. QStringRef::toString() hands out the reader's whole
// buffer when the text fills it, and that buffer has room for far more: kept in a leaf, it
// would hold that room for as long as the tree lives.
inline QString exactCopy(const XmlText &ref)
{
    return QString(reinterpret_cast<const QChar *>(ref.data()), int(ref.size()));
}

// Text of the document in a message, as every reader's message quotes it.
template<class Text>
QString quoted(const Text &text)
{
    return Leaf::quoted(text, Leaf::Quotes::Single);
}

} // namespace XmlDetail

/// The state of one read: the reader, the findings so far and the place being read, kept as
/// names and positions so that a path is built only for a finding.
class XmlIn
{
public:
    XmlIn(QXmlStreamReader &reader, const QString &namespaceUri, const XmlColumn &column)
        : reader(reader), namespaceUri(namespaceUri), column(column)
    { }

    QXmlStreamReader &reader;
    const QString &namespaceUri;
    /// Turns Qt's column into characters, where the document's text is known.
    const XmlColumn &column;
    Findings findings;
    /// Keeps a row of one problem repeated at one place bounded.
    Record::FindingBound bound;
    /// Set when reading must stop: the reader failed, or the document was refused.
    bool stopped = false;
    /// Set with stopped when the document was refused for a reason of the reader's own.
    bool refused = false;
    /// Where the reader failed.
    QString failedAt;
    /// xml:space="preserve" is in effect: leaf texts are taken exactly, indentation included.
    bool preserve = false;

    struct Frame
    {
        QString (*name)();
        int position; ///< from 1 for an item of a list, 0 otherwise
    };
    QVarLengthArray<Frame, 16> frames;

    /// The path of the element being read.
    QString path() const
    {
        QString p;
        for (const Frame &f : frames) {
            if (!p.isEmpty())
                p += QLatin1Char('.');
            p += f.name();
            if (f.position > 0)
                p += QLatin1Char('[') + QString::number(f.position) + QLatin1Char(']');
        }
        return p;
    }
    /// The path of a child element that has no member.
    QString childPath(const XmlText &name) const
    {
        return path() + QLatin1Char('.') + name.toString();
    }

    void add(Finding::Kind kind, const QString &path, const QString &message)
    {
        bound.add(findings, this->path(), Finding {path, kind, message});
    }

    /// The reader's line and column, the column in characters where column() knows them.
    qint64 columnNumber() const
    {
        const qint64 qt = reader.columnNumber();
        return column ? column(reader.lineNumber(), qt) : qt;
    }
    /// "line L, column C" of the reader's place, for a message.
    QString place() const
    {
        return QCoreApplication::translate("Quelvo::XmlReader", "line %1, column %2")
                .arg(reader.lineNumber())
                .arg(columnNumber());
    }

    /// Stops the read with the one finding that refuses the document, at the reader's place.
    void refuse(Finding::Kind kind, const QString &path, const QString &message)
    {
        findings = {Finding {path, kind, place() + QStringLiteral(": ") + message}};
        bound.reset();
        stopped = refused = true;
    }

    /// The reader failed: reading stops here.
    void fail()
    {
        stopped = true;
        failedAt = path();
    }

    /// Skips the element whose start was just read, with everything in it. Iterative, and
    /// refuses the document when it nests deeper than maxXmlDepth.
    void skipElement()
    {
        int depth = 1;
        while (depth > 0) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                if (frames.size() + ++depth > maxXmlDepth) {
                    refuse(Finding::Kind::TooDeep, path(),
                           QCoreApplication::translate(
                                   "Quelvo::XmlReader",
                                   "elements nested deeper than %1 levels: not read")
                                   .arg(maxXmlDepth));
                    return;
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Invalid:
                fail();
                return;
            default:
                break;
            }
        }
    }

    /// An element that has no member here, or is in a foreign namespace: reported and skipped.
    void skipUnknown()
    {
        const XmlText name = reader.name();
        if (reader.namespaceUri() != namespaceUri) {
            add(Finding::Kind::WrongNamespace, childPath(name),
                QCoreApplication::translate(
                        "Quelvo::XmlReader",
                        "element %1 in namespace %2, not the declaration's: left out")
                        .arg(XmlDetail::quoted(reader.qualifiedName()),
                             XmlDetail::quoted(reader.namespaceUri())));
        } else {
            add(Finding::Kind::UnknownKey, childPath(name),
                QCoreApplication::translate("Quelvo::XmlReader", "no element %1 here: left out")
                        .arg(XmlDetail::quoted(name)));
        }
        skipElement();
    }

    /// Reports every attribute of the current element but "alias" where @p aliasAllowed.
    /// Returns the alias text, null when there is none.
    QString attributes(bool aliasAllowed)
    {
        const QXmlStreamAttributes attributes = reader.attributes();
        QString alias;
        for (const QXmlStreamAttribute &a : attributes) {
            if (aliasAllowed && a.namespaceUri().isEmpty() && a.name() == QLatin1String("alias")) {
                alias = XmlDetail::exactCopy(a.value());
                continue;
            }
            if (space(a))
                continue;
            add(Finding::Kind::UnknownKey, path(),
                QCoreApplication::translate("Quelvo::XmlReader", "no attribute %1 here: left out")
                        .arg(XmlDetail::quoted(a.qualifiedName())));
        }
        return alias;
    }

    /// XML's own xml:space on the current element: "preserve" or "default" set how leaf texts
    /// below it are read, as XML defines it; another value is reported. False for any other
    /// attribute.
    bool space(const QXmlStreamAttribute &a)
    {
        if (a.namespaceUri() != QLatin1String("http://www.w3.org/XML/1998/namespace")
            || a.name() != QLatin1String("space"))
            return false;
        if (a.value() == QLatin1String("preserve") || a.value() == QLatin1String("default"))
            preserve = a.value() == QLatin1String("preserve");
        else
            add(Finding::Kind::UnknownKey, path(),
                QCoreApplication::translate("Quelvo::XmlReader",
                                            "xml:space %1 is neither 'preserve' nor 'default': "
                                            "left out")
                        .arg(XmlDetail::quoted(a.value())));
        return true;
    }

    /// The text of the leaf element whose start was just read, up to its end: character data,
    /// CDATA sections and references joined, comments and processing instructions left out.
    /// @p cdataFrom and @p cdataTo, where given, are set to the first character that a CDATA
    /// section holds and to the end of the last one (the text's size and 0 when there is none).
    QString leafText(int *cdataFrom = nullptr, int *cdataTo = nullptr)
    {
        QString text;
        int from = -1;
        int to = -1;
        while (!stopped) {
            switch (reader.readNext()) {
            case QXmlStreamReader::Characters:
                if (reader.isCDATA()) {
                    if (from < 0)
                        from = int(text.size());
                    to = int(text.size() + reader.text().size());
                }
                if (text.isEmpty())
                    text = XmlDetail::exactCopy(reader.text());
                else
                    text += reader.text();
                break;
            case QXmlStreamReader::EndElement:
                if (cdataFrom) {
                    *cdataFrom = from < 0 ? int(text.size()) : from;
                    *cdataTo = to < 0 ? 0 : to;
                }
                return text;
            case QXmlStreamReader::StartElement:
                skipUnknown();
                break;
            case QXmlStreamReader::Invalid:
                fail();
                break;
            default:
                break;
            }
        }
        return text;
    }
};

} // namespace Quelvo::Record
