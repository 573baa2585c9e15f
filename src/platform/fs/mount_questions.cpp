/*
 * Puts one question to several mounts at once, so that a hung one costs the caller no more than
 * its time limit. For each mount askMountsErased starts a question or joins the one still out,
 * then collects the answers in order. A detached thread runs the question, publishes the result in
 * its Pending and then takes it out of the map that outMutex guards.
 */
#include "platform/fs/mount_questions.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace qb::detail {

namespace {

// One question out, shared by its thread and every caller waiting for it.
struct Pending {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::optional<std::any> answer;

    void finish(std::optional<std::any> value)
    {
        {
            std::lock_guard lock(mutex);
            answer = std::move(value);
            done = true;
        }
        answered.notify_all();
    }
};

// The questions out now, by kind and mount. Never destroyed: a thread left behind may
// finish while the process exits.
std::mutex outMutex;
std::map<QByteArray, std::shared_ptr<Pending>> &questionsOut()
{
    static auto *out = new std::map<QByteArray, std::shared_ptr<Pending>>;
    return *out;
}

void forget(const QByteArray &key, const std::shared_ptr<Pending> &pending)
{
    std::lock_guard lock(outMutex);
    const auto found = questionsOut().find(key);
    if (found != questionsOut().end() && found->second == pending)
        questionsOut().erase(found);
}

std::shared_ptr<Pending> ask(const QByteArray &key, const FilePath &mount,
    const std::function<std::optional<std::any>(const FilePath &)> &question)
{
    std::shared_ptr<Pending> pending;
    {
        std::lock_guard lock(outMutex);
        // Looking up and filling the slot under one lock keeps two callers from both starting a
        // thread for the same key.
        std::shared_ptr<Pending> &slot = questionsOut()[key];
        if (slot)
            return slot;
        slot = pending = std::make_shared<Pending>();
    }
    try {
        std::thread([pending, key, mount, question] {
            // The answer is set before the entry goes: a caller arriving between the two still
            // joins this question instead of starting another thread.
            pending->finish(question(mount));
            forget(key, pending);
        }).detach();
    } catch (const std::system_error &) {
        // The process may start no more threads: this mount stays unanswered this time.
        pending->finish(std::nullopt);
        forget(key, pending);
    }
    return pending;
}

} // namespace

std::vector<std::optional<std::any>> askMountsErased(const QByteArray &kind, const std::vector<FilePath> &mounts,
    std::chrono::milliseconds limit, std::function<std::optional<std::any>(const FilePath &)> question)
{
    // One deadline for all: three hung mounts with a limit of 300 ms take 300 ms together, not
    // 900.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<std::shared_ptr<Pending>> pending;
    pending.reserve(mounts.size());
    for (const FilePath &mount : mounts)
        pending.push_back(ask(kind + '\0' + mount.bytes(), mount, question));

    std::vector<std::optional<std::any>> answers;
    answers.reserve(mounts.size());
    for (const std::shared_ptr<Pending> &one : pending) {
        std::unique_lock lock(one->mutex);
        // Past the deadline this still tests done once, so an answer that is already there counts
        // even when an earlier mount used up the time.
        if (one->answered.wait_until(lock, deadline, [&] { return one->done; }))
            answers.push_back(one->answer);
        else
            answers.push_back(std::nullopt);
    }
    return answers;
}

} // namespace qb::detail
