/*
 * Finds what a JSON document or a filled tree would lose or break, and reports it as findings
 * without changing either. checkJSON() works on the document: stray top-level keys first, then the
 * root and its version, where a failure ends the check, and last the members. checkTree() hands a
 * node to the shared tree walk, for which the checkRecordRules() overloads add rules that span
 * several members. The rules write through one CheckContext whose path gives each finding its
 * place, so a rule must pop whatever it pushes before it returns.
 */
#include "gstz/Check.h"
#include "gstz/Figures.h"
#include "gstz/RootNames_p.h"

#include "record/Check.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <iterator>
#include <tuple>

namespace Quelvo::EXML::GSTZ::V2020 {

using Detail::rootName;
using Detail::versionKey;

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
    // Items count from 0 but paths from 1, so item 0 is reported at Zerl_Array[1]. The two pops
    // match the two pushes and leave the path at the record.
    const auto atScale = [&](int item, Finding::Kind kind, const QString &message) {
        c.path.push(&zerlArrayKey, item + 1);
        c.path.push(&scaleKey);
        c.add(kind, message);
        c.path.pop();
        c.path.pop();
    };
    // An item without a scale is reported only as missing, never as a duplicate. For the others
    // firstItem is the earlier item with the same code, and 0 is a valid one: if items 0 and 2
    // share a code, the finding stands at Zerl_Array[3] and names Zerl_Array[1].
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
    // Taken before an index is set, so the duplicates of all parts count towards one row instead
    // of one row per part.
    const QString place = c.path.text();
    // The message comes as a callable, so its text is built only while the row still has room;
    // once it is full, an empty finding is passed just to be counted.
    const auto add = [&](int part, QString (*name)(), const auto &message) {
        c.path.setIndex(part + 1);
        // The municipality key lies one level deeper, inside BS, so it needs one more push here
        // and one more pop below.
        if (name == &municipalityKey)
            c.path.push(&bsKey);
        c.path.push(name);
        if (c.bound.full(Finding::Kind::Duplicate, place))
            c.bound.add(c.findings, place,
                        Finding {QString(), Finding::Kind::Duplicate, QString()});
        else
            c.bound.add(c.findings, place,
                        Finding {c.path.text(), Finding::Kind::Duplicate, message()});
        c.path.pop();
        if (name == &municipalityKey)
            c.path.pop();
    };
    // The number and the key are judged separately, so one part can give two findings. If part 4
    // (from 0) repeats the number of part 1, the finding stands at GewSt1D_BS_Array[5] and names
    // part [2].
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

// A part that names neither its number nor its municipality's key apportions to no one: a
// total row read from a spreadsheet is such a part.
static void checkRecordRules(const GewSt1D_BS_67939_CType &r, Record::CheckContext &c)
{
    // Either of the two is enough to name the municipality. A part that is empty altogether gives
    // no finding; only one that holds something else does.
    if (r.Gemeinde.isEmptyXML() && r.BS.E4101103.isEmptyXML() && !r.isEmptyXML())
        c.add(Finding::Kind::Missing,
              QCoreApplication::translate("Quelvo::Check",
                                          "the part names no municipality: neither its number "
                                          "(Gemeinde) nor its official municipality key "
                                          "(E4101103) is given"));
}

static void checkRecordRules(const Vorsatz_67939_CType &r, Record::CheckContext &c)
{
    // A period is a year of four digits: a shorter one ("20") is written padded ("0020").
    const auto &period = r.Zeitraum;
    // Values from 0 to 999 are found and 1000 is the first that passes; an empty or negative
    // period gives no finding here.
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

// The keys of the document beside "E21", which are not read.
static void checkTopLevelKeys(const QJsonObject &document, const QString &root,
                              Record::CheckContext &c)
{
    // The root accounts for one key if it is there, so the loop runs only when some other key
    // exists.
    if (document.size() > (document.contains(root) ? 1 : 0)) {
        for (auto it = document.constBegin(); it != document.constEnd(); ++it) {
            if (it.key() == root)
                continue;
            // The path is given the address of this copy, which therefore has to live until the
            // pop.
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
}

Quelvo::Findings checkJSON(const QJsonObject &document)
{
    Quelvo::Findings findings;
    Record::CheckContext c {Record::CheckPath(QString()), findings};
    const QString root = rootName();
    // Runs before the root is looked at, so stray keys are reported even when the root turns out
    // to be missing, which helps to spot a misspelled one.
    checkTopLevelKeys(document, root, c);
    const auto it = document.constFind(root);
    // Stays pushed until the end, so every finding from here on lies at or below the root.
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
    // Tested ahead of the version, since an empty object would otherwise be reported as merely
    // lacking one.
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
    // toInt() gives the default 0 for anything but a whole number, so the text "2020" is refused
    // just as another version is.
    if (version.value().toInt(0) != int(E21_CType::Version)) {
        c.add(Finding::Kind::WrongRoot,
              QCoreApplication::translate("Quelvo::Check",
                                          "\"Version\" holds %1; only the number %2 is read")
                              .arg(Check::describe(version.value()))
                              .arg(E21_CType::Version)
                      + nothingRead);
        return findings;
    }
    // The version is handed over as an additional known key, because it is no member of the record
    // and would otherwise count as unknown.
    Record::checkJSONMembers<E21_CType>(content, c, QStringList {versionKey()});
    return findings;
}

template<class Node>
Quelvo::Findings checkTree(const Node &node, const QString &at)
{
    Quelvo::Findings findings;
    const bool root = std::is_same_v<Node, E21_CType>;
    // Only the root with no path given starts at its own name; a path passed by the caller is used
    // as it stands, for the root too.
    Record::CheckContext c {Record::CheckPath(root && at.isEmpty() ? rootName() : at), findings};
    Record::checkTreeElement(node, c);
    return findings;
}

#define QUELVO_GSTZ_CHECK_INSTANTIATE(T) \
    template QUELVO_GSTZ_EXPORT Quelvo::Findings checkTree<T>(const T &, const QString &);
// The template's body is visible only in this source, so callers link against the instances made
// here. A class left out of the list in the header would compile in a caller but fail to link.
QUELVO_GSTZ_CHECK_NODES(QUELVO_GSTZ_CHECK_INSTANTIATE)

QString kindName(Quelvo::Finding::Kind kind)
{
    // valueToKey() returns null for a value that no enumerator has, which the next line turns into
    // "Unknown".
    const char *name = QMetaEnum::fromType<Finding::Kind>().valueToKey(int(kind));
    return name ? QLatin1String(name) : QStringLiteral("Unknown");
}

} // namespace Quelvo::EXML::GSTZ::V2020
