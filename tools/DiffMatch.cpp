#include "Diff_p.h"

#include <algorithm>

// The order of the items matched: which of them moved.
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

} // namespace Quelvo::GSTZ::Tool::Detail
