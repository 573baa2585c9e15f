// Copies (a) one file of 1 GiB and (b) a tree of 50,000 small files in nested folders
// with FileOperations, each beside `cp -a` of the same source, in the same run. Each
// copy goes to an emptied folder, with everything written out before the clock starts.
#include "bench_support.h"

#include "operations/file_operations.h"
#include "platform/fs/tree_removal.h"
#include "platform/fs/tree_size.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

using namespace qb;

namespace {

constexpr int folders = 250;
constexpr int filesPerFolder = 200;
constexpr qint64 largeSize = qint64(1) << 30;

// The sources are made once and reused by later runs (a marker says they are complete).
void generate(const QByteArray &base, const QByteArray &largeFile, const QByteArray &tree)
{
    const QByteArray marker = base + "/complete";
    if (::access(marker.constData(), F_OK) == 0)
        return;
    static_cast<void>(removeTree(FilePath(tree), RemoveOptions{.makeWritable = true})); // may not be there yet
    ::mkdir(tree.constData(), 0755);
    for (int f = 0; f < folders; ++f) {
        const QByteArray group = tree + "/pasta " + QByteArray::number(f / 25);
        const QByteArray folder = group + "/sub " + QByteArray::number(f);
        ::mkdir(group.constData(), 0755);
        ::mkdir(folder.constData(), 0755);
        for (int i = 0; i < filesPerFolder; ++i)
            bench::writeFile(
                QByteArray(folder + "/arquivo " + QByteArray::number(i) + ".txt"), 1024 + (i * 977) % 15360);
    }
    bench::writeFile(largeFile, largeSize);
    bench::writeFile(marker);
}

void clear(const QByteArray &path)
{
    static_cast<void>(removeTree(FilePath(path), RemoveOptions{.makeWritable = true})); // may not be there yet
}

// Empties both output folders (so that one copy at most takes room) and writes the
// removal out before the clock starts.
void freshOutputs(const QByteArray &out, const QByteArray &other)
{
    clear(other);
    clear(out);
    ::mkdir(out.constData(), 0755);
    bench::settle();
}

double timeQuillbrook(const QByteArray &source, const QByteArray &out)
{
    bool done = false;
    QEventLoop loop;
    QElapsedTimer timer;
    timer.start();
    FileOperations::shared().transfer(
        {FilePath(source)}, FilePath(out), false, QUuid::createUuid(), nullptr, [&](const TransferResult &result) {
            done = true;
            loop.quit();
            if (!result.errors.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(result.errors.join('\n')));
        });
    if (!done)
        loop.exec();
    return double(timer.nsecsElapsed()) / 1e9;
}

double timeCp(const QByteArray &source, const QByteArray &out)
{
    return bench::timeToolOnce(QStringLiteral("cp"),
        {QStringLiteral("-a"), QStringLiteral("--"), QString::fromLocal8Bit(source),
            QString::fromLocal8Bit(out + '/' + FilePath(source).lastComponentBytes())});
}

// Copies `source` into a fresh folder with each side in turn, `runs` times, and prints
// the summary line.
void compare(const char *name, const QByteArray &base, const QByteArray &source, int runs)
{
    const QByteArray oursOut = base + "/out-quillbrook";
    const QByteArray cpOut = base + "/out-cp";
    const qint64 sourceSize = treeSize(FilePath(source));
    const bench::PairRuns times = bench::timePair(
        runs,
        [&] {
            freshOutputs(oursOut, cpOut);
            const double seconds = timeQuillbrook(source, oursOut);
            const qint64 copied = treeSize(FilePath(oursOut).child(FilePath(source).lastComponentBytes()));
            if (copied != sourceSize)
                std::fprintf(stderr, "%s: copied %lld of %lld bytes\n", name, qlonglong(copied), qlonglong(sourceSize));
            return seconds;
        },
        [&] {
            freshOutputs(cpOut, oursOut);
            return timeCp(source, cpOut);
        });
    clear(oursOut);
    clear(cpOut);
    bench::reportPair(name, times.ours, "cp -a", times.tool);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray base = bench::scratchFolder("copy-file-and-tree");
    const QByteArray largeFile = base + "/grande.bin";
    const QByteArray tree = base + "/tree";
    generate(base, largeFile, tree);
    bench::settle();
    std::printf("(a) one file of %lld MiB; (b) %d small files in %d folders\n", qlonglong(largeSize >> 20),
        folders * filesPerFolder, folders);
    // One large copy takes under a second and is all kernel time on both sides, so a
    // stray write-back or a busy neighbour moves it by more than the two differ: more
    // runs steady its median.
    compare("copy-1gib-file", base, largeFile, 2 * bench::runsPerFigure + 1);
    compare("copy-50k-small-files", base, tree, bench::runsPerFigure);
    return 0;
}
