// Measures a generated tree of 1,000,000 entries (one top-level folder holds 90 % of
// them, so that a walk split by top-level folder would leave cores idle) and /usr with
// the disk-usage scanner, beside `du -sx` and `gdu -npx` on the same trees, warm cache.
// Every contender runs as a child process of its own, so that its peak memory
// (ru_maxrss from wait4) is its own: the scanner runs in this program started again
// with "--scan".
#include "bench_support.h"

#include "disk/disk_scanner.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/usage_walk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <vector>

extern char **environ;

using namespace qb;

namespace {

// Entries below `root` on its file system, as the scanner sees them.
qint64 countEntries(const FilePath &root)
{
    class Counter final : public UsageVisitor {
    public:
        Tag visit(int, Tag, const FilePath &, const UsageEntry &entry) override
        {
            ++entries;
            return entry.type == EntryType::directory ? this : nullptr;
        }
        void refused(int, Tag, const FilePath &, int) override { }
        void listed(int, Tag) override { }
        void left(int, Tag) override { }
        std::atomic<qint64> entries{0};
    } counter;
    // The bench made the tree it counts: a walk that fails counts too few, not wrongly.
    static_cast<void>(walkUsage(root, &counter, {}, counter));
    return counter.entries;
}

struct ChildRun {
    double seconds = -1; // negative when it could not run or failed
    qint64 peakBytes = 0;
    QByteArray output;
};

// Starts `arguments` (the program first, found on PATH), waits for it and reads its
// resource use; standard output is kept, standard error dropped.
ChildRun runChild(const QStringList &arguments)
{
    ChildRun run;
    const QString program = QStandardPaths::findExecutable(arguments.first());
    if (program.isEmpty())
        return run;
    std::vector<QByteArray> storage;
    for (const QString &argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    storage.front() = program.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return run;
    }
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    struct rusage usage { };
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return run;
    run.seconds = double(timer.nsecsElapsed()) / 1e9;
    run.peakBytes = qint64(usage.ru_maxrss) * 1024;
    return run;
}

void compare(const char *name, const QString &tree, const QString &self)
{
    const FilePath root = FilePath::fromString(tree);
    // Warm the page cache so that every contender reads the same cached tree.
    runChild({QStringLiteral("du"), QStringLiteral("-sx"), tree});
    const qint64 entries = std::max<qint64>(countEntries(root), 1);

    // Each side's last run is kept for its output and peak memory.
    ChildRun ours;
    ChildRun du;
    ChildRun gdu;
    const auto timed = [](ChildRun &last, const QStringList &arguments) {
        return [&last, arguments] {
            last = runChild(arguments);
            return last.seconds;
        };
    };
    const auto scan = timed(ours, {self, QStringLiteral("--scan"), tree});
    const bench::PairRuns withDu = bench::timePair(bench::runsPerFigure, scan,
        timed(du, {QStringLiteral("du"), QStringLiteral("-sx"), QStringLiteral("-B1"), tree}));
    const bench::PairRuns withGdu =
        bench::timePair(bench::runsPerFigure, scan, timed(gdu, {QStringLiteral("gdu"), QStringLiteral("-npx"), tree}));
    std::fprintf(stderr, "%s: %lld entries; quillbrook counted %s; du -sx -B1 says %s", name, entries,
        ours.output.trimmed().constData(), du.output.constData());

    bench::reportPair(name, withDu.ours, "du -sx", withDu.tool);
    const QByteArray gduName = QByteArray(name) + "-gdu";
    bench::reportPair(gduName.constData(), withGdu.ours, "gdu -npx", withGdu.tool);
    const QByteArray memory = QByteArray(name) + "-peak-memory";
    std::printf(
        "bench %s-quillbrook: %.0f bytes/entry\n", memory.constData(), double(ours.peakBytes) / double(entries));
    if (withGdu.tool.ok())
        std::printf("bench %s-gdu: %.0f bytes/entry\n", memory.constData(), double(gdu.peakBytes) / double(entries));
    std::fflush(stdout);
}

// The child: one scan, its totals on standard output.
int scanAndPrint(const QString &tree)
{
    CancelFlag cancel;
    const ScanOutcome outcome = performScan(FilePath::fromString(tree).standardized(), cancel, {});
    if (!outcome.result)
        return 1;
    std::printf("%lld bytes in %lld files\n", outcome.result->root->size, outcome.result->root->fileCount);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("--scan"))
        return scanAndPrint(arguments[2]);

    const QByteArray generated = bench::scratchFolder("disk-usage-1m");
    bench::generateLopsidedTree(generated);
    const QString self = QCoreApplication::applicationFilePath();
    compare("disk-usage-1m", QString::fromLocal8Bit(generated), self);
    compare("disk-usage-usr", QStringLiteral("/usr"), self);
    return 0;
}
