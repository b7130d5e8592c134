#pragma once
// Reading one leaf of a declaration's XML (record/XmlReader.h) through the leaf's own setters:
// its text without a pretty-printer's indentation, a number, a value, an enumeration's code,
// each fault a finding at its place.

#include "common/NumberElement.h"
#include "common/ValueElement.h"
#include "core/Warnings.h"
#include "record/LeafChecks.h"
#include "record/XmlIn.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <type_traits>

namespace Quelvo::Record {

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

namespace XmlDetail {

/// A number leaf's @p text: a zero the XML holds is a printed one.
template<class L>
void readXMLNumber(L &leaf, const QString &text, XmlIn &in)
{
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
    NumberLeaf<L>::Traits::parse(text, &ok);
    if (ok)
        leaf.setDruckNull(true);
    else
        in.add(Finding::Kind::BadNumber, in.path(), Check::badNumberMessage<L>(text));
}

/// A value leaf's @p text: a date or an identification number that does not convert is said.
template<class L>
void readXMLValue(L &leaf, const QString &text, XmlIn &in)
{
    leaf.fromString(text);
    using V = typename L::Value;
    if constexpr (!std::is_same_v<V, QString>) {
        if (!leaf.isValueDefault())
            return;
        constexpr bool date = std::is_same_v<V, QDate>;
        in.add(date ? Finding::Kind::BadDate : Finding::Kind::BadNumber, in.path(),
               text.isEmpty() ? QCoreApplication::translate("Quelvo::XmlReader", "empty: no value")
                       : date ? Check::badDateMessage(text)
                              : Check::badIdNumberMessage(text));
    }
}

/// An enumeration leaf's code @p text, from its code table.
template<class L>
void readXMLCode(L &leaf, const QString &text, XmlIn &in)
{
    // The usual text is a code exactly as written: found without the lower-cased copies
    // fromXMLString() makes. No two codes of a table differ in case alone, so this is the
    // entry fromXMLString() would find first.
    const QMap<int, QString> &codes = L::xmlCodes();
    auto it = codes.constBegin();
    while (it != codes.constEnd() && it.value() != text)
        ++it;
    if (it != codes.constEnd()) {
        leaf.setValue(it.key());
        return;
    }
    leaf.fromXMLString(text);
    // The element carries the code: a name or a number in its place is read as the code it
    // stands for, and said.
    const QString code = leaf.isValueDefault() ? QString() : leaf.toXMLString();
    if (code.isEmpty() || code.compare(text, Qt::CaseInsensitive) == 0)
        return;
    QStringList all;
    for (auto c = codes.constBegin(); c != codes.constEnd(); ++c) {
        if (c.key() != 0)
            all.append(c.value());
    }
    in.add(Finding::Kind::BadEnumeration, in.path(),
           (all.size() == 1 ? QCoreApplication::translate(
                    "Quelvo::XmlReader", "%1 is not %2, the only code here: read as its code %3")
                            : QCoreApplication::translate("Quelvo::XmlReader",
                                                          "%1 is none of the codes %2: read as its "
                                                          "code %3"))
                   .arg(quoted(text), all.join(QStringLiteral(", ")), code));
}

/// An enumeration leaf's @p text: its code, or without a code table its enumerator name.
template<class L>
void readXMLEnum(L &leaf, const QString &text, XmlIn &in)
{
    if constexpr (HasXmlCodes<L>::value)
        readXMLCode(leaf, text, in);
    else
        leaf.setValue(text); // no code table: the XML text is the enumerator name
    if (leaf.isValueDefault())
        in.add(Finding::Kind::BadEnumeration, in.path(),
               text.isEmpty() ? QCoreApplication::translate("Quelvo::XmlReader",
                                                            "empty: no value of the list")
                              : QString(quoted(text)
                                        + QCoreApplication::translate(
                                                "Quelvo::XmlReader",
                                                " is no value of the list: left out")));
}

} // namespace XmlDetail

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
    if constexpr (XmlDetail::NumberLeaf<L>::value)
        XmlDetail::readXMLNumber(leaf, text, in);
    else if constexpr (XmlDetail::ValueLeaf<L>::value)
        XmlDetail::readXMLValue(leaf, text, in);
    else if constexpr (XmlDetail::EnumLeaf<L>::value)
        XmlDetail::readXMLEnum(leaf, text, in);
    else
        static_assert(XmlDetail::NumberLeaf<L>::value, "readXMLLeaf: a leaf kind it does not know");
}

} // namespace Quelvo::Record
