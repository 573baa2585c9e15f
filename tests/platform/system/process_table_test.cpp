/*
 * Checks how a process list is read from /proc, in three steps: the parsing of one stat line, a
 * whole fake tree, and real child processes. The fake tree supplies what a live system cannot be
 * made to show on demand, such as unreadable files and absurd page counts. The real children show
 * that the figures agree with the kernel's, and that a reader used repeatedly notices processes
 * that come, go and use time. Entries are looked up by pid, so the tests do not depend on the
 * order of the table.
 */
#include "platform/system/process_table.h"

#include "support/child_process.h"
#include "support/fake_proc_tree.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

using namespace qb;
using qb::test::FakeProcess;
using qb::test::FakeProcTree;

namespace {

// The result points into the given vector, so it holds only until that vector is assigned anew or
// destroyed. It is null when no entry has the pid, which is why callers assert it before use.
const ProcessEntry *findPid(const std::vector<ProcessEntry> &entries, int pid)
{
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const ProcessEntry &e) { return e.pid == pid; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

// The name runs from the first opening to the last closing parenthesis, here "a) b (c)", and the
// fields are counted from there. Splitting the line at spaces would make three words of the name
// and take "(c))" for the parent's pid.
TEST(ProcessStat, FieldsCountFromTheLastParenthesis)
{
    // A program may call itself anything, parentheses and spaces included.
    const auto stat = parseProcessStat("42 (a) b (c)) S 7 42 42 0 -1 4194560 10 0 0 0 150 50 0 0 20 0 3 0 9876 "
                                       "1000 200 18446744073709551615\n");
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->command, "a) b (c)");
    EXPECT_EQ(stat->parentPid, 7);
    EXPECT_EQ(stat->userTicks, 150u);
    EXPECT_EQ(stat->systemTicks, 50u);
    EXPECT_EQ(stat->threads, 3);
    EXPECT_EQ(stat->startTime, 9876u);
    EXPECT_EQ(stat->residentPages, 200u);
    // This line ends with field 22, the start time, so only the memory figure behind it is absent.
    const auto cut = parseProcessStat("42 (x) S 7 42 42 0 -1 4194560 10 0 0 0 150 50 0 0 20 0 3 0 9876\n");
    ASSERT_TRUE(cut) << "the fields up to the start time are enough";
    EXPECT_FALSE(cut->residentPages);

    // No closing parenthesis in the second, and in the third an end after the system time, before
    // the threads and the start time: such a line is refused whole.
    for (const char *broken : {"", "42 (x S 7", "42 (x) S 7 42 42 0 -1 4194560 10 0 0 0 150 50"})
        EXPECT_FALSE(parseProcessStat(broken)) << broken;
}

TEST(ProcessTable, ReadsEachProcessFolder)
{
    FakeProcTree tree;
    FakeProcess plain;
    plain.pid = 300;
    plain.command = "editor";
    plain.parentPid = 1;
    plain.userTicks = 150; // 1.5 s at 100 ticks a second
    plain.systemTicks = 50;
    plain.threads = 4;
    plain.startTime = 777;
    plain.executable = "/usr/bin/editor (deleted)";
    tree.setProcess(plain);

    FakeProcess refused; // another user's process: no exe link, no status
    refused.pid = 301;
    refused.status = {};
    refused.residentPages = std::nullopt; // and a stat that stops early
    tree.setProcess(refused);

    FakeProcess absurd; // a page count whose bytes overflow
    absurd.pid = 302;
    // The count itself still fits in 64 unsigned bits, so it parses; only multiplying it by the
    // page size overflows.
    absurd.residentPages = 18'000'000'000'000'000'000ull;
    tree.setProcess(absurd);

    FakeProcess kernel;
    kernel.pid = 2;
    kernel.command = "kthreadd";
    kernel.kernelThread = true;
    tree.setProcess(kernel);

    tree.setProcFile("self", "not a process"); // and other entries that are no pids
    tree.setProcFile("stat", "cpu 1 2 3 4\n");

    const auto entries = readProcessTable(tree.procRoot());
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 3u) << "the kernel thread and the other entries left out";

    const ProcessEntry *editor = findPid(*entries, 300);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->command, "editor");
    // The kernel appends " (deleted)" to the exe link once the file is gone, and the reader takes
    // it off again.
    EXPECT_EQ(editor->executable, "/usr/bin/editor");
    EXPECT_EQ(editor->effectiveUid, ::geteuid()) << "the owner of its folder, not its status's uids";
    // 150 user and 50 system ticks make 200; at 100 ticks a second that is 2'000'000'000 ns. The
    // tick rate is asked of the system, so the test holds at other rates too.
    EXPECT_EQ(editor->cpuTimeNs, 200 * 1'000'000'000ull / quint64(::sysconf(_SC_CLK_TCK)));
    // No page count is set for this process above, so the 250 is FakeProcess's default; with pages
    // of 4096 bytes it makes 1'024'000.
    EXPECT_EQ(editor->residentBytes, 250 * ::sysconf(_SC_PAGESIZE));
    EXPECT_EQ(editor->threads, 4);
    EXPECT_EQ(editor->startTime, 777u);

    const ProcessEntry *other = findPid(*entries, 301);
    // A process whose details cannot be read stays in the table, with an empty path and -1 for its
    // memory.
    ASSERT_TRUE(other);
    EXPECT_EQ(other->executable, "");
    EXPECT_EQ(other->effectiveUid, ::geteuid()) << "its folder's owner, readable where its status is not";
    EXPECT_EQ(other->residentBytes, -1);
    const ProcessEntry *overflowing = findPid(*entries, 302);
    ASSERT_TRUE(overflowing);
    EXPECT_EQ(overflowing->residentBytes, -1) << "no figure rather than a wrapped one";

    EXPECT_FALSE(readProcessTable(tree.procRoot() + "/missing"));
}

TEST(ProcessTable, RealChildWithItsThreads)
{
    qb::test::ChildProcess child({"threads", "5"});
    const auto entries = readProcessTable("/proc");
    ASSERT_TRUE(entries);
    const ProcessEntry *entry = findPid(*entries, child.pid());
    ASSERT_TRUE(entry);
    // The five threads asked for and the main thread.
    EXPECT_EQ(entry->threads, 6);
    EXPECT_EQ(entry->parentPid, ::getpid());
    EXPECT_EQ(entry->executable, qb::test::ChildProcess::program());
    EXPECT_EQ(entry->effectiveUid, ::geteuid());
    EXPECT_GT(entry->residentBytes, 0);
    EXPECT_EQ(readProcessStartTime("/proc", child.pid()), entry->startTime);
}

namespace {

// The count includes "." and ".." and the descriptor that opendir itself holds. These are the same
// at each call, so only the difference between two counts means anything. It is 0 if the folder
// cannot be opened.
int openDescriptors()
{
    int count = 0;
    if (DIR *folder = ::opendir("/proc/self/fd")) {
        while (::readdir(folder))
            ++count;
        ::closedir(folder);
    }
    return count;
}

} // namespace

TEST(ProcessTable, AReaderFollowsRealProcessesFromReadToRead)
{
    // Counted before the reader exists and again after the inner block, whose end destroys the
    // reader and the children, so whatever they held must be closed by then.
    const int descriptorsBefore = openDescriptors();
    {
        ProcessTableReader reader("/proc");
        qb::test::ChildProcess busy({"spin"});
        // Held by pointer so that it can be ended between the two reads; its pid is copied, as the
        // object is gone by the time it is looked up.
        auto ending = std::make_unique<qb::test::ChildProcess>(QByteArrayList{"wait"});
        const pid_t ended = ending->pid();
        const auto first = reader.read();
        ASSERT_TRUE(first);
        const ProcessEntry *busyBefore = findPid(*first, busy.pid());
        ASSERT_TRUE(busyBefore);
        ASSERT_TRUE(findPid(*first, ended));
        const quint64 busyTime = busyBefore->cpuTimeNs;

        ending.reset(); // killed and reaped: its pid is free for another process
        qb::test::ChildProcess started({"threads", "2"});
        // Long enough for the spinning child's time to move on a loaded machine.
        std::optional<std::vector<ProcessEntry>> second;
        // At most 200 tries of 20 ms, about four seconds of waiting. CPU time moves in whole clock
        // ticks, so a read right after the first could show the same figure without any fault of
        // the reader.
        for (int attempt = 0; attempt < 200; ++attempt) {
            second = reader.read();
            ASSERT_TRUE(second);
            const ProcessEntry *busyNow = findPid(*second, busy.pid());
            ASSERT_TRUE(busyNow);
            if (busyNow->cpuTimeNs > busyTime)
                break;
            ::usleep(20'000);
        }
        // Looked up again because each turn of the loop assigns a new table to second. The last
        // turn has already asserted that the entry is there.
        const ProcessEntry *busyAfter = findPid(*second, busy.pid());
        EXPECT_GT(busyAfter->cpuTimeNs, busyTime) << "read anew at every read";
        EXPECT_EQ(busyAfter->executable, qb::test::ChildProcess::program());
        EXPECT_EQ(busyAfter->effectiveUid, ::geteuid());
        EXPECT_GT(busyAfter->residentBytes, 0);

        const ProcessEntry *newcomer = findPid(*second, started.pid());
        ASSERT_TRUE(newcomer);
        EXPECT_EQ(newcomer->threads, 3);
        EXPECT_EQ(newcomer->executable, qb::test::ChildProcess::program());
        // The kernel may have given the freed pid to the new child, and then finding it in the
        // table is right.
        if (started.pid() != ended) {
            EXPECT_FALSE(findPid(*second, ended)) << "an ended process leaves the table";
        }
        // The start time identifies a process together with its pid, so it must not change between
        // reads of the same process.
        EXPECT_EQ(findPid(*second, ::getpid())->startTime, findPid(*first, ::getpid())->startTime);
    }
    EXPECT_EQ(openDescriptors(), descriptorsBefore) << "a reader closes every descriptor it kept";
}
