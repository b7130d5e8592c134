#pragma once
// Reading a declaration's XML back, driven by the member tables of its records: one reader for
// every record class that QUELVO_RECORD describes, for the sources of declaration libraries.
//
// The reader takes what the writer writes and what other programs write for the same schema:
// any indentation, comments, processing instructions, CDATA sections and character references,
// the declaration's namespace as default or with a prefix. What does not fit is reported as a
// Finding at its place and left out; the rest is read. A document that cannot be read at all
// (not well-formed, a document type declaration, nesting beyond maxXmlDepth, another root or
// version) is refused: the root is left unchanged and the one finding says why.

#include "common/DecimalText.h"
#include "common/NumberElement.h"
#include "common/ValueElement.h"
#include "core/Warnings.h"
#include "record/Finding.h"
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

template<class R>
void readXMLMembers(R &r, XmlIn &in);

/// While it lives, the warnings the library raises on this thread carry the path of the
/// element being read (for a collector; nothing changes in Qt's log).
class XmlWarningPlace : public WarningPlace
{
public:
    explicit XmlWarningPlace(const XmlIn &in) : m_in(in), m_previous(threadWarningPlace())
    {
        threadWarningPlace() = this;
    }
    ~XmlWarningPlace() override { threadWarningPlace() = m_previous; }
    XmlWarningPlace(const XmlWarningPlace &) = delete;
    XmlWarningPlace &operator=(const XmlWarningPlace &) = delete;
    QString path() const override { return m_in.path(); }

private:
    const XmlIn &m_in;
    const WarningPlace *m_previous;
};

namespace XmlDetail {

inline bool holdsLineFeed(const QString &text, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (text.at(i) == QLatin1Char('\n'))
            return true;
    }
    return false;
}

// The white space of indentation. A carriage return is never part of it: XML reads every one in
// the markup as a line feed, so one that reaches a text was written as "&#13;", as data.
inline bool isIndentation(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

} // namespace XmlDetail

/// A leaf's text without the indentation a pretty-printer puts around it: white space holding
/// a line feed at its start or its end, outside CDATA sections (@p cdataFrom to @p cdataTo, as
/// leafText() gives them). No writer of the declaration puts it inside a leaf: this library
/// writes such white space in a text as CDATA; the change is reported. xml:space="preserve"
/// keeps the text as it stands.
inline QString withoutIndentation(const QString &text, XmlIn &in, int cdataFrom, int cdataTo)
{
    if (in.preserve)
        return text;
    const int n = int(text.size());
    int begin = 0;
    while (begin < cdataFrom && XmlDetail::isIndentation(text.at(begin)))
        ++begin;
    int end = n;
    while (end > std::max(begin, cdataTo) && XmlDetail::isIndentation(text.at(end - 1)))
        --end;
    const bool lead = XmlDetail::holdsLineFeed(text, 0, begin);
    const bool trail = XmlDetail::holdsLineFeed(text, end, n);
    if (!lead && !trail)
        return text;
    const QString kept = text.mid(lead ? begin : 0, (trail ? end : n) - (lead ? begin : 0));
    // The text itself is not quoted: its line breaks would break a finding's line.
    in.add(Finding::Kind::UnexpectedText, in.path(),
           QCoreApplication::translate("Quelvo::XmlReader",
                                       "line breaks and indentation around the text, left out: "
                                       "read as %1 (xml:space=\"preserve\" keeps them)")
                   .arg(XmlDetail::quoted(kept)));
    return kept;
}

/// Reads the leaf whose start element was just read, through its own setters.
template<class L>
void readXMLLeaf(L &leaf, XmlIn &in)
{
    const bool preserve = in.preserve;
    const QString alias = in.attributes(true);
    if (!alias.isEmpty())
        leaf.setAlias(QVariant(alias));
    int cdataFrom = 0;
    int cdataTo = 0;
    QString text = in.leafText(&cdataFrom, &cdataTo);
    if constexpr (!XmlDetail::NumberLeaf<L>::value) {
        if (!in.stopped)
            text = withoutIndentation(text, in, cdataFrom, cdataTo);
    }
    in.preserve = preserve;
    if (in.stopped)
        return;
    if constexpr (XmlDetail::NumberLeaf<L>::value) {
        if (text.isEmpty()) {
            in.add(Finding::Kind::BadNumber, in.path(),
                   QCoreApplication::translate("Quelvo::XmlReader", "empty: no number"));
            return;
        }
        leaf.fromString(text);
        if (leaf.getValue() != 0)
            return;
        // Zero: either the text says so, and a zero the XML holds is a printed one, or it does
        // not convert (fromString has written its warning).
        bool ok = false;
        XmlDetail::NumberLeaf<L>::Traits::parse(text, &ok);
        if (ok)
            leaf.setDruckNull(true);
        else
            in.add(Finding::Kind::BadNumber, in.path(), Check::badNumberMessage<L>(text));
    } else if constexpr (XmlDetail::ValueLeaf<L>::value) {
        leaf.fromString(text);
        using V = typename L::Value;
        if constexpr (!std::is_same_v<V, QString>) {
            if (!leaf.isValueDefault())
                return;
            constexpr bool date = std::is_same_v<V, QDate>;
            in.add(date ? Finding::Kind::BadDate : Finding::Kind::BadNumber, in.path(),
                   text.isEmpty()
                           ? QCoreApplication::translate("Quelvo::XmlReader", "empty: no value")
                           : date ? Check::badDateMessage(text)
                                  : Check::badIdNumberMessage(text));
        }
    } else if constexpr (XmlDetail::EnumLeaf<L>::value) {
        if constexpr (XmlDetail::HasXmlCodes<L>::value) {
            // The usual text is a code exactly as written: found without the lower-cased copies
            // fromXMLString() makes. No two codes of a table differ in case alone, so this is
            // the entry fromXMLString() would find first.
            const QMap<int, QString> &codes = L::xmlCodes();
            auto it = codes.constBegin();
            while (it != codes.constEnd() && it.value() != text)
                ++it;
            if (it != codes.constEnd()) {
                leaf.setValue(it.key());
            } else {
                leaf.fromXMLString(text);
                // The element carries the code: a name or a number in its place is read as the
                // code it stands for, and said.
                const QString code = leaf.isValueDefault() ? QString() : leaf.toXMLString();
                if (!code.isEmpty() && code.compare(text, Qt::CaseInsensitive) != 0) {
                    QStringList all;
                    for (auto c = codes.constBegin(); c != codes.constEnd(); ++c) {
                        if (c.key() != 0)
                            all.append(c.value());
                    }
                    in.add(Finding::Kind::BadEnumeration, in.path(),
                           (all.size() == 1 ? QCoreApplication::translate(
                                    "Quelvo::XmlReader",
                                    "%1 is not %2, the only code here: read as its code %3")
                                            : QCoreApplication::translate(
                                                    "Quelvo::XmlReader",
                                                    "%1 is none of the codes %2: read as its "
                                                    "code %3"))
                                   .arg(XmlDetail::quoted(text), all.join(QStringLiteral(", ")),
                                        code));
                }
            }
        } else {
            leaf.setValue(text); // no code table: the XML text is the enumerator name
        }
        if (leaf.isValueDefault())
            in.add(Finding::Kind::BadEnumeration, in.path(),
                   text.isEmpty() ? QCoreApplication::translate("Quelvo::XmlReader",
                                                                "empty: no value of the list")
                                  : QString(XmlDetail::quoted(text)
                                            + QCoreApplication::translate(
                                                    "Quelvo::XmlReader",
                                                    " is no value of the list: left out")));
    } else {
        static_assert(XmlDetail::NumberLeaf<L>::value, "readXMLLeaf: a leaf kind it does not know");
    }
}

/// Reads the member element whose start was just read.
template<class M>
void readXMLElement(M &m, XmlIn &in)
{
    if constexpr (IsRecord<M>::value) {
        const bool preserve = in.preserve;
        in.attributes(false);
        readXMLMembers(m, in);
        in.preserve = preserve;
    } else {
        const XmlWarningPlace place(in);
        readXMLLeaf(m, in);
    }
}

namespace XmlDetail {

/// What the reading of one record's children has seen so far, by member position.
template<int count>
struct MembersRead
{
    quint64 seen = 0;
    int last = -1; ///< the latest member in schema order read so far
    QString (*lastName)() = nullptr; ///< its name
    int occurrences[count] = {};
    /// Per list, as the JSON check reports it: the finding at the first item dropped, its
    /// message written once the number of items is known; -1 while none is dropped.
    int overLimit[count];

    MembersRead() { std::fill(overLimit, overLimit + count, -1); }
};

/// Reads the element just started into member @p f (at @p index) of @p r: an item of a list,
/// up to its limit, or the member itself unless an element of it was read already. An element
/// before one that follows it in schema order is reported, and read.
template<class R, class F, int count>
void readXMLMember(R &r, const F &f, int index, MembersRead<count> &read, XmlIn &in)
{
    using Field = FieldOf<F>;
    const XmlText name = in.reader.name();
    const quint64 bit = quint64(1) << index;
    const int position = Field::repeated ? ++read.occurrences[index] : 0;
    if (index < read.last) {
        in.frames.append({Field::repeated ? f.arrayKey : f.name, position});
        in.add(Finding::Kind::WrongOrder, in.path(),
               QCoreApplication::translate("Quelvo::XmlReader",
                                           "element '%1' after '%2': read, written in schema order")
                       .arg(name.toString(), read.lastName()));
        in.frames.removeLast();
    }
    if constexpr (Field::repeated) {
        auto &list = r.*f.ptr;
        in.frames.append({f.arrayKey, position});
        if (list.count() < list.maxCount) {
            // Read in place: the item is not copied once more.
            list.append(typename Field::Item());
            readXMLElement(list[list.count() - 1], in);
        } else {
            if (read.overLimit[index] < 0) {
                read.overLimit[index] = in.findings.size();
                in.add(Finding::Kind::OverLimit, in.path(), QString());
            }
            in.skipElement();
            // The list's own limit warning, as for any item it refuses.
            const XmlWarningPlace place(in);
            list.append(typename Field::Item());
        }
        in.frames.removeLast();
    } else if (read.seen & bit) {
        in.add(Finding::Kind::Duplicate, in.childPath(name),
               QCoreApplication::translate("Quelvo::XmlReader",
                                           "a second element '%1': dropped, the first is kept")
                       .arg(name));
        in.skipElement();
    } else {
        in.frames.append({f.name, 0});
        readXMLElement(r.*f.ptr, in);
        in.frames.removeLast();
    }
    read.seen |= bit;
    if (index > read.last) {
        read.last = index;
        read.lastName = f.name;
    }
}

/// Finds the member of @p r that the element just started belongs to and reads it; false when
/// no member has its name. Elements come in schema order: the members from the one read last
/// are looked at first, then those before it.
template<class R, int count>
bool readXMLChild(R &r, MembersRead<count> &read, XmlIn &in)
{
    const XmlText name = in.reader.name();
    const int from = read.last < 0 ? 0 : read.last;
    const auto lookIn = [&](bool ahead) {
        int index = 0;
        return !allFields<R>([&](const auto &f) {
            const bool candidate = (index >= from) == ahead && name == f.name();
            if (candidate)
                readXMLMember(r, f, index, read, in);
            ++index;
            return !candidate;
        });
    };
    return lookIn(true) || (from > 0 && lookIn(false));
}

/// Writes the message of each list's over-limit finding, now that its number of items is known.
template<class R, int count>
void finishOverLimits(R &r, const MembersRead<count> &read, XmlIn &in)
{
    int index = 0;
    forEachField<R>([&](const auto &f) {
        if constexpr (FieldOf<decltype(f)>::repeated) {
            if (read.overLimit[index] >= 0) {
                in.findings[read.overLimit[index]].message =
                        Leaf::overLimitMessage(read.occurrences[index], (r.*f.ptr).maxCount);
            }
        }
        ++index;
    });
}

} // namespace XmlDetail

/// Reads the children of @p r's element, whose start was just read, up to its end element.
/// Each child goes to its member; members may come in any order (reported when it is not the
/// schema's), a list's items append up to its limit, and a member that occurs once keeps the
/// first of several elements.
template<class R>
void readXMLMembers(R &r, XmlIn &in)
{
    constexpr int count = XmlDetail::fieldCount<R>();
    static_assert(count <= 64, "readXMLMembers: at most 64 members");
    XmlDetail::MembersRead<count> read;
    while (!in.stopped) {
        switch (in.reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (in.reader.namespaceUri() != in.namespaceUri
                || !XmlDetail::readXMLChild(r, read, in))
                in.skipUnknown();
            break;
        case QXmlStreamReader::EndElement:
            XmlDetail::finishOverLimits(r, read, in);
            return;
        case QXmlStreamReader::Characters:
            if (!in.reader.text().trimmed().isEmpty()) {
                in.add(Finding::Kind::UnexpectedText, in.path(),
                       XmlDetail::quoted(in.reader.text().toString())
                               + QCoreApplication::translate(
                                       "Quelvo::XmlReader",
                                       ": text where only elements may stand, left out"));
            }
            break;
        case QXmlStreamReader::Invalid:
            in.fail();
            break;
        default: // comments, processing instructions
            break;
        }
    }
}

/// Reads one document with the root element @p rootInfo into @p root, which it replaces when
/// the document is read; refused, @p root stays unchanged and the one finding says why.
/// Reads up to the end of the document, so that anything after the root element is checked
/// to be well-formed too.
/// @p column, where given, counts Qt's columns in characters.
template<class R>
Findings readXMLDocument(QXmlStreamReader &reader, R &root, const XmlRoot &rootInfo,
                         const XmlColumn &column = {})
{
    static_assert(IsRecord<R>::value, "readXMLDocument: the root is described by QUELVO_RECORD");
    R read;
    XmlIn in(reader, rootInfo.namespaceUri, column);
    const auto rootPath = [&] {
        return rootInfo.name();
    };
    bool rootSeen = false;
    while (!in.stopped && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // Qt expands entities a document declares (bounded only by a total), and a
            // declaration has no need of any: refused before anything is expanded.
            in.refuse(Finding::Kind::DocumentType, rootPath(),
                      QCoreApplication::translate("Quelvo::XmlReader",
                                                  "a document type declaration: not read"));
            break;
        case QXmlStreamReader::StartElement: {
            if (reader.name() != rootInfo.name() || reader.namespaceUri() != in.namespaceUri) {
                in.refuse(Finding::Kind::WrongRoot, rootPath(),
                          QCoreApplication::translate(
                                  "Quelvo::XmlReader",
                                  "the root element is %1 in namespace %2, not '%3' "
                                  "in '%4': not read")
                                  .arg(XmlDetail::quoted(reader.name()),
                                       XmlDetail::quoted(reader.namespaceUri()), rootInfo.name(),
                                       in.namespaceUri));
                break;
            }
            const QXmlStreamAttributes attributes = reader.attributes();
            QString version;
            bool hasVersion = false;
            for (const QXmlStreamAttribute &a : attributes) {
                if (a.namespaceUri().isEmpty() && a.name() == QLatin1String("version")) {
                    version = a.value().toString();
                    hasVersion = true;
                } else if (in.space(a)) {
                    continue;
                } else if (a.namespaceUri()
                           != QLatin1String("http://www.w3.org/2001/XMLSchema-instance")) {
                    // Schema location hints carry nothing; any other attribute is reported.
                    in.add(Finding::Kind::UnknownKey, rootPath(),
                           QCoreApplication::translate("Quelvo::XmlReader",
                                                       "no attribute %1 here: left out")
                                   .arg(XmlDetail::quoted(a.qualifiedName())));
                }
            }
            if (version != rootInfo.version) {
                in.refuse(Finding::Kind::WrongRoot, rootPath(),
                          hasVersion ? QCoreApplication::translate("Quelvo::XmlReader",
                                                                   "version %1, not %2: not read")
                                               .arg(XmlDetail::quoted(version), rootInfo.version)
                                     : QCoreApplication::translate(
                                               "Quelvo::XmlReader",
                                               "no version attribute (the version is %1): "
                                               "not read")
                                               .arg(rootInfo.version));
                break;
            }
            in.frames.append({rootInfo.name, 0});
            readXMLMembers(read, in);
            rootSeen = !in.stopped;
            break;
        }
        case QXmlStreamReader::Invalid:
            in.stopped = true;
            break;
        default:
            break;
        }
    }
    if (in.refused)
        return in.findings;
    if (reader.hasError() || !rootSeen) {
        // Qt's message may quote the document (an undeclared entity's name): cut as well.
        QString why = reader.hasError()
                ? reader.errorString()
                : QCoreApplication::translate("Quelvo::XmlReader", "no root element");
        if (why.size() > 200)
            why = why.left(200) + QStringLiteral("...");
        const QString where = in.failedAt.isEmpty() ? rootPath() : in.failedAt;
        return {Finding {
                where, Finding::Kind::NotWellFormed,
                QCoreApplication::translate("Quelvo::XmlReader", "not read: line %1, column %2: %3")
                        .arg(reader.lineNumber())
                        .arg(in.columnNumber())
                        .arg(why)}};
    }
    root = read;
    return in.findings;
}

} // namespace Quelvo::Record
