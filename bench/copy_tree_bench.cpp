// Copies (a) one file of 1 GiB and (b) a tree of 50,000 small files in nested folders
// with FileOperations, each beside `cp -a` of the same source, in the same run.
#include "bench_support.h"

#include "operations/file_operations.h"
#include "platform/fs/tree_removal.h"
#include "platform/fs/tree_size.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <limits>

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
    bench::writeFile(marker);
}

void clear(const QByteArray &path)
{
    removeTree(FilePath(path), RemoveOptions{.makeWritable = true});
}

double timeQuillbrook(const QByteArray &source, const QByteArray &out)
{
    clear(out);
    ::mkdir(out.constData(), 0755);
    bool done = false;
    QElapsedTimer timer;
    timer.start();
    FileOperations::shared().transfer(
        {FilePath(source)}, FilePath(out), false, QUuid::createUuid(), nullptr, [&](const TransferResult &result) {
            done = true;
            if (!result.errors.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(result.errors.join('\n')));
        });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return double(timer.nsecsElapsed()) / 1e9;
}

double timeCp(const QByteArray &source, const QByteArray &out)
{
    clear(out);
    ::mkdir(out.constData(), 0755);
    QProcess cp;
    QElapsedTimer timer;
    timer.start();
    cp.start(QStringLiteral("cp"),
        {QStringLiteral("-a"), QStringLiteral("--"), QString::fromLocal8Bit(source),
            QString::fromLocal8Bit(out + '/' + FilePath(source).lastComponentBytes())});
    if (!cp.waitForFinished(-1) || cp.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

// Copies `source` into a fresh folder with each side in turn, best of three, and
// prints the summary line.
void compare(const char *name, const QByteArray &base, const QByteArray &source)
{
    const QByteArray oursOut = base + "/out-quillbrook";
    const QByteArray cpOut = base + "/out-cp";
    double ours = std::numeric_limits<double>::max();
    double theirs = std::numeric_limits<double>::max();
    // Alternated, so that neither side alone profits from a warm cache.
    for (int run = 0; run < 3; ++run) {
        ours = std::min(ours, timeQuillbrook(source, oursOut));
        const double cp = timeCp(source, cpOut);
        theirs = cp < 0 ? -1 : std::min(theirs, cp);
    }
    const FilePath copy = FilePath(oursOut).child(FilePath(source).lastComponentBytes());
    if (treeSize(copy) != treeSize(FilePath(source)))
        std::fprintf(stderr, "%s: copied %lld of %lld bytes\n", name, qlonglong(treeSize(copy)),
            qlonglong(treeSize(FilePath(source))));
    clear(oursOut);
    clear(cpOut);
    bench::report(name, ours, "cp -a", theirs);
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
