#include "gstz/Check.h"
#include "gstz/Figures.h"
#include "FieldMeanings_p.h"
#include "gstz/RootNames_p.h"

#include "record/Check.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <iterator>
#include <tuple>

namespace Quelvo::EXML::GSTZ::V2020 {

using Detail::rootName;
using Detail::versionKey;

namespace {

// ---- describeFields and the fill-in template: walks of the member table alone ---------------

template<class M>
void describeElement(const QString &path, const QString &element, const char *meaning,
                     QVector<FieldDescription> &out);

template<class R>
void describeMembers(const QString &path, const QString &element, QVector<FieldDescription> &out)
{
    constexpr auto &meanings = Detail::Meanings<R>::members;
    static_assert(std::size(meanings) == std::tuple_size_v<decltype(Record::fields<R>())>,
                  "every member of a record carries its meaning in its header");
    std::size_t index = 0;
    Record::forEachField<R>([&](const auto &f) {
        using F = Record::FieldOf<decltype(f)>;
        const Detail::Meaning &m = meanings[index++];
        // The table is the headers' members in their order; a name that differs is a fault of
        // the generator, shown as a missing meaning.
        const char *meaning = f.name() == QLatin1String(m.member) ? m.text : "";
        if constexpr (F::repeated) {
            constexpr int limit = F::Type::maxCount;
            FieldDescription list;
            list.path = path + QLatin1Char('.') + f.arrayKey();
            list.element = element + QLatin1Char('/') + f.name();
            list.type = QStringLiteral("list");
            list.maxItems = limit;
            list.meaning = QString::fromUtf8(meaning);
            out.append(list);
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
            if (Check::MinimumOf<M>::value > 0)
                d.type = QStringLiteral("positive whole number");
        } else {
            d.type = QStringLiteral("enumeration");
            const QMetaEnum me = M::Value::metaEnum();
            for (int i = 0; i < me.keyCount(); ++i) {
                if (me.value(i) == 0)
                    continue;
                d.names.append(QLatin1String(me.key(i)));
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
            if (it == json.end())
                return;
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
    if constexpr (Record::IsRecord<M>::value) {
        blankMembers<M>(json);
    } else if constexpr (Check::familyOf<M>() == Check::Family::Number) {
        if (json.contains(QStringLiteral("value")))
            json.insert(QStringLiteral("value"), QString());
    }
}

} // namespace

// ---- the rules of records beyond their leaves' facets, found by checkTreeMembers ------------

namespace {

QString zerlArrayKey()
{
    return QStringLiteral("Zerl_Array");
}
QString scaleKey()
{
    return QStringLiteral("Zerlegungsmassstab");
}
QString zeitraumKey()
{
    return QStringLiteral("Zeitraum");
}

// A list of scales: every figure names its scale, and a list names each scale once; ELSTER
// could not tell what a figure without its scale apportions, and would get one scale twice.
// What the list holds is the figures' analysis; only the findings are made here.
void checkScales(const ScaleList &list, Record::CheckContext &c)
{
    const auto atScale = [&](int item, Finding::Kind kind, const QString &message) {
        c.path.push(&zerlArrayKey, item + 1);
        c.path.push(&scaleKey);
        c.add(kind, message);
        c.path.pop();
        c.path.pop();
    };
    for (const ScaleItem &s : list.items) {
        if (s.withoutScale())
            atScale(s.item, Finding::Kind::Missing,
                    QCoreApplication::translate("Quelvo::Check",
                                                "no scale named for the figure %1: it is sent "
                                                "without saying what it apportions")
                            .arg(QString::number(s.figure)));
        else if (s.firstItem >= 0)
            atScale(s.item, Finding::Kind::Duplicate,
                    QCoreApplication::translate("Quelvo::Check",
                                                "the scale %1 again, named by Zerl_Array[%2] "
                                                "already: both are sent; name each scale once "
                                                "in a list")
                            .arg(s.code)
                            .arg(s.firstItem + 1));
    }
}

QString partsKey()
{
    return QStringLiteral("GewSt1D_BS_Array");
}
QString numberKey()
{
    return QStringLiteral("Gemeinde");
}
QString bsKey()
{
    return QStringLiteral("BS");
}
QString municipalityKey()
{
    return QStringLiteral("E4101103");
}

} // namespace

// Found by argument-dependent lookup: static, not in the unnamed namespace, which that lookup
// does not see.
static void checkRecordRules(const Zerl_MS_m1774989455_CType &r, Record::CheckContext &c)
{
    checkScales(scaleListOf(r), c);
}

static void checkRecordRules(const Abweichung_1183934400_CType &r, Record::CheckContext &c)
{
    checkScales(scaleListOf(r), c);
}

// One municipality is one part of the form: a part number or an official municipality key
// given by two parts is found at the second, naming the first. The findings of the parts form
// one row, bounded as any other row of one problem is.
static void checkRecordRules(const E21_CType &r, Record::CheckContext &c)
{
    const QVector<PartFigures> parts = repeatedParts(r);
    if (parts.isEmpty())
        return;
    c.path.push(&partsKey);
    const QString place = c.path.text();
    const auto add = [&](int part, QString (*name)(), const auto &message) {
        c.path.setIndex(part + 1);
        if (name == &municipalityKey)
            c.path.push(&bsKey);
        c.path.push(name);
        if (c.bound.full(Finding::Kind::Duplicate, place))
            c.bound.add(c.findings, place, Finding {QString(), Finding::Kind::Duplicate, QString()});
        else
            c.bound.add(c.findings, place,
                        Finding {c.path.text(), Finding::Kind::Duplicate, message()});
        c.path.pop();
        if (name == &municipalityKey)
            c.path.pop();
    };
    for (const PartFigures &p : parts) {
        if (p.sameNumberAs >= 0)
            add(p.part, &numberKey, [&] {
                return QCoreApplication::translate("Quelvo::Check",
                                                   "%1 is the number of part [%2] too: one "
                                                   "municipality is one part")
                        .arg(p.number)
                        .arg(p.sameNumberAs + 1);
            });
        if (p.sameKeyAs >= 0)
            add(p.part, &municipalityKey, [&] {
                return QCoreApplication::translate("Quelvo::Check",
                                                   "%1 is the official municipality key of part "
                                                   "[%2] too: one municipality is one part")
                        .arg(p.key)
                        .arg(p.sameKeyAs + 1);
            });
    }
    c.path.pop();
}

static void checkRecordRules(const Vorsatz_67939_CType &r, Record::CheckContext &c)
{
    // A period is a year of four digits: a shorter one ("20") is written padded ("0020").
    const auto &period = r.Zeitraum;
    if (!period.isEmptyXML() && period.getValue() >= 0 && period.getValue() < 1000) {
        c.path.push(&zeitraumKey);
        c.add(Finding::Kind::Range,
              QCoreApplication::translate("Quelvo::Check",
                                          "the period %1 is written as %2; a period is a year from "
                                          "1000 to 9999")
                      .arg(period.getValue())
                      .arg(period.toXMLString()));
        c.path.pop();
    }
}

Quelvo::Findings checkJSON(const QJsonObject &document)
{
    Quelvo::Findings findings;
    Record::CheckContext c {Record::CheckPath(QString()), findings};
    const QString root = rootName();
    // The keys of the document beside "E21" are not read.
    if (document.size() > (document.contains(root) ? 1 : 0)) {
        for (auto it = document.constBegin(); it != document.constEnd(); ++it) {
            if (it.key() == root)
                continue;
            const QString key = it.key();
            c.path.push(&key);
            c.add(Finding::Kind::UnknownKey,
                  QCoreApplication::translate(
                          "Quelvo::Check",
                          "unknown key %1 at the top level: ignored; allowed: E21%2")
                          .arg(Check::quoted(key),
                               Record::editDistance(key, root) <= 1 ? QCoreApplication::translate(
                                       "Quelvo::Check", " (did you mean \"E21\"?)")
                                                                    : QString()));
            c.path.pop();
        }
    }
    const auto it = document.constFind(root);
    c.path.push(&root);
    const QString nothingRead = QCoreApplication::translate("Quelvo::Check", ": nothing is read");
    if (it == document.constEnd()) {
        c.add(Finding::Kind::WrongRoot,
              QCoreApplication::translate("Quelvo::Check", "no \"E21\" object at the top level")
                      + nothingRead);
        return findings;
    }
    if (!it.value().isObject()) {
        c.add(Finding::Kind::WrongRoot,
              QCoreApplication::translate("Quelvo::Check", "\"E21\" holds %1, not an object")
                              .arg(Check::describe(it.value()))
                      + nothingRead);
        return findings;
    }
    const QJsonObject content = it.value().toObject();
    if (content.isEmpty()) {
        c.add(Finding::Kind::WrongRoot,
              QCoreApplication::translate("Quelvo::Check",
                                          "\"E21\" is empty: no \"Version\" and no content")
                      + nothingRead);
        return findings;
    }
    const auto version = content.constFind(versionKey());
    if (version == content.constEnd()) {
        c.add(Finding::Kind::WrongRoot,
              QCoreApplication::translate("Quelvo::Check",
                                          "\"E21\" has no \"Version\"; version %1 is read")
                              .arg(E21_CType::Version)
                      + nothingRead);
        return findings;
    }
    if (version.value().toInt(0) != int(E21_CType::Version)) {
        c.add(Finding::Kind::WrongRoot,
              QCoreApplication::translate("Quelvo::Check",
                                          "\"Version\" holds %1; only the number %2 is read")
                              .arg(Check::describe(version.value()))
                              .arg(E21_CType::Version)
                      + nothingRead);
        return findings;
    }
    Record::checkJSONMembers<E21_CType>(content, c, QStringList {versionKey()});
    return findings;
}

template<class Node>
Quelvo::Findings checkTree(const Node &node, const QString &at)
{
    Quelvo::Findings findings;
    const bool root = std::is_same_v<Node, E21_CType>;
    Record::CheckContext c {Record::CheckPath(root && at.isEmpty() ? rootName() : at), findings};
    Record::checkTreeElement(node, c);
    return findings;
}

#define QUELVO_GSTZ_CHECK_INSTANTIATE(T) \
    template QUELVO_GSTZ_EXPORT Quelvo::Findings checkTree<T>(const T &, const QString &);
QUELVO_GSTZ_CHECK_NODES(QUELVO_GSTZ_CHECK_INSTANTIATE)

QString kindName(Quelvo::Finding::Kind kind)
{
    switch (kind) {
    case Finding::Kind::UnknownKey:
        return QStringLiteral("UnknownKey");
    case Finding::Kind::WrongType:
        return QStringLiteral("WrongType");
    case Finding::Kind::BadNumber:
        return QStringLiteral("BadNumber");
    case Finding::Kind::BadEnumeration:
        return QStringLiteral("BadEnumeration");
    case Finding::Kind::BadDate:
        return QStringLiteral("BadDate");
    case Finding::Kind::OverLimit:
        return QStringLiteral("OverLimit");
    case Finding::Kind::WrongRoot:
        return QStringLiteral("WrongRoot");
    case Finding::Kind::Length:
        return QStringLiteral("Length");
    case Finding::Kind::Digits:
        return QStringLiteral("Digits");
    case Finding::Kind::Range:
        return QStringLiteral("Range");
    case Finding::Kind::InvalidCharacter:
        return QStringLiteral("InvalidCharacter");
    case Finding::Kind::NotWellFormed:
        return QStringLiteral("NotWellFormed");
    case Finding::Kind::DocumentType:
        return QStringLiteral("DocumentType");
    case Finding::Kind::TooDeep:
        return QStringLiteral("TooDeep");
    case Finding::Kind::WrongNamespace:
        return QStringLiteral("WrongNamespace");
    case Finding::Kind::WrongOrder:
        return QStringLiteral("WrongOrder");
    case Finding::Kind::Duplicate:
        return QStringLiteral("Duplicate");
    case Finding::Kind::UnexpectedText:
        return QStringLiteral("UnexpectedText");
    case Finding::Kind::TooManyAttributes:
        return QStringLiteral("TooManyAttributes");
    case Finding::Kind::Missing:
        return QStringLiteral("Missing");
    case Finding::Kind::Implausible:
        return QStringLiteral("Implausible");
    }
    return QStringLiteral("Unknown");
}

QVector<FieldDescription> describeFields()
{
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
    QJsonObject content = json.value(rootName()).toObject();
    blankMembers<E21_CType>(content);
    json.insert(rootName(), content);
    return json;
}

} // namespace Quelvo::EXML::GSTZ::V2020
