#pragma once

// Two sides of a benchmark run in turns, batch by batch, in one run, so that a machine
// busy with other work slows both alike; the median batch of each side gives the ratio.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// Microseconds one call of `work` takes, over a batch of `calls`.
template <typename Work>
double batchMicroseconds(int calls, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count() / calls;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct PairedTimes {
    double measured = 0.0;   // median microseconds a call of the measured side
    double reference = 0.0;  // the same of the reference side
    double ratio() const { return reference > 0.0 ? measured / reference : 0.0; }
};

// `batches` batches of `calls` calls of each side, in turns.
template <typename Measured, typename Reference>
PairedTimes pairedBatches(int batches, int calls, Measured measured, Reference reference) {
    std::vector<double> a;
    std::vector<double> b;
    for (int i = 0; i < batches; ++i) {
        a.push_back(batchMicroseconds(calls, measured));
        b.push_back(batchMicroseconds(calls, reference));
    }
    return {median(a), median(b)};
}
