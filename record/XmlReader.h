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
//
// The state of a read is in record/XmlIn.h, the reading of one leaf in record/XmlLeafReader.h.

#include "common/Finding.h"
#include "record/RecordEngine.h"
#include "record/XmlIn.h"
#include "record/XmlLeafReader.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <tuple>
#include <type_traits>

namespace Quelvo::Record {

template<class R>
void readXMLMembers(R &r, XmlIn &in);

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

namespace XmlDetail {

/// Checks the root element whose start was just read: its name, namespace and version (else
/// the document is refused), and its attributes.
inline bool readXMLRoot(XmlIn &in, const XmlRoot &rootInfo)
{
    QXmlStreamReader &reader = in.reader;
    if (reader.name() != rootInfo.name() || reader.namespaceUri() != in.namespaceUri) {
        in.refuse(Finding::Kind::WrongRoot, rootInfo.name(),
                  QCoreApplication::translate("Quelvo::XmlReader",
                                              "the root element is %1 in namespace %2, not '%3' "
                                              "in '%4': not read")
                          .arg(quoted(reader.name()), quoted(reader.namespaceUri()),
                               rootInfo.name(), in.namespaceUri));
        return false;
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
        } else if (a.namespaceUri() != QLatin1String("http://www.w3.org/2001/XMLSchema-instance")) {
            // Schema location hints carry nothing; any other attribute is reported.
            in.add(Finding::Kind::UnknownKey, rootInfo.name(),
                   QCoreApplication::translate("Quelvo::XmlReader",
                                               "no attribute %1 here: left out")
                           .arg(quoted(a.qualifiedName())));
        }
    }
    if (version == rootInfo.version)
        return true;
    in.refuse(Finding::Kind::WrongRoot, rootInfo.name(),
              hasVersion ? QCoreApplication::translate("Quelvo::XmlReader",
                                                       "version %1, not %2: not read")
                                   .arg(quoted(version), rootInfo.version)
                         : QCoreApplication::translate("Quelvo::XmlReader",
                                                       "no version attribute (the version is %1): "
                                                       "not read")
                                   .arg(rootInfo.version));
    return false;
}

/// The one finding of a document the reader could not read, at @p rootPath unless the read
/// failed inside it.
inline Findings notReadFinding(const XmlIn &in, const QString &rootPath)
{
    const QXmlStreamReader &reader = in.reader;
    // Qt's message may quote the document (an undeclared entity's name): cut as well.
    QString why = reader.hasError()
            ? reader.errorString()
            : QCoreApplication::translate("Quelvo::XmlReader", "no root element");
    if (why.size() > 200)
        why = why.left(200) + QStringLiteral("...");
    const QString where = in.failedAt.isEmpty() ? rootPath : in.failedAt;
    return {Finding {
            where, Finding::Kind::NotWellFormed,
            QCoreApplication::translate("Quelvo::XmlReader", "not read: line %1, column %2: %3")
                    .arg(reader.lineNumber())
                    .arg(in.columnNumber())
                    .arg(why)}};
}

} // namespace XmlDetail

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
    bool rootSeen = false;
    while (!in.stopped && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // Qt expands entities a document declares (bounded only by a total), and a
            // declaration has no need of any: refused before anything is expanded.
            in.refuse(Finding::Kind::DocumentType, rootInfo.name(),
                      QCoreApplication::translate("Quelvo::XmlReader",
                                                  "a document type declaration: not read"));
            break;
        case QXmlStreamReader::StartElement:
            if (!XmlDetail::readXMLRoot(in, rootInfo))
                break;
            in.frames.append({rootInfo.name, 0});
            readXMLMembers(read, in);
            rootSeen = !in.stopped;
            break;
        case QXmlStreamReader::Invalid:
            in.stopped = true;
            break;
        default:
            break;
        }
    }
    if (in.refused)
        return in.findings;
    if (reader.hasError() || !rootSeen)
        return XmlDetail::notReadFinding(in, rootInfo.name());
    root = read;
    return in.findings;
}

} // namespace Quelvo::Record
