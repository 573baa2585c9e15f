/*
 * Lists real temporary folders one level deep, either in one call or in two steps, names first and
 * statuses after, and checks the status lookups and the index sharing that go with it. Entries are
 * found by name, because the tests assume no particular order. The progress tests compare each
 * partial report with the final listing or with what has been taken by then. The threaded tests
 * count how often each index is handled, so a lost index shows as well as a repeated one, and
 * compare thread ids to see where the callbacks run.
 */
#include "platform/fs/directory_listing.h"
#include "platform/fs/parallel_chunks.h"

#include "support/test_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <thread>

using namespace qb;
using qb::test::TestDir;

// The result points into the listing's own vector, so it holds only while that listing lives
// unchanged. Null means that no entry has exactly these bytes, which lets a test check for absence
// too.
static const DirectoryEntry *find(const DirectoryListing &listing, const QByteArray &name)
{
    const auto it = std::find_if(
        listing.entries.begin(), listing.entries.end(), [&](const DirectoryEntry &e) { return e.name == name; });
    return it == listing.entries.end() ? nullptr : &*it;
}

TEST(DirectoryListing, ListsOneLevelWithRawNamesAndValues)
{
    TestDir dir;
    // A lone \xe9 byte is not valid UTF-8, so a name that went through text decoding on the way
    // would come back changed and not be found below.
    dir.createFile("caf\xe9.txt", "hello");
    dir.createDir("sub");
    dir.createFile("sub/deeper.txt");
    dir.createFile(".hidden");

    const DirectoryListing listing = listDirectory(dir.path());
    ASSERT_FALSE(listing.error);
    // The three are the raw-named file, "sub" and ".hidden": deeper.txt lies one level down, and
    // "." and ".." must not be listed.
    ASSERT_EQ(listing.entries.size(), 3u);

    const DirectoryEntry *cafe = find(listing, "caf\xe9.txt");
    ASSERT_TRUE(cafe);
    EXPECT_TRUE(cafe->status.isRegularFile());
    EXPECT_EQ(cafe->status.size, 5);
    EXPECT_GT(cafe->status.modified.tv_sec, 0);
    // The raw name leads back to the same file.
    EXPECT_TRUE(pathExists(dir.path().child(cafe->name)));

    const DirectoryEntry *sub = find(listing, "sub");
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->status.isDirectory());
    EXPECT_FALSE(find(listing, "deeper.txt"));
}

TEST(DirectoryListing, HiddenEntriesAreSkippedOnRequest)
{
    TestDir dir;
    dir.createFile(".hidden");
    dir.createFile("shown");
    const DirectoryListing listing = listDirectory(dir.path(), {.includeHidden = false});
    ASSERT_EQ(listing.entries.size(), 1u);
    EXPECT_EQ(listing.entries[0].name, QByteArray("shown"));
}

TEST(DirectoryListing, SymlinksToFoldersListAsFoldersAndDanglingOnesStillShow)
{
    TestDir dir;
    dir.createDir("real");
    dir.createSymlink("real", "link-to-folder");
    dir.createSymlink("missing-target", "dangling");

    const DirectoryListing listing = listDirectory(dir.path());
    ASSERT_FALSE(listing.error);
    const DirectoryEntry *link = find(listing, "link-to-folder");
    ASSERT_TRUE(link);
    // The type comes from the link's target while isSymlink still tells that the entry is a link,
    // so code that must not follow links has to look at both.
    EXPECT_TRUE(link->status.isDirectory());
    EXPECT_TRUE(link->status.isSymlink);

    const DirectoryEntry *dangling = find(listing, "dangling");
    ASSERT_TRUE(dangling);
    EXPECT_TRUE(dangling->status.isSymlink);
    // With no target to read, the status falls back to the link's own type instead of the entry
    // being dropped.
    EXPECT_EQ(dangling->status.type, EntryType::symlink);
}

TEST(DirectoryListing, ErrorsCarryTheirKindAndTheSystemText)
{
    TestDir dir;
    const DirectoryListing missing = listDirectory(dir / "nothing-here");
    ASSERT_TRUE(missing.error);
    EXPECT_TRUE(missing.error->isNotFound());
    EXPECT_FALSE(missing.error->message.isEmpty());

    // A path that exists but is no folder also counts as not found, so isNotFound() is no proof
    // that the path is free.
    const DirectoryListing notAFolder = listDirectory(dir.createFile("plain"));
    ASSERT_TRUE(notAFolder.error);
    EXPECT_TRUE(notAFolder.error->isNotFound());

    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder; the test command runs the suite as a normal user";
    // Mode 0000 shuts out the owner as well, but not root. The skip stands here and not at the top
    // so that the checks above run for every user.
    const FilePath locked = dir.createDir("locked", 0000);
    const DirectoryListing denied = listDirectory(locked);
    ASSERT_TRUE(denied.error);
    EXPECT_TRUE(denied.error->isPermission());
    EXPECT_TRUE(denied.entries.empty());
}

// A folder whose stats come slowly reports what it has read so far; with no interval
// every entry read is reported. Each report holds entries of the final listing in its
// order, never more than were read, and the last listing still holds them all.
TEST(DirectoryListing, ReportsTheEntriesReadSoFarInTheListingsOrder)
{
    TestDir dir;
    for (int i = 0; i < 300; ++i)
        dir.createFile(QByteArray("f") + QByteArray::number(i));
    // The names are copied out of each report because they can be judged only once the final
    // listing, and with it the order, is known.
    std::vector<std::vector<QByteArray>> reports;
    const DirectoryListing listing = listDirectory(dir.path(),
        {.onProgress =
                [&](const std::vector<DirectoryEntry> &soFar) {
                    std::vector<QByteArray> names;
                    for (const DirectoryEntry &entry : soFar)
                        names.push_back(entry.name);
                    reports.push_back(names);
                },
            .progressInterval = std::chrono::milliseconds(0)});
    ASSERT_FALSE(listing.error);
    ASSERT_EQ(listing.entries.size(), 300u);
    ASSERT_FALSE(reports.empty());
    // Maps each name to its position in the final listing: the size is read before the insertion,
    // so the first entry gets 0 and the next one 1.
    std::map<QByteArray, size_t> place;
    for (const DirectoryEntry &entry : listing.entries)
        place.emplace(entry.name, place.size());
    size_t previous = 0;
    for (const std::vector<QByteArray> &names : reports) {
        EXPECT_GE(names.size(), previous) << "a later report holds fewer entries";
        previous = names.size();
        for (size_t i = 0; i < names.size(); ++i) {
            // This has to come before the lookups below, since operator[] would insert an unknown
            // name with position 0 and hide the mistake.
            ASSERT_TRUE(place.contains(names[i]));
            // Strictly rising positions between neighbours prove the whole report is in order and
            // also that no name is in it twice. Gaps are allowed: positions 3, 7, 8 pass.
            if (i > 0) {
                EXPECT_LT(place[names[i - 1]], place[names[i]]) << "a report out of the listing's order";
            }
        }
    }
}

TEST(FileStatus, BirthTimeWhenTheFileSystemHasOne)
{
    TestDir dir;
    const FilePath file = dir.createFile("f");
    const auto status = statPath(file, FollowLinks::yes);
    ASSERT_TRUE(status);
    if (status->created) {
        // True of a file just made, but no general rule: a file whose modification time is set
        // back afterwards is younger than that time.
        EXPECT_LE(status->created->tv_sec, status->modified.tv_sec);
        EXPECT_TRUE(status->createdDate()->isValid());
    }
    EXPECT_FALSE(statPath(dir / "gone", FollowLinks::yes));
}

TEST(FileStatus, ExistenceCountsDanglingSymlinks)
{
    TestDir dir;
    const FilePath dangling = dir.createSymlink("nowhere", "link");
    // The link's own entry is what counts, so a free target path does not make the link's path
    // free.
    EXPECT_TRUE(pathExists(dangling));
    EXPECT_FALSE(pathExists(dir / "nowhere"));
}

// The two-step listing: entries gone between the reading of the names and their
// statuses are never taken; every other position is taken once, whichever thread reads
// it; the reports come on the calling thread after its own work, each naming taken
// positions only, in ascending order.
TEST(DirectoryListing, StatusesGoToTheCallerOncePerEntryStillThereAndReportsComeOnTheCallingThread)
{
    TestDir dir;
    constexpr size_t count = 5000; // enough for several reading threads
    for (size_t i = 0; i < count; ++i)
        dir.createFile(QByteArray("f") + QByteArray::number(qulonglong(i)));
    dir.createFile(".hidden");
    // The false leaves ".hidden" out, so positions 0 to 4999 stand for the "f" files alone. The
    // names must be read before the unlinks below, or the removed files would never be among them.
    const FolderReading reading = readFolder(dir.path(), false);
    ASSERT_FALSE(reading.error);
    ASSERT_EQ(reading.names.size(), count);
    std::set<QByteArray> gone;
    // Steps of 97 remove 52 entries, positions 0 to 4947, spread over the whole range so that the
    // gaps do not fall to one reading thread alone.
    for (size_t i = 0; i < count; i += 97) {
        gone.insert(reading.names.at(i).toByteArray());
        ASSERT_EQ(::unlink((dir / reading.names.at(i).toByteArray()).c_str()), 0);
    }

    // One counter for each position and not a flag, as a flag would hide an entry taken twice.
    // They are atomic because the reading threads raise them while the calling thread looks at
    // them in the reports.
    std::unique_ptr<std::atomic<int>[]> taken(new std::atomic<int>[count]);
    for (size_t i = 0; i < count; ++i)
        taken[i] = 0;
    const std::thread::id caller = std::this_thread::get_id();
    // This and the report count are plain variables because only callbacks expected on the calling
    // thread touch them; the thread id checks guard that assumption.
    bool meanwhileRan = false;
    int reports = 0;
    const StatOptions options{.onProgress =
                                  [&](std::span<const size_t> soFar) {
                                      ++reports;
                                      EXPECT_EQ(std::this_thread::get_id(), caller);
                                      EXPECT_TRUE(meanwhileRan) << "a report before the caller's own work";
                                      EXPECT_TRUE(std::is_sorted(soFar.begin(), soFar.end()));
                                      // A position may be reported only after its taker has
                                      // finished: 0 here would mean the report ran ahead, 2 that
                                      // two threads took the same entry.
                                      for (size_t i : soFar)
                                          EXPECT_EQ(taken[i].load(), 1) << "reported before it was taken";
                                  },
        .progressInterval = std::chrono::milliseconds(0)};
    statEntries(
        reading, options,
        [&](size_t i, const FileStatus &status) {
            EXPECT_TRUE(status.isRegularFile());
            ++taken[i];
        },
        [&] {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            meanwhileRan = true;
        });
    EXPECT_TRUE(meanwhileRan);
    EXPECT_GT(reports, 0);
    for (size_t i = 0; i < count; ++i) {
        // Position 97 was removed and must stay at 0, while its neighbour 98 must be at exactly 1.
        const bool wasRemoved = gone.contains(reading.names.at(i).toByteArray());
        EXPECT_EQ(taken[i].load(), wasRemoved ? 0 : 1) << reading.names.at(i).toByteArray().constData();
    }
}

// Whatever the count, the threads and the size of their turns, every index is worked on
// exactly once, and `meanwhile` runs once, on the calling thread.
TEST(ParallelChunks, SharedChunksCoverEveryIndexOnceAndRunMeanwhileOnTheCaller)
{
    struct Case {
        size_t count;
        size_t perThread;
        size_t grain;
    };
    // The cases sit on the edges: no items, fewer items than one thread's share, and uneven last
    // turns. 10,000 in turns of 7 leaves a turn of 4, and 4097 in turns of 4096 leaves a turn of
    // 1. A grain of 0 must still move forward instead of looping on empty turns.
    for (const Case &c : {Case{0, 1, 1}, Case{1, 1000, 256}, Case{999, 1000, 256}, Case{10'000, 100, 7},
             Case{10'000, 100, 0}, Case{4096, 1, 4096}, Case{4097, 1, 4096}}) {
        SCOPED_TRACE(testing::Message() << c.count << " items, " << c.perThread << " per thread, turns of " << c.grain);
        // Atomics can be neither copied nor moved, so the vector gets its full size at once; the
        // elements start at 0.
        std::vector<std::atomic<int>> seen(c.count);
        int meanwhile = 0;
        const std::thread::id caller = std::this_thread::get_id();
        runInSharedChunks(
            c.count, c.perThread, c.grain,
            [&](size_t begin, size_t end) {
                // Empty turns are not allowed, so with a count of 0 the work must not be called at
                // all, though meanwhile still runs once. A failed assertion leaves only this turn,
                // whose indexes then stay at 0 and fail the last check too.
                ASSERT_LT(begin, end);
                ASSERT_LE(end, c.count);
                for (size_t i = begin; i < end; ++i)
                    ++seen[i];
            },
            [&] {
                ++meanwhile;
                EXPECT_EQ(std::this_thread::get_id(), caller);
            });
        EXPECT_EQ(meanwhile, 1);
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](const std::atomic<int> &n) { return n == 1; }));
    }
}
