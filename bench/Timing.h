#pragma once
// The median wall time of a few runs, for the benchmarks that time whole operations by hand.

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

/// The median of @p runs timings of @p work, in milliseconds.
template<class Work>
double medianMs(int runs, Work &&work)
{
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}
