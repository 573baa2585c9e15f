// The disk-usage scanner on real trees: sizes on disk, hard links, symlinks, refused
// folders, categories, progress and cancelling.
#include "disk/disk_scanner.h"

#include "platform/fs/cancel_flag.h"

#include "disk_test_support.h"
#include "support/test_dir.h"

#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

using namespace qb;
using qb::test::TestDir;

namespace {

// Runs performScan over trees made in a temporary folder and compares the outcome with what the
// system itself reports. The helper scan expects success and hands back the ScanResult; the tests
// of failure, progress and cancelling call performScan directly and look at result and error
// separately. allocated measures one entry and is the yardstick for single files, while duOfFiles
// gives an independent total for a whole tree. expectConsistent and describe both walk the
// finished tree, the first to check its sums and order, the second to make two scans comparable as
// text.
qint64 allocated(const FilePath &path)
{
    struct stat st { };
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path.toString().toStdString();
    // st_blocks is in units of 512 bytes whatever the file system's block size, and lstat measures
    // a symlink itself rather than its target.
    return qint64(st.st_blocks) * 512;
}

ScanResult scan(const FilePath &root, int threads = 0)
{
    CancelFlag cancel;
    ScanOutcome outcome = performScan(root, cancel, {}, threads);
    EXPECT_FALSE(outcome.error) << (outcome.error ? outcome.error->message.toStdString() : "");
    EXPECT_TRUE(outcome.result);
    // On failure the caller gets an empty ScanResult whose root is null, since the expectations
    // above record the failure without stopping the test.
    return outcome.result ? std::move(*outcome.result) : ScanResult{};
}

// The invariants of a finished tree, everywhere in it.
void expectConsistent(const DiskNode &node)
{
    if (!node.isDirectory) {
        EXPECT_EQ(node.fileCount, 1);
        EXPECT_TRUE(node.children.empty());
        return;
    }
    // Folded files have no node, so the sum starts from the remainder the folder keeps for them.
    qint64 size = node.otherFilesSize;
    qint64 files = node.otherFilesCount;
    for (size_t i = 0; i < node.children.size(); ++i) {
        const DiskNode &child = *node.children[i];
        EXPECT_EQ(child.parent, &node);
        size += child.size;
        files += child.fileCount;
        if (i > 0) {
            EXPECT_GE(node.children[i - 1]->size, child.size)
                << "largest first in " << node.url.toString().toStdString();
        }
        expectConsistent(child);
    }
    EXPECT_EQ(node.size, size) << node.url.toString().toStdString();
    EXPECT_EQ(node.fileCount, files) << node.url.toString().toStdString();
    EXPECT_TRUE(node.pendingFiles.empty());
}

const DiskNode *child(const DiskNode &node, const FilePath &url)
{
    for (const auto &candidate : node.children) {
        if (candidate->url == url)
            return candidate.get();
    }
    return nullptr;
}

// The whole tree as text: addresses, sizes, counts and order.
void describe(const DiskNode &node, QStringList &out, int depth = 0)
{
    // Two spaces of indent per level make the nesting part of the text, and a node without a
    // category prints a dash, so a changed depth or category shows up in the comparison.
    out << QStringLiteral("%1%2 s=%3 f=%4 os=%5 oc=%6 c=%7")
               .arg(QString(depth * 2, QLatin1Char(' ')), node.url.toString())
               .arg(node.size)
               .arg(node.fileCount)
               .arg(node.otherFilesSize)
               .arg(node.otherFilesCount)
               .arg(node.category ? rawValue(*node.category) : QStringLiteral("-"));
    for (const auto &item : node.children)
        describe(*item, out, depth + 1);
}

// The tree and the totals; of the largest files only their sizes, since which of
// several equally large files come first is not fixed.
std::string describe(const ScanResult &result)
{
    QStringList out;
    describe(*result.root, out);
    for (const auto &[category, bytes] : result.categories)
        out << rawValue(category) + QLatin1Char('=') + QString::number(bytes);
    for (const LargeFile &file : result.largestFiles)
        out << QString::number(file.size);
    return out.join(QLatin1Char('\n')).toStdString();
}

// The bytes `du -sx -B1` gives for the tree, less what folders and symlinks occupy
// themselves: the scan counts files only.
qint64 duOfFiles(const FilePath &root)
{
    QProcess du;
    // -s prints one total, -x stays on the root's file system and -B1 gives bytes; du counts a
    // file with several hard links once per run, which is what makes it comparable to the scan.
    du.start(QStringLiteral("du"), {QStringLiteral("-sx"), QStringLiteral("-B1"), root.toString()});
    EXPECT_TRUE(du.waitForFinished(30000));
    const qint64 total = du.readAllStandardOutput().split('\t').first().toLongLong();
    EXPECT_GT(total, 0);
    qint64 notFiles = 0;
    QList<FilePath> folders{root};
    // A worklist instead of recursion: each folder is charged once, when it is taken off. lstat
    // reports a link to a folder as a link, so it is never entered and links cannot lead the walk
    // in circles.
    while (!folders.isEmpty()) {
        const FilePath folder = folders.takeLast();
        notFiles += allocated(folder);
        for (const QString &name : TestDir::namesIn(folder)) {
            const FilePath path = folder.child(name);
            struct stat st { };
            ::lstat(path.c_str(), &st);
            if (S_ISDIR(st.st_mode))
                folders << path;
            else if (S_ISLNK(st.st_mode))
                notFiles += allocated(path);
        }
    }
    return total - notFiles;
}

void makeSparseFile(const FilePath &path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    // The length becomes 1 GiB without any data being written; the single byte at offset 512 MiB
    // then makes the file system allocate space around it alone.
    ASSERT_EQ(::ftruncate(fd, qint64(1) << 30), 0);
    ASSERT_EQ(::pwrite(fd, "x", 1, qint64(1) << 29), 1);
    ::close(fd);
}

} // namespace

TEST(DiskScanner, CountsTheBlocksOfEveryFileOnceLikeDu)
{
    TestDir dir;
    const FilePath root = dir.createDir("root");
    dir.createFile("root/top.txt", QByteArray(5000, 't'));
    dir.createDir("root/a");
    dir.createDir("root/a/deep");
    const FilePath shared = dir.createFile("root/a/shared.bin", QByteArray(70000, 's'));
    dir.createFile("root/a/deep/x.c", QByteArray(9000, 'x'));
    dir.createDir("root/b");
    dir.createFile("root/b/y.jpg", QByteArray(20000, 'y'));
    makeSparseFile(dir / "root/b/sparse");
    // Hard links: one within a top-level folder, one across two, one from the root level.
    ASSERT_EQ(::link(shared.c_str(), (dir / "root/a/deep/shared again").c_str()), 0);
    // root/a and root/b may be walked by different threads, so either of them may meet this file
    // first.
    ASSERT_EQ(::link(shared.c_str(), (dir / "root/b/shared in b").c_str()), 0);
    ASSERT_EQ(::link((dir / "root/b/y.jpg").c_str(), (dir / "root/y link").c_str()), 0);
    dir.createSymlink("top.txt", "root/link to top");
    dir.createSymlink("../b", "root/a/link to b");
    dir.createFifo("root/pipe");

    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        const ScanResult result = scan(root, threads);
        ASSERT_TRUE(result.root);
        expectConsistent(*result.root);
        EXPECT_EQ(result.root->size, duOfFiles(root));
        // Nine names lead to files, of which three are extra hard links, leaving six. The FIFO
        // counts as a file, the two symlinks do not.
        EXPECT_EQ(result.root->fileCount, 6) << "top, shared, x.c, y.jpg, sparse, pipe: each once";

        const DiskNode *b = child(*result.root, dir / "root/b");
        ASSERT_TRUE(b);
        const DiskNode *sparse = child(*b, dir / "root/b/sparse");
        ASSERT_TRUE(sparse);
        EXPECT_EQ(sparse->size, allocated(dir / "root/b/sparse"));
        EXPECT_LT(sparse->size, 1 << 20) << "a sparse file counts its written blocks only";

        const DiskNode *a = child(*result.root, dir / "root/a");
        ASSERT_TRUE(a);
        const qint64 sharedSize = allocated(shared);
        const qint64 withoutShared = allocated(dir / "root/a/deep/x.c");
        EXPECT_TRUE(a->size == withoutShared + sharedSize || a->size == withoutShared)
            << "the shared file counts in a or in b, not in both";
        // Both symlinks have names starting with link; the hard link named y link does not, so it
        // may appear here.
        for (const LargeFile &file : result.largestFiles)
            EXPECT_FALSE(file.url.lastComponentBytes().startsWith("link")) << "symlinks are not files";
    }
}

TEST(DiskScanner, CategoriesComeFromFoldersFirstThenExtensions)
{
    TestDir dir;
    const FilePath root = dir.createDir("root");
    dir.createDir("root/node_modules");
    dir.createDir("root/node_modules/pkg");
    // By its extension this would be an image. The folder above it decides first, so its bytes go
    // to developer and the images category is not even created.
    dir.createFile("root/node_modules/pkg/photo.jpg", QByteArray(8192, 'p'));
    dir.createFile("root/film.mp4", QByteArray(8192, 'f'));
    dir.createFile("root/empty.txt");
    dir.createFile("root/LEIA-ME");

    const ScanResult result = scan(root);
    EXPECT_EQ(result.categories.at(DiskCategory::developer), allocated(dir / "root/node_modules/pkg/photo.jpg"));
    EXPECT_EQ(result.categories.at(DiskCategory::videos), allocated(dir / "root/film.mp4"));
    EXPECT_EQ(result.categories.at(DiskCategory::documents), 0) << "a file of 0 bytes enters its category";
    EXPECT_EQ(result.categories.at(DiskCategory::other), 0);
    EXPECT_FALSE(result.categories.contains(DiskCategory::images));
    EXPECT_EQ(child(*result.root, dir / "root/node_modules")->category, DiskCategory::developer);
    EXPECT_EQ(child(*child(*result.root, dir / "root/node_modules"), dir / "root/node_modules/pkg")->category,
        DiskCategory::developer);

    ASSERT_EQ(result.largestFiles.size(), 2) << "empty files are not among the largest";
}

TEST(DiskScanner, TheResultDoesNotDependOnTheNumberOfThreads)
{
    TestDir dir;
    const FilePath root = dir.createDir("root");
    int serial = 0;
    for (int top = 0; top < 5; ++top) {
        const QByteArray topName = "root/t" + QByteArray::number(top);
        dir.createDir(topName);
        for (int sub = 0; sub < 6; ++sub) {
            const QByteArray subName = topName + "/s" + QByteArray::number(sub);
            dir.createDir(subName);
            // serial runs on across the folders, so the 900 files get varied lengths: number 243
            // has 8991 bytes and number 244 starts again at 28. Thirty files per folder is more
            // than the 25 a folder keeps as nodes, so folding is compared as well.
            for (int file = 0; file < 30; ++file, ++serial)
                dir.createFile(subName + "/f" + QByteArray::number(file) + (file % 2 ? ".txt" : ".png"),
                    QByteArray((serial * 37) % 9000, 'z'));
        }
    }
    dir.createFile("root/loose.mp3", QByteArray(3000, 'm'));

    const std::string single = describe(scan(root, 1));
    for (const int threads : {2, 8})
        EXPECT_EQ(describe(scan(root, threads)), single) << threads << " threads";
}

TEST(DiskScanner, RefusedFoldersAreCountedAndTheFirstSixtyNamed)
{
    // Permission bits do not stop the superuser, so the locked folders would be read and nothing
    // refused.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    TestDir dir;
    const FilePath root = dir.createDir("root");
    dir.createDir("root/nested");
    QList<FilePath> locked;
    // Mode 0 refuses reading. Even numbers lie in root and odd ones in nested, 31 and 30 of them,
    // one more in sum than the 60 paths that are kept.
    for (int i = 0; i < 61; ++i)
        locked << dir.createDir((i % 2 ? "root/nested/l" : "root/l") + QByteArray::number(i), 0);
    dir.createFile("root/nested/readable", QByteArray(100, 'r'));

    const ScanResult result = scan(root);
    // Opened again before the checks, because a failing ASSERT returns at once and would leave
    // locked folders behind for the clean-up.
    for (const FilePath &folder : std::as_const(locked))
        ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(result.unreadable, 61);
    ASSERT_EQ(result.unreadablePaths.size(), 60);
    for (const FilePath &path : result.unreadablePaths)
        EXPECT_TRUE(locked.contains(path)) << path.toString().toStdString();
    EXPECT_EQ(QSet<FilePath>(result.unreadablePaths.begin(), result.unreadablePaths.end()).size(), 60);
    EXPECT_EQ(result.root->fileCount, 1);
}

TEST(DiskScanner, ARootThatCannotBeReadIsAnErrorNotAnEmptyResult)
{
    TestDir dir;
    CancelFlag cancel;
    const ScanOutcome missing = performScan(dir / "missing", cancel, {});
    EXPECT_FALSE(missing.result);
    ASSERT_TRUE(missing.error);
    EXPECT_TRUE(missing.error->isNotFound());

    EXPECT_TRUE(performScan(dir.createFile("file"), cancel, {}).error);

    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    const FilePath locked = dir.createDir("locked", 0);
    const ScanOutcome refused = performScan(locked, cancel, {});
    ::chmod(locked.c_str(), 0755);
    EXPECT_FALSE(refused.result);
    ASSERT_TRUE(refused.error);
    EXPECT_TRUE(refused.error->isPermission());
}

TEST(DiskScanner, TheLastReportHoldsTheTotals)
{
    TestDir dir;
    const FilePath root = dir.createDir("root");
    dir.createDir("root/many");
    for (int i = 0; i < 1200; ++i)
        dir.createFile("root/many/f" + QByteArray::number(i), "x");
    dir.createFile("root/loose", "y");

    std::mutex mutex;
    QList<ScanProgress> reports;
    CancelFlag cancel;
    const ScanOutcome outcome = performScan(root, cancel, [&](const ScanProgress &progress) {
        // The callback may be entered from a scanning thread, so appending is guarded; the list is
        // read without the lock only after performScan has returned.
        std::lock_guard lock(mutex);
        reports << progress;
    });
    ASSERT_TRUE(outcome.result);
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last().files, outcome.result->root->fileCount);
    EXPECT_EQ(reports.last().bytes, outcome.result->root->size);
    EXPECT_EQ(reports.first().currentPath, dir / "root/many") << "batches name the folder they came from";
}

TEST(DiskScanner, ACancelledScanGivesNothing)
{
    TestDir dir;
    const FilePath root = qb::test::makeWideTree(dir, "root", 8);
    CancelFlag before;
    before.cancel();
    // Neither a result nor an error is how a caller recognises a cancelled scan, as opposed to a
    // failed one.
    const ScanOutcome early = performScan(root, before, {});
    EXPECT_FALSE(early.result);
    EXPECT_FALSE(early.error);

    // Cancelled from its own first report, while the walk runs.
    CancelFlag during;
    // This works only if a report comes before the walk is done; the flag must then also win over
    // whatever was already gathered.
    const ScanOutcome late = performScan(root, during, [&](const ScanProgress &) { during.cancel(); });
    EXPECT_FALSE(late.result);
    EXPECT_FALSE(late.error);
}

TEST(DiskScanner, OnlyTheKernelsOwnTreesAreExcludedAndOnlyByExactPath)
{
    // Three of the paths set to false catch a looser comparison: /proc/1 a match on parent
    // folders, /mnt/proc one on the last name, /running one on leading characters.
    const struct {
        const char *path;
        bool excluded;
    } cases[] = {
        {"/proc", true},
        {"/sys", true},
        {"/dev", true},
        {"/run", true},
        {"/home", false},
        {"/proc/1", false},
        {"/mnt/proc", false},
        {"/running", false},
        {"/", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isExcludedFromScan(FilePath(QByteArray(c.path))), c.excluded) << c.path;
}
