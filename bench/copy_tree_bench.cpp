// Copies (a) one file of 1 GiB and (b) a tree of 50,000 small files in nested folders
// with FileOperations, each beside `cp -a` of the same source, in the same run: medians
// of five runs of each side, the side that goes first alternating, synced before each.
#include "bench_support.h"

#include "operations/file_operations.h"
#include "platform/fs/tree_removal.h"
#include "platform/fs/tree_size.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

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
    removeTree(FilePath(tree), RemoveOptions{.makeWritable = true});
    ::mkdir(tree.constData(), 0755);
    for (int f = 0; f < folders; ++f) {
        const QByteArray group = tree + "/pasta " + QByteArray::number(f / 25);
        const QByteArray folder = group + "/sub " + QByteArray::number(f);
        ::mkdir(group.constData(), 0755);
        ::mkdir(folder.constData(), 0755);
        for (int i = 0; i < filesPerFolder; ++i)
            bench::writeFile(QByteArray(folder + "/arquivo " + QByteArray::number(i) + ".txt"), 1024 + (i * 977) % 15360);
    }
    bench::writeFile(largeFile, largeSize);
    ::sync();
    bench::writeFile(marker);
}

void clear(const QByteArray &path)
{
    removeTree(FilePath(path), RemoveOptions{.makeWritable = true});
}

// Every run starts from written-back data, so that neither side pays for the other's
// dirty pages. What a run made is removed before anything syncs it: on a file system
// mounted with `discard`, removing written-back blocks waits for the disk and takes
// longer than the copy.
void settle()
{
    ::sync();
}

// The bytes a run copied, then the copy is gone.
qint64 takeAway(const QByteArray &out, const QByteArray &source)
{
    const qint64 copied = treeSize(FilePath(out).child(FilePath(source).lastComponentBytes()));
    clear(out);
    return copied;
}

double timeQuillbrook(const QByteArray &source, const QByteArray &out)
{
    clear(out);
    ::mkdir(out.constData(), 0755);
    settle();
    QEventLoop loop;
    QElapsedTimer timer;
    timer.start();
    FileOperations::shared().transfer(
        {FilePath(source)}, FilePath(out), false, QUuid::createUuid(), nullptr, [&](const TransferResult &result) {
            if (!result.errors.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(result.errors.join('\n')));
            loop.quit();
        });
    loop.exec();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const qint64 copied = takeAway(out, source);
    if (const qint64 expected = treeSize(FilePath(source)); copied != expected)
        std::fprintf(stderr, "copied %lld of %lld bytes\n", qlonglong(copied), qlonglong(expected));
    return seconds;
}

double timeCp(const QByteArray &source, const QByteArray &out)
{
    clear(out);
    ::mkdir(out.constData(), 0755);
    settle();
    QProcess cp;
    QElapsedTimer timer;
    timer.start();
    cp.start(QStringLiteral("cp"),
        {QStringLiteral("-a"), QStringLiteral("--"), QString::fromLocal8Bit(source),
            QString::fromLocal8Bit(out + '/' + FilePath(source).lastComponentBytes())});
    const bool copied = cp.waitForFinished(-1) && cp.exitCode() == 0;
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    takeAway(out, source);
    return copied ? seconds : -1;
}

struct Spread {
    double median = 0;
    double min = 0;
    double max = 0;
};

Spread spreadOf(std::vector<double> seconds)
{
    std::sort(seconds.begin(), seconds.end());
    return Spread{seconds[seconds.size() / 2], seconds.front(), seconds.back()};
}

// Copies `source` into a fresh folder with each side in turn, five times each, the
// side that goes first alternating, and prints the medians with their spread and the
// summary line.
void compare(const char *name, const QByteArray &base, const QByteArray &source)
{
    std::fflush(stdout);
    constexpr int runs = 5;
    const QByteArray oursOut = base + "/out-quillbrook";
    const QByteArray cpOut = base + "/out-cp";
    std::vector<double> ours;
    std::vector<double> theirs;
    bool cpFailed = false;
    for (int run = 0; run < runs; ++run) {
        const bool cpFirst = run % 2 == 1;
        if (cpFirst)
            theirs.push_back(timeCp(source, cpOut));
        ours.push_back(timeQuillbrook(source, oursOut));
        if (!cpFirst)
            theirs.push_back(timeCp(source, cpOut));
        cpFailed = cpFailed || theirs.back() < 0;
    }
    const Spread us = spreadOf(ours);
    const Spread cp = spreadOf(theirs);
    std::printf("%s: quillbrook median of %d %.4f s (%.4f to %.4f), cp -a %.4f s (%.4f to %.4f)\n", name, runs,
        us.median, us.min, us.max, cp.median, cp.min, cp.max);
    bench::report(name, us.median, "cp -a", cpFailed ? -1 : cp.median);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray base = bench::scratchFolder("copy-file-and-tree");
    const QByteArray largeFile = base + "/grande.bin";
    const QByteArray tree = base + "/tree";
    generate(base, largeFile, tree);
    std::printf("(a) one file of %lld MiB; (b) %d small files in %d folders\n", qlonglong(largeSize >> 20),
        folders * filesPerFolder, folders);
    compare("copy-1gib-file", base, largeFile);
    compare("copy-50k-small-files", base, tree);
    return 0;
}
