// The field catalogue and the fill-in template: walks of the member table alone.

#include "gstz/Fields.h"
#include "FieldMeanings_p.h"
#include "gstz/RootNames_p.h"
#include "gstz/v2020/E21_CType.h"

#include "record/Check.h"

#include <QJsonArray>
#include <QMetaEnum>

#include <iterator>
#include <tuple>

namespace Quelvo::EXML::GSTZ::V2020 {

using Detail::rootName;
using Detail::versionKey;

namespace {

// Declared ahead because describeMembers() and describeElement() call each other: a record leads
// to its members and a member to its own type, until a leaf type ends the descent.
template<class M>
void describeElement(const QString &path, const QString &element, const char *meaning,
                     QVector<FieldDescription> &out);

template<class R>
void describeMembers(const QString &path, const QString &element, QVector<FieldDescription> &out)
{
    // The meanings are matched to the fields by position, so both tables must list the members in
    // the same order.
    constexpr auto &meanings = Detail::Meanings<R>::members;
    // Equal counts keep the index below inside the table. A swapped order would still pass here
    // and is caught by the name comparison in the loop.
    static_assert(std::size(meanings) == std::tuple_size_v<decltype(Record::fields<R>())>,
                  "every member of a record carries its meaning in its header");
    std::size_t index = 0;
    Record::forEachField<R>([&](const auto &f) {
        using F = Record::FieldOf<decltype(f)>;
        // The index moves on once per field, before any branch, so that a field with a mismatched
        // name does not shift the meanings of those after it.
        const Detail::Meaning &m = meanings[index++];
        // The table is the headers' members in their order; a name that differs is a fault of
        // the generator, shown as a missing meaning.
        const char *meaning = f.name() == QLatin1String(m.member) ? m.text : "";
        // A repeated member gives an entry for the list and then one description of its item type.
        // With a limit of 5, "Zerl_Array" is followed by "Zerl_Array[1..5]" and the item's
        // members. Both carry the same XML path, since the array exists in the JSON form alone.
        if constexpr (F::repeated) {
            constexpr int limit = F::Type::maxCount;
            FieldDescription list;
            list.path = path + QLatin1Char('.') + f.arrayKey();
            list.element = element + QLatin1Char('/') + f.name();
            list.type = QStringLiteral("list");
            list.maxItems = limit;
            list.meaning = QString::fromUtf8(meaning);
            out.append(list);
            // The item entry takes the meaning of its type, because the list entry already carries
            // the member's.
            describeElement<typename F::Item>(list.path + QStringLiteral("[1..%1]").arg(limit),
                                              list.element,
                                              Detail::Meanings<typename F::Item>::itself, out);
        } else {
            describeElement<typename F::Type>(path + QLatin1Char('.') + f.name(),
                                              element + QLatin1Char('/') + f.name(), meaning, out);
        }
    });
}

template<class M>
void describeElement(const QString &path, const QString &element, const char *meaning,
                     QVector<FieldDescription> &out)
{
    FieldDescription d;
    d.path = path;
    d.element = element;
    d.meaning = QString::fromUtf8(meaning);
    // The record is appended before its members are walked, so a parent stands ahead of its
    // children in the catalogue.
    if constexpr (Record::IsRecord<M>::value) {
        d.type = QStringLiteral("record");
        out.append(d);
        describeMembers<M>(path, element, out);
    } else {
        using Facets = Check::Facets<M>;
        d.minLength = Facets::hasMinLength ? int(Facets::minLength) : -1;
        d.maxLength = Facets::hasMaxLength ? int(Facets::maxLength) : -1;
        d.maxDigits = Facets::hasMaxDigits ? int(Facets::maxDigits) : -1;
        constexpr Check::Family family = Check::familyOf<M>();
        if constexpr (family == Check::Family::Text) {
            d.type = QStringLiteral("text");
        } else if constexpr (family == Check::Family::Date) {
            d.type = QStringLiteral("date dd.MM.yyyy");
        } else if constexpr (family == Check::Family::IdNumber) {
            d.type = QStringLiteral("identification number (11 digits)");
        } else if constexpr (family == Check::Family::Number) {
            d.type = Facets::hasMaxLength ? QStringLiteral("code of digits")
                                          : QStringLiteral("whole number");
            // This test comes after the choice above, so a minimum over 0 replaces either text.
            if (Check::MinimumOf<M>::value > 0)
                d.type = QStringLiteral("positive whole number");
        } else {
            d.type = QStringLiteral("enumeration");
            const QMetaEnum me = M::Value::metaEnum();
            for (int i = 0; i < me.keyCount(); ++i) {
                // The enumerator with value 0 is left out of names and codes alike, which keeps
                // the two lists equally long and paired by position.
                if (me.value(i) == 0)
                    continue;
                d.names.append(QLatin1String(me.key(i)));
                // Types with a code table write a code that can differ from the enumerator's name;
                // for the others the name itself is the code.
                if constexpr (Check::Detail::HasCodes<M>::value)
                    d.codes.append(M::xmlCodes().value(me.value(i)));
                else
                    d.codes.append(QLatin1String(me.key(i)));
            }
        }
        out.append(d);
    }
}

// Sets "value" to "" in every whole-number leaf of the template object of R.
template<class M>
void blankNumbers(QJsonObject &json);

template<class R>
void blankMembers(QJsonObject &json)
{
    Record::forEachField<R>([&](const auto &f) {
        using F = Record::FieldOf<decltype(f)>;
        if constexpr (F::repeated) {
            auto it = json.find(f.arrayKey());
            // This return leaves the lambda for the current field; the walk goes on with the next
            // one.
            if (it == json.end())
                return;
            // toArray() and toObject() give copies, so a changed item has to be put back into the
            // array and the array back into the object, or the blanking is lost.
            QJsonArray array = it.value().toArray();
            for (int i = 0; i < array.size(); ++i) {
                QJsonObject item = array.at(i).toObject();
                blankNumbers<typename F::Item>(item);
                array.replace(i, item);
            }
            it.value() = array;
        } else {
            auto it = json.find(f.name());
            if (it == json.end())
                return;
            QJsonObject member = it.value().toObject();
            blankNumbers<typename F::Type>(member);
            it.value() = member;
        }
    });
}

template<class M>
void blankNumbers(QJsonObject &json)
{
    // Records go back to blankMembers(), which makes the pair recursive. Leaves outside the Number
    // family stay as writeJSON() wrote them.
    if constexpr (Record::IsRecord<M>::value) {
        blankMembers<M>(json);
    } else if constexpr (Check::familyOf<M>() == Check::Family::Number) {
        // The key is tested first because insert() would otherwise add a "value" the written form
        // does not have.
        if (json.contains(QStringLiteral("value")))
            json.insert(QStringLiteral("value"), QString());
    }
}

} // namespace

QVector<FieldDescription> describeFields()
{
    // The root and its version are entered by hand, since describeMembers() lists just what lies
    // below the path it is given.
    QVector<FieldDescription> out;
    FieldDescription root;
    root.path = root.element = rootName();
    root.type = QStringLiteral("record");
    root.meaning = QString::fromUtf8(Detail::Meanings<E21_CType>::itself);
    out.append(root);
    FieldDescription version;
    version.path = rootName() + QLatin1Char('.') + versionKey();
    version.element = rootName() + QStringLiteral("/@version");
    version.type = QStringLiteral("the JSON number %1").arg(E21_CType::Version);
    version.meaning = QStringLiteral("The schema version; a document of another one is not read.");
    out.append(version);
    describeMembers<E21_CType>(rootName(), rootName(), out);
    return out;
}

QJsonObject fillInTemplate()
{
    E21_CType empty;
    QJsonObject json;
    empty.writeJSON(json, true);
    // The members sit one level down, under the root name, so that inner object is taken out,
    // blanked and inserted again over the old one.
    QJsonObject content = json.value(rootName()).toObject();
    blankMembers<E21_CType>(content);
    json.insert(rootName(), content);
    return json;
}

} // namespace Quelvo::EXML::GSTZ::V2020
