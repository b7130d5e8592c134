/*
 * Fills a record tree with random content by walking the member tables, so new members are covered
 * without a change here. Filler::record() visits the fields of a record, calls itself for nested
 * records and list items, and hands each leaf to leaf(), which picks a value by the leaf's kind.
 * All choices draw from one generator passed by reference, so the same seed and settings give the
 * same tree as long as the order of the draws stays the same.
 */
#pragma once
// Random declarations for the XML round trips, built through the member tables: every leaf,
// record and list at random, texts from pieces that XML and the leaf types find hard.

#include "gstz/v2020/E21_CType.h"
#include "record/RecordEngine.h"

#include "common/NumberElement.h"
#include "common/ValueElement.h"

#include <QDate>
#include <QMetaEnum>

#include <limits>
#include <random>

namespace RandomTree {

using Rng = std::mt19937;

// True only for instances of NumberElement. leaf() needs this at compile time, since number, value
// and code leaves take different arguments.
template<class T>
struct IsNumber : std::false_type
{ };
template<class Tr>
struct IsNumber<Quelvo::EXML::NumberElement<Tr>> : std::true_type
{ };
template<class T>
struct IsValue : std::false_type
{ };
template<class Tr>
struct IsValue<Quelvo::EXML::ValueElement<Tr>> : std::true_type
{ };

// Both bounds are included, so an index needs size - 1 as its upper bound.
inline int pick(Rng &rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}
inline bool chance(Rng &rng, int percent)
{
    return pick(rng, 0, 99) < percent;
}

inline const QStringList &pieces()
{
    // A carriage return, a lone surrogate, U+0001 and a bare combining mark are among the pieces,
    // because escaping, character filtering and normalisation treat them differently.
    static const QStringList list {
            QStringLiteral("a"),          QStringLiteral("Z"),
            QStringLiteral("7"),          QStringLiteral(" "),
            QStringLiteral("  "),         QStringLiteral("]]>"),
            QStringLiteral("<"),          QStringLiteral(">"),
            QStringLiteral("&"),          QStringLiteral("&amp;"),
            QStringLiteral("\""),         QStringLiteral("'"),
            QStringLiteral("\t"),         QStringLiteral("\n"),
            QStringLiteral("\r\n"),       QStringLiteral("\r"),
            QString(QChar(0x1)),          QString(QChar(0xd800)),
            QString(QChar(0xfffe)),       QStringLiteral("\u00e4\u00df"),
            QStringLiteral("\u05e9"),     QStringLiteral("\u202e"),
            QStringLiteral("e\u0301"),    QStringLiteral("\u0301"),
            QStringLiteral("\U0001F600"), QStringLiteral("\u00a0"),
            QStringLiteral("\u20ac"),
    };
    return list;
}

/// A text that keeps at least one character in XML, whatever the leaf does to it.
inline QString text(Rng &rng)
{
    QString t;
    const int n = pick(rng, 0, 10);
    for (int i = 0; i < n; ++i)
        t += pieces().at(pick(rng, 0, pieces().size() - 1));
    // Leading and trailing: the normalised leaf trims and cuts its text.
    return QStringLiteral("x") + t + QStringLiteral("x");
}

/// Fills a tree at random. With anyAlias, aliases may be of any type or empty, as a host may
/// set them; otherwise they are texts.
struct Filler
{
    // A reference, so the generator must outlive the filler and moves on with every draw.
    Rng &rng;
    int emptyPercent;
    bool anyAlias;

    QVariant alias()
    {
        if (chance(rng, 60))
            return QVariant();
        // left() may end inside a surrogate pair. The x in front and the y behind keep the alias
        // from becoming empty once such a half is dropped.
        if (!anyAlias || chance(rng, 60))
            return QVariant(text(rng).left(pick(rng, 1, 15)) + QLatin1Char('y'));
        switch (pick(rng, 0, 3)) {
        case 0:
            return QVariant(QString());
        case 1:
            return QVariant(42);
        case 2:
            return QVariant(false);
        default:
            return QVariant(QStringLiteral(""));
        }
    }

    template<class L>
    void leaf(L &l)
    {
        // A leaf left without a value sometimes still gets an alias, which XML does not carry.
        if (chance(rng, emptyPercent)) {
            if (chance(rng, 15))
                l.setAlias(alias());
            return;
        }
        if constexpr (IsNumber<L>::value) {
            using V = typename L::Value;
            V v = 0;
            switch (pick(rng, 0, 3)) {
            case 0:
                v = 0;
                break;
            case 1:
                v = V(pick(rng, 1, 99));
                break;
            case 2:
                // Unsigned values stop at the largest int, because the two-digit code refuses
                // anything above it.
                v = std::is_signed_v<V> ? V(pick(rng, std::numeric_limits<int>::min(), -1))
                                        : V(pick(rng, 0, std::numeric_limits<int>::max()));
                break;
            default:
                v = V(pick(rng, 0, std::numeric_limits<int>::max()));
            }
            l.setValue(v, alias(), chance(rng, 50));
        } else if constexpr (IsValue<L>::value) {
            using V = typename L::Value;
            if constexpr (std::is_same_v<V, QString>)
                l.setValue(text(rng), alias());
            else if constexpr (std::is_same_v<V, QDate>)
                l.setValue(QDate(pick(rng, 1, 9999), pick(rng, 1, 12), pick(rng, 1, 28)), alias());
            else
                l.setValue(Quelvo::SteuerIdNr(std::uniform_int_distribution<unsigned long long>(
                                   1, 99999999999ull)(rng)),
                           alias());
        } else {
            // The key index is drawn and then turned into its value, so codes need not be
            // consecutive.
            const QMetaEnum me = L::Value::metaEnum();
            l.setValue(me.value(pick(rng, 0, me.keyCount() - 1)), alias());
        }
    }

    template<class R>
    void record(R &r)
    {
        Quelvo::Record::forEachField<R>([&](const auto &f) {
            using F = Quelvo::Record::Kind<decltype(f)>;
            if constexpr (F::repeated) {
                using Item = typename F::Item;
                auto &list = r.*f.ptr;
                // About a quarter of the lists stay empty. The others stay within maxCount, so
                // nothing is dropped: a limit of 5 gives 1 to 5 items.
                const int n = pick(rng, 0, 3) == 0 ? 0 : pick(rng, 1, qMin(6, list.maxCount));
                for (int i = 0; i < n; ++i) {
                    Item item;
                    // Some items are appended unfilled, to cover list entries that have no XML.
                    if (!chance(rng, 20))
                        record(item);
                    list.append(item);
                }
            } else if constexpr (Quelvo::Record::IsRecord<typename F::Type>::value) {
                if (!chance(rng, 15))
                    record(r.*f.ptr);
            } else {
                leaf(r.*f.ptr);
            }
        });
    }
};

} // namespace RandomTree
