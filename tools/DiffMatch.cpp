#include "Diff_p.h"

#include <QCoreApplication>
#include <QHash>
#include <QVector>

#include <algorithm>
#include <utility>

// Which item of A pairs with which of B, why, and which of the pairs moved.
namespace Quelvo::GSTZ::Tool::Detail {

std::vector<bool> staying(const std::vector<int> &sequence)
{
    const int n = int(sequence.size());
    // Best run ending at each value: (length, items in place), over a Fenwick tree of prefix
    // maxima keyed by the value, with the position that reaches it.
    struct Best
    {
        int length = 0;
        int fixed = 0;
        int at = -1;
        bool operator<(const Best &o) const
        {
            return length != o.length ? length < o.length : fixed < o.fixed;
        }
    };
    std::vector<Best> tree(size_t(n) + 1);
    std::vector<int> previous(size_t(n), -1);
    Best overall;
    for (int k = 0; k < n; ++k) {
        const int value = sequence.at(k);
        Best before;
        for (int i = value; i > 0; i -= i & -i)
            before = std::max(before, tree.at(i));
        const Best here {before.length + 1, before.fixed + (value == k ? 1 : 0), k};
        previous[k] = before.at;
        for (int i = value + 1; i <= n; i += i & -i)
            tree[i] = std::max(tree.at(i), here);
        overall = std::max(overall, here);
    }
    std::vector<bool> kept(size_t(n), false);
    for (int k = overall.at; k >= 0; k = previous.at(k))
        kept[k] = true;
    return kept;
}

namespace {

// How many unpaired items of each side hold each key.
struct Counts
{
    QHash<QString, int> x;
    QHash<QString, int> y;
};

/// A key unique among the unpaired items of both sides pairs its two items. Returns the counts
/// of the key and the items of A it paired.
std::pair<Counts, std::vector<int>> matchBy(QString Keys::*key, const std::vector<Keys> &kx,
                                            const std::vector<Keys> &ky, Pairing &p)
{
    const int nx = int(kx.size());
    const int ny = int(ky.size());
    Counts counts;
    QHash<QString, int> placeY;
    for (int i = 0; i < nx; ++i) {
        if (p.pair.at(size_t(i)) < 0 && !(kx.at(size_t(i)).*key).isEmpty())
            ++counts.x[kx.at(size_t(i)).*key];
    }
    for (int j = 0; j < ny; ++j) {
        const QString &k = ky.at(size_t(j)).*key;
        if (!p.taken.at(size_t(j)) && !k.isEmpty()) {
            ++counts.y[k];
            placeY.insert(k, j);
        }
    }
    std::vector<int> found;
    for (int i = 0; i < nx; ++i) {
        const QString &k = kx.at(size_t(i)).*key;
        if (p.pair.at(size_t(i)) < 0 && !k.isEmpty() && counts.x.value(k) == 1
            && counts.y.value(k) == 1) {
            const int j = placeY.value(k);
            p.pair[size_t(i)] = j;
            p.taken[size_t(j)] = true;
            found.push_back(i);
        }
    }
    return std::make_pair(counts, found);
}

/// Why two items with the keys @p kx and @p ky (as shown) were not paired by them; @p lookX
/// and @p lookY are the same keys as @p counts counts them.
QString why(const QString &name, const QString &kx, const QString &ky, const QString &lookX,
            const QString &lookY, const Counts &counts)
{
    if (kx.isEmpty() || ky.isEmpty())
        return QCoreApplication::translate("gstz diff", "no %1 on %2")
                .arg(name,
                     kx.isEmpty() && ky.isEmpty()
                             ? QCoreApplication::translate("gstz diff", "either side")
                             : kx.isEmpty() ? QCoreApplication::translate("gstz diff", "A's side")
                                            : QCoreApplication::translate("gstz diff", "B's side"));
    if (counts.x.value(lookX) > 1 || counts.y.value(lookX) > 1)
        return QCoreApplication::translate("gstz diff", "%1 %2 is repeated").arg(name, quoted(kx));
    if (counts.x.value(lookY) > 1 || counts.y.value(lookY) > 1)
        return QCoreApplication::translate("gstz diff", "%1 %2 is repeated").arg(name, quoted(ky));
    return QCoreApplication::translate("gstz diff", "%1 %2 and %3 are each found on one side only")
            .arg(name, quoted(kx), quoted(ky));
}

QString why(const QString &name, const QString &kx, const QString &ky, const Counts &counts)
{
    return why(name, kx, ky, kx, ky, counts);
}

/// The keys of @p k as the later steps pair them: the group an item may pair within (its first
/// key where only the same first key pairs, else one group for all), and the second key within
/// that group (empty when the item has none).
std::vector<Keys> grouped(const std::vector<Keys> &k, bool sameFirst)
{
    std::vector<Keys> out(k.size());
    for (size_t i = 0; i < k.size(); ++i) {
        const QString group = sameFirst ? k.at(i).first : QString();
        // A key's XML text never holds a NUL, so the group cannot run into the key.
        out[i] = {group, k.at(i).second.isEmpty() ? QString() : group + QChar(0) + k.at(i).second};
    }
    return out;
}

/// Marks the pairs that moved: where each paired item stands among the paired ones, in A and
/// in B, and those out of the longest run that keeps its order.
void markMoved(Pairing &p, int ny)
{
    std::vector<int> matched, rankInY(size_t(ny), -1), targets;
    for (int i = 0; i < int(p.pair.size()); ++i) {
        if (p.pair.at(size_t(i)) >= 0) {
            matched.push_back(i);
            rankInY[size_t(p.pair.at(size_t(i)))] = 0;
        }
    }
    for (int j = 0, r = 0; j < ny; ++j) {
        if (rankInY.at(size_t(j)) >= 0)
            rankInY[size_t(j)] = r++;
    }
    for (int i : matched)
        targets.push_back(rankInY.at(size_t(p.pair.at(size_t(i)))));
    const std::vector<bool> stays = staying(targets);
    p.moved.assign(p.pair.size(), false);
    for (size_t m = 0; m < matched.size(); ++m)
        p.moved[size_t(matched.at(m))] = !stays.at(m);
}

} // namespace

Pairing pairItems(const std::vector<Keys> &kx, const std::vector<Keys> &ky, const KeyNames &names,
                  Pairs how)
{
    const int nx = int(kx.size());
    const int ny = int(ky.size());
    Pairing p;
    p.pair.assign(size_t(nx), -1);
    p.taken.assign(size_t(ny), false);
    const bool keyed = how != Pairs::ByPosition;
    const bool sameFirst = how == Pairs::BySameKey;
    Counts byFirst;
    if (keyed)
        byFirst = matchBy(&Keys::first, kx, ky, p).first;
    const std::vector<Keys> gx = grouped(kx, sameFirst);
    const std::vector<Keys> gy = grouped(ky, sameFirst);
    const auto [bySecond, second] = matchBy(&Keys::second, gx, gy, p);
    for (int i : second)
        p.notes.push_back(
                {i, QT_TRANSLATE_NOOP("gstz diff", "%1 of A and %2 of B matched by number: %3"),
                 why(names.first, kx.at(size_t(i)).first, ky.at(size_t(p.pair.at(size_t(i)))).first,
                     byFirst)});

    // The rest pair by position among themselves, within their group.
    QHash<QString, std::vector<int>> restY;
    for (int j = 0; j < ny; ++j) {
        if (!p.taken.at(size_t(j)))
            restY[gy.at(size_t(j)).first].push_back(j);
    }
    QHash<QString, size_t> used;
    for (int i = 0; i < nx; ++i) {
        if (p.pair.at(size_t(i)) >= 0)
            continue;
        const QString &group = gx.at(size_t(i)).first;
        const auto rest = restY.constFind(group);
        size_t &next = used[group];
        if (rest == restY.constEnd() || next >= rest->size())
            continue;
        const int j = rest->at(next++);
        p.pair[size_t(i)] = j;
        p.taken[size_t(j)] = true;
        if (!keyed)
            continue;
        QString reason = why(names.first, kx.at(size_t(i)).first, ky.at(size_t(j)).first, byFirst);
        if (!names.second.isEmpty())
            reason += QStringLiteral("; ")
                    + why(names.second, kx.at(size_t(i)).second, ky.at(size_t(j)).second,
                          gx.at(size_t(i)).second, gy.at(size_t(j)).second, bySecond);
        p.notes.push_back(
                {i, QT_TRANSLATE_NOOP("gstz diff", "%1 of A and %2 of B matched by position: %3"),
                 reason});
    }
    markMoved(p, ny);
    return p;
}

} // namespace Quelvo::GSTZ::Tool::Detail
