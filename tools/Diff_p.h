#pragma once
// Internal to the diff: what the files of Diff*.cpp share.

#include <QString>

#include <vector>

namespace Quelvo::GSTZ::Tool::Detail {

/// @p text with its control characters as \uXXXX, so that a name stays on its line.
QString escaped(const QString &text);

/// @p text in double quotes, a quote and a backslash in it escaped, its control characters as
/// \uXXXX.
QString quoted(const QString &text);

/// The positions in @p sequence (a permutation of 0..n-1: where each matched item of A stands
/// among the matched items of B) that stay: a longest increasing run through it, and of those
/// the one that keeps the most items in place, so that a swap moves the two items swapped. The
/// others are the items that moved.
std::vector<bool> staying(const std::vector<int> &sequence);

} // namespace Quelvo::GSTZ::Tool::Detail
