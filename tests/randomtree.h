#pragma once
// Random declarations for the tests: one generator of leaf values, steered by a policy, and one
// walk over the library's member tables that fills every record and list. Seeded from
// QUELVO_TEST_SEED; the rows of a test are named by their seed, so a failure prints the seed that
// replays it.
//
// A test that checks the member tables themselves fills its trees through its own description
// of the members (tests/property/treewalk.h) and takes only the leaf values from here.

#include "record/LeafFamily.h"
#include "record/RecordEngine.h"
#include "safearray/SafeArray.h"

#include <QDate>
#include <QMetaEnum>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <random>

namespace RandomTree {

using Rng = std::mt19937;

/// The first seed of a test's rows: QUELVO_TEST_SEED, else a fixed one.
inline quint32 baseSeed()
{
    const QByteArray env = qgetenv("QUELVO_TEST_SEED");
    return env.isEmpty() ? 20261222u : env.toUInt();
}

/// The columns "seed" and "emptyPercent" and @p count rows named by their seed, from sparse
/// trees (90 % of the leaves empty) towards @p densest.
inline void addSeedRows(int count = 20, int densest = 10)
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("emptyPercent");
    for (int row = 0; row < count; ++row) {
        const quint32 seed = baseSeed() + quint32(row);
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed)))
                << seed << (90 - row * (90 - densest) / std::max(1, count));
    }
}

inline int pick(Rng &rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}
inline bool chance(Rng &rng, int percent)
{
    return pick(rng, 0, 99) < percent;
}

/// What the leaf values are made of.
struct Policy
{
    enum class Texts {
        /// Markup, quotes, controls XML cannot carry, unpaired surrogates, noncharacters,
        /// right-to-left and combining characters, astral characters; now and then 100,000 of
        /// them. For what the library must survive.
        Hostile,
        /// The same kind of pieces between two letters, so that every text keeps a character
        /// in XML whatever its leaf does to it. For round trips through XML.
        Kept,
        /// Letters, digits, umlauts, an astral character and rarely one XML cannot carry, with
        /// lengths and digits mostly within the type's facets and now and then beyond; some
        /// codes and dates outside their lists. For the checks.
        Facets,
    };
    enum class Aliases {
        /// Texts only, as the JSON form stores them.
        Texts,
        /// Also empty texts, numbers, booleans and other types, as a host may set them.
        Any,
    };

    Texts texts = Texts::Hostile;
    Aliases aliases = Aliases::Texts;
    /// The chance that a leaf stays empty, in percent.
    int emptyPercent = 50;
};

/// Fills leaves, lists and records at random under one policy.
struct Filler
{
    Rng &rng;
    Policy policy;

    QString piece()
    {
        static const QStringList hostile {
                QStringLiteral("a"),
                QStringLiteral("Z"),
                QStringLiteral("7"),
                QStringLiteral(" "),
                QStringLiteral("  "),
                QStringLiteral("]]>"),
                QStringLiteral("<"),
                QStringLiteral(">"),
                QStringLiteral("&"),
                QStringLiteral("&amp;"),
                QStringLiteral("\""),
                QStringLiteral("'"),
                QStringLiteral("\t"),
                QStringLiteral("\n"),
                QStringLiteral("\r\n"),
                QStringLiteral("\r"),
                QString(QChar(0x0)),
                QString(QChar(0x1)),
                QString(QChar(0x1f)),
                QString(QChar(0x7f)),
                QString(QChar(0xd800)),
                QString(QChar(0xdc00)),
                QString(QChar(0xfffe)),
                QString(QChar(0xffff)),
                QStringLiteral("\u00e4\u00df"),
                QStringLiteral("\u05e9\u05dc"),
                QStringLiteral("\u0627\u0644"),
                QStringLiteral("\u202e"),
                QStringLiteral("\u200f"),
                QStringLiteral("e\u0301"),
                QStringLiteral("\u0301"),
                QStringLiteral("\U0001F600"),
                QStringLiteral("\u00a0"),
                QStringLiteral("\u3000"),
                QStringLiteral("\u20ac"),
        };
        static const QStringList plain {"a", "Z", "0", "9", "x",
                                        "ä", "ß", "€", "-", QString::fromUcs4(U"\U0001F600")};
        if (policy.texts == Policy::Texts::Facets)
            return chance(rng, 1) && pick(rng, 0, 1) ? QString(QChar(0x01))
                                                     : plain.at(pick(rng, 0, plain.size() - 1));
        return hostile.at(pick(rng, 0, hostile.size() - 1));
    }

    /// A text for a leaf whose type allows @p minLength to @p maxLength characters (0: any).
    QString text(unsigned int minLength = 0, unsigned int maxLength = 0)
    {
        QString t;
        switch (policy.texts) {
        case Policy::Texts::Hostile:
            if (chance(rng, 1)) { // rare: a 100000-character text
                t.reserve(100000);
                while (t.size() < 100000)
                    t += piece();
                return t.left(100000);
            }
            for (int i = pick(rng, 1, 12); i > 0; --i)
                t += piece();
            return t;
        case Policy::Texts::Kept:
            for (int i = pick(rng, 0, 10); i > 0; --i)
                t += piece();
            return QStringLiteral("x") + t + QStringLiteral("x");
        case Policy::Texts::Facets: {
            const int lo = int(minLength);
            const int hi = maxLength ? int(maxLength) : 30;
            const int top = std::max(lo, std::min(hi, 12));
            const int n = chance(rng, 10) ? pick(rng, 0, hi + 2) : pick(rng, lo, top);
            for (int i = 0; i < n; ++i)
                t += piece();
            return t;
        }
        }
        return t;
    }

    QVariant alias()
    {
        if (chance(rng, 60))
            return QVariant();
        if (policy.aliases == Policy::Aliases::Texts || chance(rng, 50))
            return QVariant(text().left(pick(rng, 1, 20)) + QLatin1Char('y'));
        switch (pick(rng, 0, 6)) {
        case 0:
            return QVariant(QString());
        case 1:
            return QVariant(QStringLiteral(""));
        case 2:
            return QVariant(0);
        case 3:
            return QVariant(false);
        case 4:
            return QVariant(QByteArray());
        case 5:
            return QVariant(QDate());
        default:
            return QVariant(42);
        }
    }

    /// Fills leaf @p l, or leaves it empty (now and then with an alias or a print-zero flag).
    template<class L>
    void leaf(L &l)
    {
        namespace C = Quelvo::Leaf;
        constexpr C::Family family = C::familyOf<L>();
        const bool facets = policy.texts == Policy::Texts::Facets;
        if (chance(rng, policy.emptyPercent)) {
            if (chance(rng, 15))
                l.setAlias(alias());
            if constexpr (family == C::Family::Number) {
                if (chance(rng, 20))
                    l.setDruckNull(true); // a printed zero, or a flag without a value
            }
            return;
        }
        if constexpr (family == C::Family::Text) {
            l.setValue(text(C::Facets<L>::minLength, C::Facets<L>::maxLength), alias());
        } else if constexpr (family == C::Family::Number) {
            using V = typename L::Value;
            V v = 0;
            if (facets) { // mostly within the digits the type allows, sometimes negative
                const int digits = chance(rng, 5) ? pick(rng, 0, 12) : pick(rng, 0, 4);
                v = V(std::uniform_int_distribution<long long>(0, (1ll << 40) - 1)(rng)
                      % (long long)C::powerOfTen(digits));
                if (chance(rng, 3))
                    v = V(-v);
            } else {
                switch (pick(rng, 0, 3)) {
                case 0:
                    break;
                case 1:
                    v = V(pick(rng, 1, 99));
                    break;
                case 2:
                    v = std::is_signed_v<V> ? V(pick(rng, std::numeric_limits<int>::min(), -1))
                                            : V(pick(rng, 0, std::numeric_limits<int>::max()));
                    break;
                default:
                    v = V(pick(rng, 0, std::numeric_limits<int>::max()));
                }
            }
            l.setValue(v, alias(), chance(rng, facets ? 25 : 50));
        } else if constexpr (family == C::Family::Enumeration) {
            if (facets) { // mostly a value of the list, sometimes one outside it
                l.setValue(
                        typename L::Value(typename L::Type(pick(rng, 0, chance(rng, 5) ? 39 : 7))),
                        alias());
            } else {
                const QMetaEnum me = L::Value::metaEnum();
                l.setValue(me.value(pick(rng, 0, me.keyCount() - 1)), alias());
            }
        } else if constexpr (family == C::Family::Date) {
            l.setValue(facets && chance(rng, 25)
                               ? QDate()
                               : QDate(pick(rng, 1, 9999), pick(rng, 1, 12), pick(rng, 1, 28)),
                       alias());
        } else {
            const unsigned long long top = facets && chance(rng, 5)
                    ? std::numeric_limits<unsigned long long>::max()
                    : 99999999999ull;
            l.setValue(Quelvo::SteuerIdNr(
                               std::uniform_int_distribution<unsigned long long>(1, top)(rng)),
                       alias());
        }
    }

    /// Fills list @p list with no item, one, a few or (for the short lists) as many as it
    /// takes; @p fillItem fills an item, and some items stay empty.
    template<class T, int N, class FillItem>
    void list(Quelvo::SafeArray<T, N> &list, FillItem &&fillItem)
    {
        int count = 0;
        switch (pick(rng, 0, 5)) {
        case 0:
            break;
        case 1:
            count = 1;
            break;
        case 2:
            count = std::min(N, pick(rng, 2, 4));
            break;
        default:
            count = N <= 5 ? N : 6; // full for the short lists; 6 of 99999 otherwise
        }
        for (int i = 0; i < count; ++i) {
            T item;
            if (!chance(rng, 20))
                fillItem(item);
            list.append(item);
        }
    }

    /// Some records stay empty.
    bool skipRecord() { return chance(rng, 15); }

    /// Fills record @p r over its member table.
    template<class R>
    void record(R &r)
    {
        Quelvo::Record::forEachField<R>([&](const auto &f) {
            using F = Quelvo::Record::FieldOf<decltype(f)>;
            if constexpr (F::repeated) {
                list(r.*f.ptr, [&](auto &item) { element(item); });
            } else {
                element(r.*f.ptr);
            }
        });
    }

    template<class M>
    void element(M &m)
    {
        if constexpr (Quelvo::Record::IsRecord<M>::value) {
            if (!skipRecord())
                record(m);
        } else {
            leaf(m);
        }
    }
};

} // namespace RandomTree
