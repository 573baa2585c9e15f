// One sample of the monitor with its process list, on a host with about 1,000 more
// processes than usual, beside `top -b -n1` and `ps` reading the same processes.
// Compared in processor time, which is what a sample running every 1.5 s costs the
// machine (waiting for the kernel is not counted against either side).
#include "bench_support.h"
#include "process_bench_support.h"

#include "monitor/sampler.h"

#include <QCoreApplication>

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
    const double sample = bench::bestCpuSeconds(5, [&] { rows = sampler.sample(true).processes->size(); });
    std::printf("sampled %lld processes (%d started for the benchmark)\n", static_cast<long long>(rows), idle.count());

    const double top =
        bench::bestToolCpuSeconds(5, QStringLiteral("top"), {QStringLiteral("-b"), QStringLiteral("-n1")});
    bench::report("monitor-sample-1000-processes", sample, "top -b -n1", top);
    const double ps = bench::bestToolCpuSeconds(
        5, QStringLiteral("ps"), {QStringLiteral("-eo"), QStringLiteral("pid,user,pcpu,rss,nlwp,comm")});
    bench::report("monitor-sample-1000-processes-ps", sample, "ps -eo", ps);
    return 0;
}
