#include "Diff.h"
#include "Diff_p.h"

#include "gstz/XmlReader.h"
#include "record/LeafFamily.h"
#include "record/RecordEngine.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QXmlStreamWriter>

#include <type_traits>
#include <vector>

using namespace Quelvo::GSTZ::Tool::Schema;

namespace Quelvo::GSTZ::Tool {

using namespace Detail;

namespace {

/// @p d as its XML reads back: what the XML cannot carry is gone, as for a declaration sent.
Declaration asSent(const Declaration &d)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    d.writeXML(writer);
    writer.writeEndDocument();
    Declaration read;
    readXML(xml, read);
    return read;
}

template<class L>
QString xmlText(const L &leaf)
{
    return leaf.isEmptyXML() ? QString() : leaf.toXMLString();
}

// A municipality part by its official key, then by its running number, which a clerk renumbers
// when a part goes.
Keys keysOf(const MunicipalityPart &part)
{
    return {xmlText(part.BS.E4101103), xmlText(part.Gemeinde)};
}
Keys keysOf(const PartScale &scale)
{
    return {xmlText(scale.Zerlegungsmassstab), QString()};
}
Keys keysOf(const ScaleTotal &scale)
{
    return {xmlText(scale.Zerlegungsmassstab), QString()};
}
template<class T>
Keys keysOf(const T &)
{
    return {};
}

// The second key by its element's name, as the member table gives it.
KeyNames keyNames(const MunicipalityPart *)
{
    return {QCoreApplication::translate("gstz diff", "municipality key"),
            Quelvo::Record::memberName(&MunicipalityPart::Gemeinde)};
}
template<class T>
KeyNames keyNames(const T *)
{
    if constexpr (std::is_same_v<T, PartScale> || std::is_same_v<T, ScaleTotal>)
        return {Quelvo::Record::memberName(&T::Zerlegungsmassstab), QString()};
    else
        return {};
}

// A municipality key names the municipality, so two parts are one only by the same key; a
// scale's index may be corrected, so scales fall back on their position.
template<class T>
constexpr Pairs pairsOf()
{
    if constexpr (std::is_same_v<T, MunicipalityPart>)
        return Pairs::BySameKey;
    else if constexpr (std::is_same_v<T, PartScale> || std::is_same_v<T, ScaleTotal>)
        return Pairs::ByKeyThenPosition;
    else
        return Pairs::ByPosition;
}

// What a person knows an item by, after its position: a municipality part by its key and town.
QString nameOf(const MunicipalityPart &part)
{
    QStringList words;
    for (const QString &word : {xmlText(part.BS.E4101103), xmlText(part.BS.E4101002)}) {
        if (!word.isEmpty())
            words << escaped(word);
    }
    if (words.isEmpty())
        return QString();
    return QStringLiteral(" (") + words.join(QLatin1Char(' ')) + QLatin1Char(')');
}
template<class T>
QString nameOf(const T &)
{
    return QString();
}

/// A leaf's value as the form shows it: its XML text (a postal code with its leading zero, a
/// figure exact), an enumeration by its name; null when it writes nothing.
template<class L>
QJsonValue valueOf(const L &leaf)
{
    if (leaf.isEmptyXML())
        return QJsonValue();
    if constexpr (Quelvo::Leaf::familyOf<L>() == Quelvo::Leaf::Family::Enumeration)
        return leaf.toString(); // its name, as its JSON form writes it
    else
        return leaf.toXMLString();
}

// Null both for a leaf without an alias and for one that writes nothing, so an alias on an empty
// leaf is no difference.
template<class L>
QJsonValue aliasOf(const L &leaf)
{
    const QString alias = leaf.getAlias().isValid() ? leaf.getAlias().toString() : QString();
    return leaf.isEmptyXML() || alias.isEmpty() ? QJsonValue() : QJsonValue(alias);
}

/// A record added or removed as its JSON form, each leaf's value as the form shows it: what it
/// writes to XML, by the JSON keys.
template<class R>
QJsonObject jsonOf(const R &record)
{
    QJsonObject json;
    Quelvo::Record::forEachField<R>([&](const auto &f) {
        using F = Quelvo::Record::FieldOf<decltype(f)>;
        const auto &member = record.*f.ptr;
        // The field's kind is known at compile time, so each branch is compiled only for the
        // members it fits; lists and records call jsonOf() again for what they hold.
        if constexpr (F::repeated) {
            QJsonArray items;
            for (const auto &item : member.items()) {
                if (!item.isEmptyXML())
                    items.append(jsonOf(item));
            }
            if (!items.isEmpty())
                json.insert(f.arrayKey(), items);
        } else if constexpr (Quelvo::Record::IsRecord<typename F::Type>::value) {
            if (!member.isEmptyXML())
                json.insert(f.name(), jsonOf(member));
        } else if (!member.isEmptyXML()) {
            QJsonObject leaf {{QStringLiteral("value"), valueOf(member)}};
            const QJsonValue alias = aliasOf(member);
            if (!alias.isNull())
                leaf.insert(QStringLiteral("alias"), alias);
            json.insert(f.name(), leaf);
        }
    });
    return json;
}

/// Where a change is: its path as it counts, and the municipality part it lies in or is, which
/// a person knows by its key and town, with that name. No other item has a name.
struct Where
{
    Quelvo::Path path;
    Quelvo::Path named;
    QString name;
    Where child(const QString &step) const { return {path.child(step), named, name}; }
};

class Differ
{
public:
    explicit Differ(QStringList *notes) : m_notes(notes) { }

    QVector<Change> changes;

    template<class R>
    void record(const R &x, const R &y, const Where &where)
    {
        Quelvo::Record::forEachField<R>([&](const auto &f) {
            using F = Quelvo::Record::FieldOf<decltype(f)>;
            if constexpr (F::repeated)
                list((x.*f.ptr).items(), (y.*f.ptr).items(), where.child(f.arrayKey()));
            else
                member(x.*f.ptr, y.*f.ptr, where.child(f.name()));
        });
    }

private:
    void add(const Where &where, const QJsonValue &before, const QJsonValue &after,
             bool wholePart = false)
    {
        Change c;
        c.path = where.path;
        c.before = before;
        c.after = after;
        c.named = where.named;
        c.name = where.name;
        c.wholePart = wholePart;
        changes.append(c);
    }

    template<class M>
    void member(const M &x, const M &y, const Where &where)
    {
        if constexpr (Quelvo::Record::IsRecord<M>::value) {
            const bool noX = x.isEmptyXML();
            const bool noY = y.isEmptyXML();
            if (noX && noY)
                return;
            if (noX || noY)
                add(where, noX ? QJsonValue() : QJsonValue(jsonOf(x)),
                    noY ? QJsonValue() : QJsonValue(jsonOf(y)));
            else
                record(x, y, where);
        } else {
            // Compared and shown as written to XML, an enumeration by its name.
            if (x.isEmptyXML() != y.isEmptyXML() || x.toXMLString() != y.toXMLString())
                add(where, valueOf(x), valueOf(y));
            const QJsonValue ax = aliasOf(x);
            const QJsonValue ay = aliasOf(y);
            if (ax != ay)
                add(where.child(QStringLiteral("alias")), ax, ay); // the leaf's JSON key
        }
    }

    template<class T>
    void list(const QVector<T> &x, const QVector<T> &y, const Where &where)
    {
        const int nx = int(x.size());
        const int ny = int(y.size());
        constexpr bool part = std::is_same_v<T, MunicipalityPart>;
        const auto at = [&](int i, const T &item) -> Where {
            const Quelvo::Path here = where.path.item(i + 1);
            // A part is the item its lines name, with or without a key and a town.
            if constexpr (part)
                return {here, here, nameOf(item)};
            else
                return {here, where.named, where.name};
        };

        std::vector<Keys> kx(static_cast<size_t>(nx)), ky(static_cast<size_t>(ny));
        for (int i = 0; i < nx; ++i)
            kx[size_t(i)] = keysOf(x.at(i));
        for (int j = 0; j < ny; ++j)
            ky[size_t(j)] = keysOf(y.at(j));
        const Pairing paired =
                pairItems(kx, ky, keyNames(static_cast<const T *>(nullptr)), pairsOf<T>());
        for (const PairNote &note : paired.notes) {
            if (!m_notes)
                break;
            const int i = note.item;
            const int j = paired.pair.at(size_t(i));
            const Where a = at(i, x.at(i));
            // B's item by its position in B, "[N] (KEY TOWN)".
            const QString b = textBelow(where.path, where.path.item(j + 1)) + nameOf(y.at(j));
            m_notes->append(QCoreApplication::translate("gstz diff", note.how)
                                    .arg(placeText(a.path, a.named, a.name), b, note.why));
        }

        for (int i = 0; i < nx; ++i) {
            const Where here = at(i, x.at(i));
            const int j = paired.pair.at(size_t(i));
            if (j < 0) {
                add(here, jsonOf(x.at(i)), QJsonValue(), part);
                continue;
            }
            if (paired.moved.at(size_t(i)))
                add(here, i + 1, j + 1);
            if (x.at(i) == y.at(j))
                continue;
            const int first = int(changes.size());
            record(x.at(i), y.at(j), here);
            if constexpr (part) {
                // Its number, the part's first member, so that a run renumbered is one line.
                const Quelvo::Path number =
                        (Quelvo::Record::At<T>::fromPath(here.path) / &T::Gemeinde).path();
                if (first < changes.size() && changes.at(first).path == number)
                    changes[first].part = i;
            }
        }
        for (int j = 0; j < ny; ++j) {
            if (!paired.taken.at(size_t(j)))
                add(at(j, y.at(j)), QJsonValue(), jsonOf(y.at(j)), part);
        }
    }

    QStringList *m_notes;
};

} // namespace

QVector<Change> diffOf(const Declaration &a, const Declaration &b, QStringList *notes)
{
    Differ differ(notes);
    const Declaration x = asSent(a);
    const Declaration y = asSent(b);
    if (x != y)
        differ.record(x, y, {declarationAt().path(), {}, {}});
    return differ.changes;
}

} // namespace Quelvo::GSTZ::Tool
