#include "platform/fs/volume_capacity.h"

#include <sys/statvfs.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace qb {

namespace {

std::optional<VolumeCapacity> readCapacity(const FilePath &mountPoint)
{
    struct statvfs values { };
    if (::statvfs(mountPoint.c_str(), &values) != 0)
        return std::nullopt;
    return VolumeCapacity{
        qint64(values.f_blocks) * qint64(values.f_frsize), qint64(values.f_bavail) * qint64(values.f_frsize)};
}

// The answer of one probe, shared by the waiting caller and the probing thread, which
// may outlive the wait.
struct Answer {
    std::mutex mutex;
    std::condition_variable arrived;
    bool done = false;
    std::optional<VolumeCapacity> capacity;
};

// Keys whose probe still runs.
std::mutex busyMutex;
std::set<FilePath> &busyKeys()
{
    static auto *keys = new std::set<FilePath>;
    return *keys;
}

} // namespace

std::optional<VolumeCapacity> capacityWithin(
    const FilePath &key, std::chrono::milliseconds limit, std::function<std::optional<VolumeCapacity>()> probe)
{
    {
        std::lock_guard lock(busyMutex);
        if (!busyKeys().insert(key).second)
            return std::nullopt;
    }
    auto answer = std::make_shared<Answer>();
    std::thread([answer, key, probe = std::move(probe)] {
        std::optional<VolumeCapacity> capacity = probe();
        {
            std::lock_guard lock(busyMutex);
            busyKeys().erase(key);
        }
        std::lock_guard lock(answer->mutex);
        answer->capacity = capacity;
        answer->done = true;
        answer->arrived.notify_all();
    }).detach();
    std::unique_lock lock(answer->mutex);
    if (!answer->arrived.wait_for(lock, limit, [&] { return answer->done; }))
        return std::nullopt;
    return answer->capacity;
}

std::optional<VolumeCapacity> volumeCapacity(const FilePath &mountPoint, std::optional<std::chrono::milliseconds> limit)
{
    if (!limit)
        return readCapacity(mountPoint);
    return capacityWithin(mountPoint, *limit, [mountPoint] { return readCapacity(mountPoint); });
}

} // namespace qb
