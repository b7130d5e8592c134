#pragma once
// The checks of a declaration, walked over the member table of every record as the twelve
// operations walk it: a record gets them without code of its own. checkJSONMembers() walks a
// JSON object as readJSON reads it, checkTreeMembers() a tree as writeXML writes it; the leaves
// are checked by their family's checks (record/LeafChecks.h). For the sources of declaration
// libraries, as RecordEngine.h.

#include "common/Finding.h"
#include "common/Path.h"
#include "record/FindingBound.h"
#include "record/LeafChecks.h"
#include "record/RecordEngine.h"

#include <QCoreApplication>

#include <QJsonArray>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <type_traits>

namespace Quelvo::Record {

/// Where a walk is, as the names of the members it went through; the text of the path is built
/// only for a finding.
class CheckPath
{
public:
    /// A path below @p prefix ("E21", or empty: from the node walked).
    explicit CheckPath(const QString &prefix) : m_prefix(prefix) { }

    /// Goes into the member named by @p name; @p index counts a list's items from 1 (0: none).
    void push(QString (*name)(), int index = 0) { m_segments.append({name, nullptr, index}); }
    /// Goes into the key @p key, which stays alive until pop().
    void push(const QString *key) { m_segments.append({nullptr, key, 0}); }
    void setIndex(int index) { m_segments.last().index = index; }
    void pop() { m_segments.removeLast(); }

    /// "E21.GewSt1D_BS_Array[1].BS". A key found in a document that is empty or holds a
    /// character of the path form itself stands quoted in brackets: E21["a.b"], [""].
    QString text() const { return text(m_segments.size()); }
    /// The path of the record or object that holds the current place.
    QString parentText() const { return text(std::max(0, int(m_segments.size()) - 1)); }

private:
    /// The prefix and the first @p segments segments, the segments written as Path writes a
    /// place (the prefix is the caller's text, kept as it is).
    QString text(int segments) const
    {
        Path p;
        for (int i = 0; i < segments; ++i) {
            const Segment &s = m_segments[i];
            p = p.child(s.name ? s.name() : *s.key);
            if (s.index > 0)
                p = p.item(s.index);
        }
        const QString below = p.text();
        if (m_prefix.isEmpty() || below.isEmpty())
            return m_prefix + below;
        return m_prefix + (below.startsWith(QLatin1Char('[')) ? QString() : QStringLiteral("."))
                + below;
    }

    struct Segment
    {
        QString (*name)();
        const QString *key;
        int index;
    };
    QString m_prefix;
    QVarLengthArray<Segment, 16> m_segments;
};

/// A walk's state: the path and the findings so far.
struct CheckContext
{
    CheckPath path;
    Findings &findings;
    FindingBound bound {};

    void add(Finding::Kind kind, QString message)
    {
        bound.add(findings, path.parentText(), Finding {path.text(), kind, std::move(message)});
    }
    /// As add(), with the message made by @p message only when the finding is listed: where a
    /// document repeats one problem, the findings beyond the bound cost no message.
    template<class Message, class = std::enable_if_t<std::is_invocable_r_v<QString, Message>>>
    void add(Finding::Kind kind, Message message)
    {
        const QString place = path.parentText();
        if (bound.full(kind, place))
            bound.add(findings, place, Finding {QString(), kind, QString()});
        else
            bound.add(findings, place, Finding {path.text(), kind, message()});
    }
    /// The callable the leaf checks report through.
    auto adder()
    {
        return [this](Finding::Kind kind, QString message) {
            add(kind, std::move(message));
        };
    }
};

/// Edit distance of two short texts, case-insensitive: for "did you mean".
inline int editDistance(const QString &a, const QString &b)
{
    QVarLengthArray<int, 64> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            const bool same = a.at(i - 1).toCaseFolded() == b.at(j - 1).toCaseFolded();
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

/// The key of @p allowed that @p key most likely meant, or empty when none is near.
inline QString nearestKey(const QString &key, const QStringList &allowed)
{
    // A list's key without "_Array", or a member's key with it.
    for (const QString &a : allowed) {
        if (a == key + QStringLiteral("_Array") || key == a + QStringLiteral("_Array"))
            return a;
    }
    if (key.size() > 64)
        return QString();
    QString best;
    int bestDistance = std::max(2, int(key.size()) / 3) + 1;
    for (const QString &a : allowed) {
        const int d = editDistance(key, a);
        if (d < bestDistance) {
            bestDistance = d;
            best = a;
        }
    }
    return best;
}

/// The JSON keys of record @p R, in schema order: member names, "<name>_Array" for lists.
template<class R>
QStringList jsonKeys()
{
    QStringList keys;
    forEachField<R>([&](const auto &f) {
        if constexpr (FieldOf<decltype(f)>::repeated)
            keys.append(f.arrayKey());
        else
            keys.append(f.name());
    });
    return keys;
}

/// Reports each key of @p json that is neither a key of @p R nor one of @p own.
template<class R>
void checkUnknownKeys(const QJsonObject &json, const QStringList &own, CheckContext &c)
{
    const QStringList allowed = own + jsonKeys<R>();
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        const QString key = it.key();
        if (allowed.contains(key))
            continue;
        c.path.push(&key);
        c.add(Finding::Kind::UnknownKey, [&] {
            const QString near = nearestKey(key, allowed);
            return QCoreApplication::translate("Quelvo::Check",
                                               "unknown key %1: ignored; allowed here: %2%3")
                    .arg(Check::quoted(key), allowed.join(QStringLiteral(", ")),
                         near.isEmpty() ? QString()
                                        : QCoreApplication::translate("Quelvo::Check",
                                                                      " (did you mean \"%1\"?)")
                                                  .arg(near));
        });
        c.path.pop();
    }
}

template<class R>
void checkJSONMembers(const QJsonObject &json, CheckContext &c, const QStringList &own = {});

/// One member's JSON value: an object, walked as its record or checked as its leaf.
template<class M>
void checkJSONElement(const QJsonValue &value, CheckContext &c)
{
    if (!value.isObject()) {
        c.add(Finding::Kind::WrongType,
              QCoreApplication::translate("Quelvo::Check",
                                          "%1 here; expected an object%2: read as empty")
                      .arg(Check::describe(value),
                           IsRecord<M>::value ? QString()
                                              : QStringLiteral(" {\"value\": …, \"alias\": …}")));
        return;
    }
    if constexpr (IsRecord<M>::value)
        checkJSONMembers<M>(value.toObject(), c);
    else
        Check::checkLeafJSON<M>(value.toObject(), c.adder());
}

/// The JSON object of record @p R, as readJSON reads it: each present member, list items up to
/// the list's limit (the items beyond it reported once, by the first of them), then the keys
/// not read; @p own are keys the record reads itself.
template<class R>
void checkJSONMembers(const QJsonObject &json, CheckContext &c, const QStringList &own)
{
    int known = 0;
    for (const QString &key : own)
        known += json.contains(key) ? 1 : 0;
    forEachField<R>([&](const auto &f) {
        using F = FieldOf<decltype(f)>;
        if constexpr (F::repeated) {
            const auto it = json.constFind(f.arrayKey());
            if (it == json.constEnd())
                return;
            ++known;
            c.path.push(f.arrayKey);
            if (!it.value().isArray()) {
                c.add(Finding::Kind::WrongType,
                      QCoreApplication::translate(
                              "Quelvo::Check",
                              "%1 here; expected an array of objects: read as no items")
                              .arg(Check::describe(it.value())));
                c.path.pop();
                return;
            }
            const QJsonArray array = it.value().toArray();
            constexpr int limit = F::Type::maxCount;
            const int n = array.size();
            for (int i = 0; i < n && i < limit; ++i) {
                c.path.setIndex(i + 1);
                checkJSONElement<typename F::Item>(array.at(i), c);
            }
            if (n > limit) {
                c.path.setIndex(limit + 1);
                c.add(Finding::Kind::OverLimit, Leaf::overLimitMessage(n, limit));
            }
            c.path.pop();
        } else {
            const auto it = json.constFind(f.name());
            if (it == json.constEnd())
                return;
            ++known;
            c.path.push(f.name);
            checkJSONElement<typename F::Type>(it.value(), c);
            c.path.pop();
        }
    });
    if (known < json.size())
        checkUnknownKeys<R>(json, own, c);
}

template<class R>
void checkTreeMembers(const R &r, CheckContext &c);

/// The rules of a record beyond its leaves' facets (a figure needs its scale, say): none here.
/// A declaration library adds them as overloads of checkRecordRules(const R &, CheckContext &)
/// in the namespace of its records, found by argument-dependent lookup.
template<class R>
void checkRecordRules(const R &, CheckContext &)
{ }

/// One node of a tree: a record walked, a leaf checked against its facets.
template<class M>
void checkTreeElement(const M &m, CheckContext &c)
{
    if constexpr (IsRecord<M>::value)
        checkTreeMembers(m, c);
    else
        Check::checkLeaf(m, c.adder());
}

/// The members of record @p r, every item of its lists, in schema order, then the record's
/// own rules.
template<class R>
void checkTreeMembers(const R &r, CheckContext &c)
{
    forEachField<R>([&](const auto &f) {
        using F = FieldOf<decltype(f)>;
        if constexpr (F::repeated) {
            const auto &items = (r.*f.ptr).items();
            if (items.isEmpty())
                return;
            c.path.push(f.arrayKey);
            for (int i = 0; i < items.size(); ++i) {
                c.path.setIndex(i + 1);
                checkTreeElement(items.at(i), c);
            }
            c.path.pop();
        } else {
            c.path.push(f.name);
            checkTreeElement(r.*f.ptr, c);
            c.path.pop();
        }
    });
    checkRecordRules(r, c);
}

} // namespace Quelvo::Record
