#include "Measure.h"
#include "Heap.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#ifdef QUELVO_BENCH_HAVE_CALLGRIND_H
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace Measure {

namespace {

using Clock = std::chrono::steady_clock;

volatile long long g_kept = 0;

double timeOnce(const Side &s, int inner)
{
    if (s.setup)
        s.setup();
    const auto t0 = Clock::now();
    for (int i = 0; i < inner; ++i)
        s.run();
    const auto t1 = Clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / inner;
}

double allocsOnce(const Side &s)
{
    if (s.setup)
        s.setup();
    const unsigned long long before = Heap::calls();
    s.run();
    return Heap::callsCounted() ? double(Heap::calls() - before) : -1;
}

} // namespace

void keep(long long value)
{
    g_kept = g_kept + value;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Setups make every run start from the same state; without them a sample repeats the operation
// until it lasts about 20 ms, so that the clock's resolution does not matter. The number of
// samples fits a budget of about 2.5 seconds per pair (at least 5, at most maxReps). Which side
// goes first alternates from sample to sample.
Pair measure(const Side &lib, const Side *floor, int maxReps)
{
    Pair p;
    const auto t0 = Clock::now();
    p.libAllocs = allocsOnce(lib);
    if (floor)
        p.floorAllocs = allocsOnce(*floor);
    const double first = std::chrono::duration<double>(Clock::now() - t0).count();
    int inner = 1;
    if (!lib.setup) {
        const double once = std::max(1.0, timeOnce(lib, 1));
        inner = int(std::min(1e7, std::ceil(20e6 / once)));
    }
    const double perRep = std::max(first, 0.02 * (floor ? 2 : 1));
    const int reps = std::max(std::min(5, maxReps), std::min(maxReps, int(2.5 / perRep)));
    std::vector<double> a, b;
    for (int r = 0; r < reps; ++r) {
        if (floor && r % 2) {
            b.push_back(timeOnce(*floor, inner));
            a.push_back(timeOnce(lib, inner));
        } else {
            a.push_back(timeOnce(lib, inner));
            if (floor)
                b.push_back(timeOnce(*floor, inner));
        }
    }
    p.lib = median(a);
    if (floor)
        p.floor = median(b);
    return p;
}

void profileOnce(const Side &s)
{
    if (s.setup)
        s.setup();
    CALLGRIND_TOGGLE_COLLECT;
    s.run();
    CALLGRIND_TOGGLE_COLLECT;
}

} // namespace Measure
