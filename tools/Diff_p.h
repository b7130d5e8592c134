#pragma once
// Internal to the diff: what the files of Diff*.cpp share.

#include "common/Path.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace Quelvo::GSTZ::Tool::Detail {

/// @p text with its control characters as \uXXXX, so that a name stays on its line.
QString escaped(const QString &text);

/// @p text in double quotes, a quote and a backslash in it escaped, its control characters as
/// \uXXXX.
QString quoted(const QString &text);

/// The text of @p path after that of @p above, a place above it or itself ("[7]" below
/// "E21.GewSt1D_BS_Array"): text() writes a place's steps in order, so the text of each place
/// above is the start of its own.
QString textBelow(const Quelvo::Path &above, const Quelvo::Path &path);

/// The text of @p path for a person: the item at @p named (a place above @p path, or itself)
/// followed by its name @p name; the plain text where @p named is empty.
QString placeText(const Quelvo::Path &path, const Quelvo::Path &named, const QString &name);

/// The positions in @p sequence (a permutation of 0..n-1: where each matched item of A stands
/// among the matched items of B) that stay: a longest increasing run through it, and of those
/// the one that keeps the most items in place, so that a swap moves the two items swapped. The
/// others are the items that moved.
std::vector<bool> staying(const std::vector<int> &sequence);

// The keys an item is matched by, the first before the second; an empty key matches nothing.
// Other lists match by position.
struct Keys
{
    QString first;
    QString second;
};

// The names of the keys, as the notes say them.
struct KeyNames
{
    QString first;
    QString second;
};

/// Why the item @p item of A was paired as it was: @p how, in the context "gstz diff", takes
/// the item of A, the item of B and @p why.
struct PairNote
{
    int item;
    const char *how;
    QString why;
};

/// How the items of two lists pair.
struct Pairing
{
    std::vector<int> pair; ///< for each item of A, the item of B it pairs with, or -1
    std::vector<bool> taken; ///< for each item of B, whether an item of A pairs with it
    std::vector<bool> moved; ///< for each item of A, whether it moved among the paired ones
    std::vector<PairNote> notes; ///< the pairs not made by the first key, in the order made
};

/// How the items of a list may pair.
enum class Pairs {
    ByPosition, ///< a list without keys
    ByKeyThenPosition, ///< by a key where it pairs, the rest by position whatever their keys
    /// Only items with the same first key, or both without one, are one item: a key names what
    /// the item is, so an item whose key is gone was removed, not changed.
    BySameKey,
};

/// Pairs the items of A, whose keys are @p kx, with those of B (@p ky): by a first key unique
/// among the unpaired items of both sides, then by a second one, then the rest by position;
/// with Pairs::BySameKey the second key and the position count only among the items of one
/// first key. For items with keys, each pair not made by the first key is noted with the
/// reason, the keys named by @p names.
Pairing pairItems(const std::vector<Keys> &kx, const std::vector<Keys> &ky, const KeyNames &names,
                  Pairs how);

} // namespace Quelvo::GSTZ::Tool::Detail
