// One sample of the monitor with its process list, on a host with about 1,000 more
// processes than usual, beside a running top's cost per refresh, the fair peer: the
// processor time of `top -b -n 11 -d 0.1` less that of `top -b -n 1`, over ten, which
// leaves out top's start and its first reading of the table (it reads it twice before
// its first screen). Beside that, `top -b -n1` whole, and `ps` reading the same
// processes. Compared in processor time, which is what a sample running every 1.5 s
// costs the machine (waiting for the kernel is not counted against either side).
#include "bench_support.h"
#include "process_bench_support.h"

#include "monitor/sampler.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

using namespace qb;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bench::IdleProcesses idle(1000);

    Sampler sampler;
    qsizetype rows = 0;
    // The first sample reads the user and application names that later ones reuse.
    sampler.sample(true);
    const auto sample = [&] { return bench::cpuSecondsOnce([&] { rows = sampler.sample(true).processes->size(); }); };
    const bench::PairRuns refresh = bench::timePair(bench::runsPerFigure, sample, [] {
        const double one =
            bench::toolCpuSecondsOnce(QStringLiteral("top"), {QStringLiteral("-b"), QStringLiteral("-n1")});
        const double eleven = bench::toolCpuSecondsOnce(QStringLiteral("top"),
            {QStringLiteral("-b"), QStringLiteral("-n"), QStringLiteral("11"), QStringLiteral("-d"),
                QStringLiteral("0.1")});
        return one < 0 || eleven < 0 ? -1.0 : std::max(eleven - one, 0.0) / 10;
    });
    const bench::PairRuns top = bench::timePair(bench::runsPerFigure, sample, [] {
        return bench::toolCpuSecondsOnce(QStringLiteral("top"), {QStringLiteral("-b"), QStringLiteral("-n1")});
    });
    const bench::PairRuns ps = bench::timePair(bench::runsPerFigure, sample, [] {
        return bench::toolCpuSecondsOnce(
            QStringLiteral("ps"), {QStringLiteral("-eo"), QStringLiteral("pid,user,pcpu,rss,nlwp,comm")});
    });
    std::printf("sampled %lld processes (%d started for the benchmark)\n", static_cast<long long>(rows), idle.count());
    bench::reportPair("monitor-sample-1000-processes", refresh.ours, "a running top's refresh", refresh.tool);
    bench::reportPair("monitor-sample-1000-processes-top-n1", top.ours, "top -b -n1", top.tool);
    bench::reportPair("monitor-sample-1000-processes-ps", ps.ours, "ps -eo", ps.tool);
    return 0;
}
