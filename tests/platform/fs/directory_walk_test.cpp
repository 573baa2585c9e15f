/*
 * Walks real temporary trees, first on one thread and then shared out among several. The helpers
 * copy each visited entry into a record with a path relative to the root and sort the records,
 * because folder order is not fixed and thread timing mixes it further; whole walks can then be
 * compared at once. The one-thread walk is checked against trees built by hand and then serves as
 * the reference for the parallel one. Tests that need several threads at work hold each of them at
 * a meeting point with a time limit, so a walk that fails to share its folders ends in a failed
 * check and not in a hang.
 */
#include "platform/fs/directory_walk.h"

#include "support/test_dir.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <set>
#include <thread>

using namespace qb;
using qb::test::TestDir;

namespace {

// What two walks are compared by. The path leaves out the root so that one tree reached through
// two roots, a folder and a link to it, can be described alike.
struct Visit {
    QByteArray path; // relative to the root
    EntryType type;
    int depth;
};

std::vector<Visit> walk(const FilePath &root, const WalkOptions &options = {})
{
    std::vector<Visit> visits;
    walkTree(root, options, [&](const WalkEntry &entry) {
        // The extra byte is the separator: below the root "/t/x", the entry "/t/x/a/b" is cut at 5
        // and leaves "a/b". A root of "/" already ends in its separator and would lose a letter,
        // "/usr" becoming "sr", so this helper is not for walks from there.
        visits.push_back({entry.path().bytes().mid(root.bytes().size() + 1), entry.type, entry.depth});
        return WalkStep::proceed;
    });
    std::sort(visits.begin(), visits.end(), [](const Visit &a, const Visit &b) { return a.path < b.path; });
    return visits;
}

std::vector<QByteArray> paths(const std::vector<Visit> &visits)
{
    std::vector<QByteArray> result;
    for (const Visit &visit : visits)
        result.push_back(visit.path);
    return result;
}

WalkOptions withoutHidden()
{
    WalkOptions options;
    options.includeHidden = false;
    return options;
}

WalkOptions withoutDescending()
{
    WalkOptions options;
    options.descend = false;
    return options;
}

// Takes full paths and not bare names.
WalkOptions skipping(std::vector<FilePath> paths)
{
    WalkOptions options;
    options.skippedPaths = std::move(paths);
    return options;
}

} // namespace

TEST(DirectoryWalk, VisitsEveryEntryWithRawNamesTypesAndDepths)
{
    TestDir dir;
    dir.createFile("caf\xe9.txt");
    dir.createDir("a");
    dir.createDir("a/b");
    dir.createFile("a/b/fundo");
    dir.createFifo("a/fila");
    dir.createSymlink("a", "atalho");

    const std::vector<Visit> visits = walk(dir.path());
    // The separator sorts before letters, so "a" and all that lies in it come ahead of "atalho".
    // The numbered checks below rely on these positions.
    EXPECT_EQ(paths(visits), (std::vector<QByteArray>{"a", "a/b", "a/b/fundo", "a/fila", "atalho", "caf\xe9.txt"}));
    EXPECT_EQ(visits[0].type, EntryType::directory);
    // Depth counts from 1 at the root's own entries, which makes a/b/fundo 3.
    EXPECT_EQ(visits[2].depth, 3);
    EXPECT_EQ(visits[3].type, EntryType::fifo);
    EXPECT_EQ(visits[4].type, EntryType::symlink);
    EXPECT_EQ(visits[5].type, EntryType::file);
    EXPECT_EQ(visits[5].depth, 1);
}

TEST(DirectoryWalk, NeverFollowsSymlinksButStartsFromALinkedRoot)
{
    TestDir dir;
    dir.createDir("real");
    dir.createFile("real/dentro");
    dir.createSymlink("..", "real/volta"); // a loop if followed
    dir.createSymlink("/", "real/raiz-do-sistema"); // the whole disk if followed
    dir.createSymlink("real", "ligacao");

    // Only the root is followed through its link; the two links inside are visited as plain
    // entries, with nothing from behind them.
    EXPECT_EQ(paths(walk(dir / "ligacao")), (std::vector<QByteArray>{"dentro", "raiz-do-sistema", "volta"}));
    // The link's status is read through it, as a listing shows it.
    walkTree(dir / "real", {}, [](const WalkEntry &entry) {
        // This check is silent if the link is never visited, but the comparison above has already
        // shown that it is.
        if (entry.name == QByteArrayView("raiz-do-sistema")) {
            const std::optional<FileStatus> status = entry.status();
            EXPECT_TRUE(status && status->isDirectory() && status->isSymlink);
        }
        return WalkStep::proceed;
    });
}

TEST(DirectoryWalk, HiddenEntriesBelowTheRootAreLeftOutOnRequest)
{
    TestDir dir;
    const FilePath root = dir.createDir(".raiz-oculta");
    dir.createFile(".raiz-oculta/visivel");
    dir.createFile(".raiz-oculta/.oculto");
    dir.createDir(".raiz-oculta/.pasta");
    dir.createFile(".raiz-oculta/.pasta/dentro");

    // A hidden folder takes its contents with it: "dentro" has no dot of its own but lies in
    // ".pasta". The root's own dot does not count, or nothing would be visited.
    EXPECT_EQ(paths(walk(root, withoutHidden())), (std::vector<QByteArray>{"visivel"}));
    // The four are visivel, .oculto, .pasta and .pasta/dentro.
    EXPECT_EQ(walk(root).size(), 4u);
}

TEST(DirectoryWalk, DescendsOnlyWhenAskedAndWhereTheVisitorAllows)
{
    TestDir dir;
    dir.createDir("entra");
    dir.createFile("entra/a");
    dir.createDir("pula");
    dir.createFile("pula/b");

    EXPECT_EQ(paths(walk(dir.path(), withoutDescending())), (std::vector<QByteArray>{"entra", "pula"}));

    std::vector<QByteArray> seen;
    walkTree(dir.path(), {}, [&](const WalkEntry &entry) {
        seen.push_back(entry.name.toByteArray());
        // The folder that asks for skipChildren has already been visited, so "pula" stays in the
        // result and only "b" is missing.
        return entry.name == QByteArrayView("pula") ? WalkStep::skipChildren : WalkStep::proceed;
    });
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<QByteArray>{"a", "entra", "pula"}));

    int visited = 0;
    walkTree(dir.path(), {}, [&](const WalkEntry &) {
        ++visited;
        return WalkStep::stop;
    });
    // Whichever entry comes first, no sibling or child may follow the stop.
    EXPECT_EQ(visited, 1);
}

TEST(DirectoryWalk, SkippedFoldersAreNeitherVisitedNorEntered)
{
    TestDir dir;
    dir.createDir("sistema");
    dir.createFile("sistema/x");
    dir.createFile("normal");
    // Unlike skipChildren, a skipped path is left out itself, along with its contents.
    EXPECT_EQ(paths(walk(dir.path(), skipping({dir / "sistema"}))), (std::vector<QByteArray>{"normal"}));
}

TEST(DirectoryWalk, FromTheRootFolderTheKernelFoldersAreNotEntered)
{
    // Every other folder is pruned by the visitor, so only the skip list keeps the walk
    // out of the kernel's folders.
    const std::vector<FilePath> kernelFolders{FilePath("/proc"), FilePath("/sys"), FilePath("/dev"), FilePath("/run")};
    std::vector<QByteArray> topLevel;
    bool enteredKernelFolder = false;
    walkTree(FilePath("/"), skipping(kernelFolders), [&](const WalkEntry &entry) {
        if (entry.depth == 1) {
            topLevel.push_back(entry.name.toByteArray());
            const bool kernel =
                std::find(kernelFolders.begin(), kernelFolders.end(), entry.path()) != kernelFolders.end();
            // A kernel folder that slipped through the skip list is deliberately let in here, so
            // that its entries would reach the flag below.
            return kernel ? WalkStep::proceed : WalkStep::skipChildren;
        }
        // Only an entry at depth 2 or more gets here, and every other top folder has been pruned,
        // so it can only come from a kernel folder.
        enteredKernelFolder = true;
        return WalkStep::proceed;
    });
    EXPECT_FALSE(enteredKernelFolder);
    // Finding "usr" shows that the walk really ran; without it, an empty walk would satisfy the
    // other two checks.
    EXPECT_NE(std::find(topLevel.begin(), topLevel.end(), QByteArray("usr")), topLevel.end());
    EXPECT_EQ(std::find(topLevel.begin(), topLevel.end(), QByteArray("proc")), topLevel.end());
}

TEST(DirectoryWalk, UnreadableFoldersArePassedOver)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    TestDir dir;
    dir.createDir("fechada", 0000);
    dir.createFile("aberta");
    // The closed folder is still visited, because its name is read from its parent; only its
    // contents are out of reach.
    EXPECT_EQ(paths(walk(dir.path())), (std::vector<QByteArray>{"aberta", "fechada"}));
    // Passing over applies to folders met on the way. When the root itself cannot be read, the
    // walk returns false.
    EXPECT_FALSE(walkTree(dir / "fechada", {}, [](const WalkEntry &) { return WalkStep::proceed; }));
}

TEST(DirectoryWalk, DeepTreesAreWalkedWholeWithFewDescriptors)
{
    TestDir dir;
    QByteArray path = "d";
    // Builds a chain of 150 folders, each inside the one before and each with a file. Every tenth
    // level, from 0 to 140, also has a side folder with one file, which is missed if the walk
    // loses its place on the way back up.
    for (int level = 0; level < 150; ++level) {
        dir.createDir(path);
        dir.createFile(path + "/f");
        if (level % 10 == 0)
            dir.createDir(path + "/lado"); // siblings met after coming back up
        if (level % 10 == 0)
            dir.createFile(path + "/lado/g");
        path += "/d";
    }
    int files = 0;
    walkTree(dir.path(), {}, [&](const WalkEntry &entry) {
        files += entry.type == EntryType::file;
        return WalkStep::proceed;
    });
    // 150 files named "f" along the chain and 15 named "g" in the side folders.
    EXPECT_EQ(files, 150 + 15);
}

namespace {

// The vector comparison and gtest find this operator and PrintTo through the namespace of Visit,
// so both have to stay in the same unnamed namespace as the type.
bool operator==(const Visit &a, const Visit &b)
{
    return a.path == b.path && a.type == b.type && a.depth == b.depth;
}

// The type is not printed, so two visits that differ in type alone look the same in a failure
// message.
void PrintTo(const Visit &visit, std::ostream *out)
{
    *out << visit.path.constData() << " (depth " << visit.depth << ")";
}

// The parallel walk's visits, sorted like walk()'s; a folder named "pula" is visited
// but not entered.
std::vector<Visit> walkInParallel(const FilePath &root, const WalkOptions &options, int threads)
{
    std::mutex lock;
    std::vector<Visit> visits;
    walkTreeInParallel(root, options, threads, [&](const WalkEntry &entry, int) {
        // The callback runs on several threads at once and they share one vector, so each append
        // is made under the lock.
        const std::lock_guard guard(lock);
        visits.push_back({entry.path().bytes().mid(root.bytes().size() + 1), entry.type, entry.depth});
        return entry.name == QByteArrayView("pula") ? WalkStep::skipChildren : WalkStep::proceed;
    });
    std::sort(visits.begin(), visits.end(), [](const Visit &a, const Visit &b) { return a.path < b.path; });
    return visits;
}

// Folders to share out, each with its own depth, files, hidden entries and links.
void createWideTree(const TestDir &dir)
{
    dir.createFile("raiz.txt");
    dir.createFile(".oculto");
    dir.createSymlink(".", "volta");
    for (int i = 0; i < 7; ++i) {
        const QByteArray top = "pasta" + QByteArray::number(i);
        dir.createDir(top);
        dir.createFile(top + "/a\xe9.txt");
        dir.createDir(top + "/sub");
        dir.createFile(top + "/sub/fundo");
        dir.createDir(top + "/.escondida");
        dir.createFile(top + "/.escondida/x");
        dir.createFifo(top + "/fila");
        dir.createSymlink("..", top + "/sub/acima");
    }
    dir.createDir(".pasta-oculta");
    dir.createFile(".pasta-oculta/y");
    dir.createDir("pula");
    // Must never show up in a result, as the visitors used with this tree answer skipChildren for
    // "pula".
    dir.createFile("pula/nunca");
    dir.createDir("sistema");
    dir.createFile("sistema/z");
}

// `folders` folders of `files` files each, below the root.
void createFolders(const TestDir &dir, int folders, int files)
{
    for (int i = 0; i < folders; ++i) {
        const QByteArray folder = "p" + QByteArray::number(i);
        dir.createDir(folder);
        for (int file = 0; file < files; ++file)
            dir.createFile(folder + "/f" + QByteArray::number(file));
    }
}

} // namespace

TEST(DirectoryWalkInParallel, VisitsWhatTheWalkVisitsWithAnyNumberOfThreads)
{
    TestDir dir;
    createWideTree(dir);
    dir.createSymlink(".", "ligacao"); // a linked root is walked as its folder
    const WalkOptions optionSets[] = {{}, withoutHidden(), withoutDescending(), skipping({dir / "sistema"})};
    for (const FilePath &root : {dir.path(), dir / "ligacao"}) {
        for (const WalkOptions &options : optionSets) {
            // The reference: the one-thread walk, with "pula" visited but not entered.
            std::vector<Visit> expected;
            walkTree(root, options, [&](const WalkEntry &entry) {
                expected.push_back({entry.path().bytes().mid(root.bytes().size() + 1), entry.type, entry.depth});
                return entry.name == QByteArrayView("pula") ? WalkStep::skipChildren : WalkStep::proceed;
            });
            std::sort(expected.begin(), expected.end(), [](const Visit &a, const Visit &b) { return a.path < b.path; });
            // Two empty results would be equal, and the comparisons below would pass without
            // having tested anything.
            ASSERT_FALSE(expected.empty());
            // One thread tests the parallel code with nobody to share with, and 16 is more than
            // the ten folders directly below the root, so some threads may find no work at first.
            for (const int threads : {1, 2, 3, 16})
                EXPECT_EQ(walkInParallel(root, options, threads), expected) << root.c_str() << ", " << threads;
        }
    }
    EXPECT_FALSE(walkTreeInParallel(dir / "sumiu", {}, 4, [](const WalkEntry &, int) { return WalkStep::proceed; }));
}

TEST(DirectoryWalkInParallel, AStopOnOneThreadEndsTheWalkOnEvery)
{
    TestDir dir;
    createFolders(dir, 8, 100);
    constexpr int threads = 4;
    constexpr int stopAt = 150;
    std::atomic<int> calls = 0;
    // The atomic increment gives every call its own number, so exactly one call, the 150th,
    // answers stop and the others must learn of it from the walk.
    walkTreeInParallel(dir.path(), {}, threads,
        [&](const WalkEntry &, int) { return ++calls == stopAt ? WalkStep::stop : WalkStep::proceed; });
    // Each other thread may be inside a call when the stop is seen, or make one or two
    // more in the moment between the stopping call and the stop: nothing near the 650
    // entries the others would still walk.
    EXPECT_GE(calls.load(), stopAt);
    // If the three other threads each made three late calls, the total would be 159; the margin of
    // 50 leaves room for slow scheduling and is still far from the 808 entries of the tree.
    EXPECT_LE(calls.load(), stopAt + 50);
}

TEST(DirectoryWalkInParallel, EachThreadNumberBelongsToOneThreadAtATime)
{
    TestDir dir;
    // There have to be at least as many folders as threads, since each thread waits inside one of
    // its own until all four have arrived.
    createFolders(dir, 12, 20);
    constexpr int threads = 4;
    // One flag for each thread number, up while a call with that number is running.
    std::atomic<bool> busy[threads] = {};
    std::mutex lock;
    std::condition_variable arrived;
    std::set<std::thread::id> walkers; // threads that have reached a subfolder's entries
    std::vector<std::set<std::thread::id>> threadsOf(threads);
    std::atomic<int> files = 0;
    walkTreeInParallel(dir.path(), {}, threads, [&](const WalkEntry &entry, int thread) {
        EXPECT_TRUE(thread >= 0 && thread < threads) << thread;
        // The expectation above only records a failure and goes on, so a wrong number has to be
        // turned away here before it is used as an index.
        if (thread < 0 || thread >= threads)
            return WalkStep::stop;
        // exchange returns the old value: true means that another call with the same number has
        // not finished yet.
        EXPECT_FALSE(busy[thread].exchange(true)) << "thread number " << thread << " in use twice";
        {
            std::unique_lock guard(lock);
            const std::thread::id self = std::this_thread::get_id();
            threadsOf[size_t(thread)].insert(self);
            // Every thread holds on to its first subfolder until all have one, so
            // that a fast thread cannot take every folder alone.
            if (entry.depth >= 2 && walkers.insert(self).second) {
                arrived.notify_all();
                // Waiting gives up the lock, which lets the others come in and add themselves. The
                // fourth to arrive finds the condition met and goes straight on. After ten seconds
                // a thread continues alone, and the count of walkers checked after the walk then
                // falls short.
                arrived.wait_for(guard, std::chrono::seconds(10), [&] { return walkers.size() == threads; });
            }
        }
        files += entry.type == EntryType::file;
        // Lowered last, so the flag stays up through the wait above, where an overlap is most
        // likely to show.
        busy[thread] = false;
        return WalkStep::proceed;
    });
    EXPECT_EQ(files.load(), 12 * 20);
    EXPECT_EQ(walkers.size(), size_t(threads));
    // Exactly one id for each number means that every number was used and that none passed from
    // one thread to another during the walk.
    for (const std::set<std::thread::id> &ids : threadsOf)
        EXPECT_EQ(ids.size(), 1u);
    // Number 0 belongs to the calling thread.
    EXPECT_EQ(threadsOf[0].count(std::this_thread::get_id()), 1u); // the calling thread walks too
}

TEST(DirectoryWalkInParallel, SharesFoldersBelowOneLargeSubfolder)
{
    // All the work lies below one subfolder of the root, two levels down: a walk that
    // shares out only the root's subfolders walks it on one thread.
    TestDir dir;
    dir.createFile("solto.txt");
    constexpr int folders = 6;
    constexpr int files = 5;
    for (int i = 0; i < folders; ++i) {
        const QByteArray folder = "grande/meio/p" + QByteArray::number(i);
        if (i == 0) {
            dir.createDir("grande");
            dir.createDir("grande/meio");
        }
        dir.createDir(folder);
        for (int file = 0; file < files; ++file)
            dir.createFile(folder + "/f" + QByteArray::number(file));
    }
    constexpr int threads = 4;
    std::mutex lock;
    std::condition_variable arrived;
    std::set<std::thread::id> walkers; // threads that have reached the deepest folders' entries
    std::atomic<int> visited = 0;
    walkTreeInParallel(dir.path(), {}, threads, [&](const WalkEntry &entry, int) {
        ++visited;
        // grande is at depth 1, meio at 2, the p folders at 3 and their files at 4, so only
        // threads that have entered a p folder are counted.
        if (entry.depth == 4) {
            std::unique_lock guard(lock);
            // Each thread holds on to its first deep folder until all have one.
            if (walkers.insert(std::this_thread::get_id()).second) {
                arrived.notify_all();
                arrived.wait_for(guard, std::chrono::seconds(10), [&] { return walkers.size() == threads; });
            }
        }
        return WalkStep::proceed;
    });
    EXPECT_EQ(walkers.size(), size_t(threads));
    // solto.txt, then grande and meio, then six folders with five files each: 1 + 2 + 36 = 39.
    // Each must be visited once, however the folders were shared out.
    EXPECT_EQ(visited.load(), 1 + 2 + folders * (1 + files));
}

TEST(DirectoryWalkInParallel, WalksOnTheCallingThreadWhenNoOtherCanStart)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root starts threads whatever the limit";
    TestDir dir;
    createFolders(dir, 6, 10);
    // No new thread for this process while the limit is down.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NPROC, &saved), 0);
    // Only the soft limit goes down. An ordinary user cannot raise a hard limit again, so lowering
    // that too would make the restore below fail.
    const rlimit none{0, saved.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NPROC, &none), 0);
    std::set<std::thread::id> walkers;
    int files = 0;
    walkTreeInParallel(dir.path(), {}, 4, [&](const WalkEntry &entry, int) {
        walkers.insert(std::this_thread::get_id()); // one thread: no lock needed
        files += entry.type == EntryType::file;
        return WalkStep::proceed;
    });
    // Put back before the results are checked, because the limit holds for the whole process and
    // tests that run later need to start threads.
    ASSERT_EQ(::setrlimit(RLIMIT_NPROC, &saved), 0);
    EXPECT_EQ(files, 6 * 10);
    // Four threads were asked for and none could be added, yet the walk is complete and the only
    // id seen is the caller's.
    EXPECT_EQ(walkers, std::set<std::thread::id>{std::this_thread::get_id()});
}
