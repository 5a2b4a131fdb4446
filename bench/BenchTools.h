#pragma once
// What every benchmark here needs: medians of runs, milliseconds on a steady clock, the count
// arguments, and a scratch data file without the demonstration office.
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "db/TDm.h"

namespace wy::bench {

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double msSince(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// How long f takes, in milliseconds.
template <class F>
double timedMs(F&& f) {
    QElapsedTimer t;
    t.start();
    f();
    return msSince(t);
}

// The processor time this thread spent, in ms: on a machine shared with other builds the
// wall-clock time of the same work varies several-fold, its processor time far less.
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// How much processor time f takes on this thread, in milliseconds.
template <class F>
double cpuTimedMs(F&& f) {
    const double start = threadCpuMs();
    f();
    return threadCpuMs() - start;
}

// The whole number given as argument `index`, at least `least`; `fallback` when not given.
inline int argOr(int argc, char** argv, int index, int fallback, int least) {
    return argc > index ? std::max(least, std::atoi(argv[index])) : fallback;
}

// A new data file in `dir` with the schema only.
inline TDm::Options scratchFile(const QTemporaryDir& dir, const QString& name) {
    TDm::Options o;
    o.path = dir.filePath(name);
    o.demoData = false;
    return o;
}

}  // namespace wy::bench
