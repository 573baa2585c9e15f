// Copies a generated tree (many small files in nested folders and a few large files)
// with FileOperations, beside `cp -a` of the same tree, in the same run.
#include "bench_support.h"

#include "operations/file_operations.h"
#include "platform/tree_removal.h"
#include "platform/tree_size.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <limits>

using namespace qb;

namespace {

constexpr int folders = 200;
constexpr int filesPerFolder = 100;
constexpr int largeFiles = 4;
constexpr qint64 largeSize = qint64(128) << 20;

void writeFile(const QByteArray &path, qint64 size)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    QByteArray chunk(qMin<qint64>(size, 1 << 20), Qt::Uninitialized);
    for (qsizetype i = 0; i < chunk.size(); ++i)
        chunk[i] = char(i * 131 + size);
    for (qint64 written = 0; written < size;) {
        const ssize_t n = ::write(fd, chunk.constData(), size_t(qMin<qint64>(chunk.size(), size - written)));
        if (n <= 0)
            break;
        written += n;
    }
    ::close(fd);
}

// The tree is made once and reused by later runs (a marker says it is complete).
QByteArray generate(const QByteArray &base)
{
    const QByteArray tree = base + "/tree";
    const QByteArray marker = base + "/complete";
    if (::access(marker.constData(), F_OK) == 0)
        return tree;
    removeTree(FilePath(tree), RemoveOptions{.makeWritable = true});
    ::mkdir(tree.constData(), 0755);
    for (int f = 0; f < folders; ++f) {
        const QByteArray group = tree + "/pasta " + QByteArray::number(f / 20);
        const QByteArray folder = group + "/sub " + QByteArray::number(f);
        ::mkdir(group.constData(), 0755);
        ::mkdir(folder.constData(), 0755);
        for (int i = 0; i < filesPerFolder; ++i)
            writeFile(QByteArray(folder + "/arquivo " + QByteArray::number(i) + ".txt"), 1024 + (i * 977) % 15360);
    }
    for (int i = 0; i < largeFiles; ++i)
        writeFile(QByteArray(tree + "/grande " + QByteArray::number(i) + ".bin"), largeSize);
    writeFile(marker, 0);
    return tree;
}

void clear(const QByteArray &path)
{
    removeTree(FilePath(path), RemoveOptions{.makeWritable = true});
}

double timeQuillbrook(const QByteArray &tree, const QByteArray &out)
{
    clear(out);
    ::mkdir(out.constData(), 0755);
    bool done = false;
    QElapsedTimer timer;
    timer.start();
    FileOperations::shared().transfer(
        {FilePath(tree)}, FilePath(out), false, QUuid::createUuid(), nullptr, [&](const TransferResult &result) {
            done = true;
            if (!result.errors.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(result.errors.join('\n')));
        });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return double(timer.nsecsElapsed()) / 1e9;
}

double timeCp(const QByteArray &tree, const QByteArray &out)
{
    clear(out);
    ::mkdir(out.constData(), 0755);
    QProcess cp;
    QElapsedTimer timer;
    timer.start();
    cp.start(QStringLiteral("cp"),
        {QStringLiteral("-a"), QStringLiteral("--"), QString::fromLocal8Bit(tree),
            QString::fromLocal8Bit(out + "/tree")});
    if (!cp.waitForFinished(-1) || cp.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QByteArray base = bench::scratchFolder("copy-tree");
    const QByteArray tree = generate(base);
    const QByteArray oursOut = base + "/out-quillbrook";
    const QByteArray cpOut = base + "/out-cp";

    double ours = std::numeric_limits<double>::max();
    double theirs = std::numeric_limits<double>::max();
    // Alternated, so that neither side alone profits from a warm cache.
    for (int run = 0; run < 3; ++run) {
        ours = std::min(ours, timeQuillbrook(tree, oursOut));
        const double cp = timeCp(tree, cpOut);
        theirs = cp < 0 ? -1 : std::min(theirs, cp);
    }
    const qint64 copied = treeSize(FilePath(oursOut + "/tree"));
    if (copied != treeSize(FilePath(tree)))
        std::fprintf(stderr, "copied %lld of %lld bytes\n", qlonglong(copied), qlonglong(treeSize(FilePath(tree))));
    clear(oursOut);
    clear(cpOut);
    std::printf("tree: %d small files in %d folders, %d files of %lld MiB\n", folders * filesPerFolder, folders,
        largeFiles, qlonglong(largeSize >> 20));
    bench::report("copy-tree", ours, "cp -a", theirs);
    return 0;
}
