// Questions to mounts that may hang: asked at once, answered within a limit, a hung
// one asked only once.
#include "platform/fs/mount_questions.h"

#include "support/wait.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace qb;
using namespace std::chrono_literals;

namespace {

// A question that waits until the test opens the gate, standing in for a system call
// to a server that does not answer, and counts how often it was asked.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> calls = 0;

    void release()
    {
        {
            std::lock_guard lock(mutex);
            open = true;
        }
        opened.notify_all();
    }
};

std::function<std::optional<int>(const FilePath &)> hangingQuestion(const std::shared_ptr<Gate> &gate, int answer)
{
    return [gate, answer](const FilePath &) -> std::optional<int> {
        ++gate->calls;
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&] { return gate->open; });
        return answer;
    };
}

FilePath mountAt(const char *path)
{
    return FilePath(QByteArray(path));
}

} // namespace

TEST(MountQuestions, AHungMountGivesNothingInTimeAndIsAskedOnceUntilItAnswers)
{
    auto gate = std::make_shared<Gate>();
    const FilePath share = mountAt("/mnt/dead-server");
    const QByteArray kind = QByteArrayLiteral("test: hung once");

    EXPECT_EQ(
        askMounts<int>(kind, {share}, 50ms, hangingQuestion(gate, 7)), std::vector<std::optional<int>>{std::nullopt});
    ASSERT_TRUE(qb::test::waitUntil([&] { return gate->calls == 1; })) << "the question runs on its own thread";

    // While it hangs, the same question about the same mount starts no second thread:
    // this one would answer at once.
    const auto quick = [](const FilePath &) { return std::optional(1); };
    EXPECT_EQ(askMounts<int>(kind, {share}, 50ms, quick), std::vector<std::optional<int>>{std::nullopt});
    // Another mount, and another question about the same mount, are asked as usual.
    EXPECT_EQ(askMounts<int>(kind, {mountAt("/mnt/alive")}, 5000ms, quick), std::vector<std::optional<int>>{1});
    EXPECT_EQ(
        askMounts<int>(QByteArrayLiteral("test: other"), {share}, 5000ms, quick), std::vector<std::optional<int>>{1});

    // Once released, the answer counts: the next call has it, or asks afresh when the
    // hung question is already gone; it never asks while the first still hangs.
    gate->release();
    const std::optional<int> next = askMounts<int>(kind, {share}, 5000ms, quick).front();
    EXPECT_TRUE(next == 7 || next == 1) << next.value_or(-1);
    EXPECT_EQ(gate->calls, 1);
    EXPECT_TRUE(qb::test::waitUntil([&] { return askMounts<int>(kind, {share}, 5000ms, quick).front() == 1; }));
}

TEST(MountQuestions, HungMountsShareOneWaitAndTheOthersAnswerInOrder)
{
    auto gate = std::make_shared<Gate>();
    const std::vector<FilePath> mounts{
        mountAt("/mnt/a"), mountAt("/mnt/hung-1"), mountAt("/mnt/b"), mountAt("/mnt/hung-2"), mountAt("/mnt/hung-3")};
    const auto question = [gate](const FilePath &mount) -> std::optional<int> {
        if (mount.lastComponentBytes().startsWith("hung"))
            return hangingQuestion(gate, 0)(mount);
        if (mount.lastComponentBytes() == "b")
            return std::nullopt; // a mount that answers that it has no answer
        return int(mount.bytes().size());
    };

    QElapsedTimer timer;
    timer.start();
    const std::vector<std::optional<int>> answers =
        askMounts<int>(QByteArrayLiteral("test: in order"), mounts, 1000ms, question);
    const qint64 elapsed = timer.elapsed();
    // One after the other, three hung mounts would take three times the limit.
    EXPECT_GE(elapsed, 1000);
    EXPECT_LT(elapsed, 2000);
    EXPECT_EQ(answers, (std::vector<std::optional<int>>{6, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_TRUE(qb::test::waitUntil([&] { return gate->calls == 3; }));
    gate->release();
}
