#pragma once
// Timing: each side of an operation runs interleaved with the other, and each reports the median
// of its samples.

#include <functional>
#include <vector>

namespace Measure {

/// Keeps a result alive, so that the optimiser cannot drop the work that made it.
void keep(long long value);

/// The median of @p samples (not empty).
double median(std::vector<double> samples);

/// One side of an operation: the library's or the floor's.
struct Side
{
    std::function<void()> setup; ///< untimed, before each run; may be empty
    std::function<void()> run; ///< the timed work
};

/// The figures of one operation: time and malloc calls per run of each side.
struct Pair
{
    double lib = 0, floor = -1; ///< ns per run; floor < 0: no floor
    double libAllocs = -1, floorAllocs = -1; ///< malloc calls per run; < 0: not counted
};

/// Times @p lib and @p floor (may be null) interleaved, at most @p maxReps samples each.
Pair measure(const Side &lib, const Side *floor, int maxReps);

/// Runs @p side once, collecting instruction counts for callgrind alone during the run.
void profileOnce(const Side &side);

} // namespace Measure
