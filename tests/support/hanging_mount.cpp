#define FUSE_USE_VERSION 312
#include <fuse.h>

#include "support/hanging_mount.h"

#include <QProcess>
#include <QStandardPaths>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iterator>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace qb::test {

namespace {

// Other test processes that look at every mount (the trash's scan) must not hang
// beside the test: the kernel names the calling thread, which is ours when this
// process lists it among its tasks, or our child's when its process's parent is us.
bool isOwnThread(pid_t thread)
{
    if (::access(("/proc/self/task/" + std::to_string(thread)).c_str(), F_OK) == 0)
        return true;
    std::ifstream status("/proc/" + std::to_string(thread) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("PPid:", 0) == 0)
            return std::stol(line.substr(5)) == long(::getpid());
    }
    return false;
}

} // namespace

struct HangingMount::State {
    std::map<std::string, bool> entries; // path from "/" → is a folder, under `mutex`
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();

    mutable std::mutex mutex;
    std::condition_variable changed;
    bool hanging = false;
    unsigned releases = 0; // a waiting call goes once this moves on
    int blocked = 0;
    std::chrono::microseconds delay{0}; // of each getattr, when slowed down

    // Waits while the file system hangs, when the test's own process asks.
    void pass()
    {
        if (!isOwnThread(fuse_get_context()->pid))
            return;
        std::unique_lock lock(mutex);
        if (!hanging)
            return;
        const unsigned release = releases;
        ++blocked;
        // A process killed meanwhile can only end once its call is answered: the
        // kernel's interrupt lets it go, as an interruptible mount of a real server does.
        while (releases == release && !fuse_interrupted())
            changed.wait_for(lock, std::chrono::milliseconds(10));
        --blocked;
    }

    // Takes the delay of a slow server, when the test's own process asks.
    void slow()
    {
        std::chrono::microseconds wait;
        {
            std::lock_guard lock(mutex);
            wait = delay;
        }
        if (wait.count() > 0 && isOwnThread(fuse_get_context()->pid))
            std::this_thread::sleep_for(wait);
    }

    void add(const std::string &path, bool isFolder)
    {
        std::lock_guard lock(mutex);
        for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
            entries[path.substr(0, slash)] = true;
        entries[path] = isFolder;
    }
};

namespace {

HangingMount::State &state()
{
    return *static_cast<HangingMount::State *>(fuse_get_context()->private_data);
}

void *initialise(fuse_conn_info *, fuse_config *config)
{
    // Every question reaches the fixture, so that every one of them can hang.
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    return fuse_get_context()->private_data;
}

int getAttributes(const char *path, struct stat *st, fuse_file_info *)
{
    HangingMount::State &fs = state();
    fs.pass();
    fs.slow();
    std::lock_guard lock(fs.mutex);
    const auto entry = fs.entries.find(path);
    if (entry == fs.entries.end())
        return -ENOENT;
    *st = {};
    st->st_mode = entry->second ? S_IFDIR | 0700 : S_IFREG | 0600;
    st->st_nlink = entry->second ? 2 : 1;
    st->st_uid = fs.uid;
    st->st_gid = fs.gid;
    return 0;
}

int readFolder(const char *path, void *buffer, fuse_fill_dir_t fill, off_t, fuse_file_info *, fuse_readdir_flags)
{
    HangingMount::State &fs = state();
    fs.pass();
    std::lock_guard lock(fs.mutex);
    const auto folder = fs.entries.find(path);
    if (folder == fs.entries.end())
        return -ENOENT;
    if (!folder->second)
        return -ENOTDIR;
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags{});
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags{});
    const std::string prefix = folder->first == "/" ? "/" : folder->first + "/";
    for (auto entry = fs.entries.upper_bound(prefix); entry != fs.entries.end(); ++entry) {
        if (entry->first.compare(0, prefix.size(), prefix) != 0)
            break;
        const std::string name = entry->first.substr(prefix.size());
        if (name.find('/') == std::string::npos)
            fill(buffer, name.c_str(), nullptr, 0, fuse_fill_dir_flags{});
    }
    return 0;
}

std::string parentOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new entry, as a real folder makes it: refused when the name is taken or its folder
// is missing.
int makeEntry(const char *path, bool isFolder)
{
    HangingMount::State &fs = state();
    fs.pass();
    std::lock_guard lock(fs.mutex);
    if (fs.entries.count(path))
        return -EEXIST;
    const auto parent = fs.entries.find(parentOf(path));
    if (parent == fs.entries.end())
        return -ENOENT;
    if (!parent->second)
        return -ENOTDIR;
    fs.entries[path] = isFolder;
    return 0;
}

int makeFolder(const char *path, mode_t)
{
    return makeEntry(path, true);
}

int createFile(const char *path, mode_t, fuse_file_info *)
{
    return makeEntry(path, false);
}

// Moves an entry and everything below it; RENAME_NOREPLACE is kept, an exchange refused.
int renameEntry(const char *from, const char *to, unsigned int flags)
{
    HangingMount::State &fs = state();
    fs.pass();
    if (flags & ~RENAME_NOREPLACE)
        return -EINVAL;
    std::lock_guard lock(fs.mutex);
    const std::string source = from;
    const std::string target = to;
    const auto entry = fs.entries.find(source);
    if (entry == fs.entries.end())
        return -ENOENT;
    if (target.compare(0, source.size() + 1, source + "/") == 0)
        return -EINVAL;
    if (!fs.entries.count(parentOf(target)))
        return -ENOENT;
    if (fs.entries.count(target)) {
        if ((flags & RENAME_NOREPLACE) || fs.entries[target])
            return -EEXIST;
    }
    std::map<std::string, bool> moved;
    for (auto item = fs.entries.begin(); item != fs.entries.end();) {
        if (item->first == source || item->first.compare(0, source.size() + 1, source + "/") == 0) {
            moved[target + item->first.substr(source.size())] = item->second;
            item = fs.entries.erase(item);
        } else {
            ++item;
        }
    }
    for (const auto &[path, isFolder] : moved)
        fs.entries[path] = isFolder;
    return 0;
}

int removeEntry(const char *path, bool isFolder)
{
    HangingMount::State &fs = state();
    fs.pass();
    std::lock_guard lock(fs.mutex);
    const auto entry = fs.entries.find(path);
    if (entry == fs.entries.end())
        return -ENOENT;
    if (entry->second != isFolder)
        return isFolder ? -ENOTDIR : -EISDIR;
    const auto next = std::next(entry);
    if (isFolder && next != fs.entries.end()
        && next->first.compare(0, entry->first.size() + 1, entry->first + "/") == 0)
        return -ENOTEMPTY;
    fs.entries.erase(entry);
    return 0;
}

int removeFile(const char *path)
{
    return removeEntry(path, false);
}

int removeFolder(const char *path)
{
    return removeEntry(path, true);
}

int fileSystemStatus(const char *, struct statvfs *st)
{
    state().pass();
    *st = {};
    st->f_bsize = 4096;
    st->f_frsize = 4096;
    st->f_blocks = 1000;
    st->f_bfree = 500;
    st->f_bavail = 250;
    st->f_namemax = 255;
    return 0;
}

QString unavailableReason()
{
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return QStringLiteral("FUSE cannot be used here: /dev/fuse is missing or closed to the test user");
    if (::geteuid() != 0 && QStandardPaths::findExecutable(QStringLiteral("fusermount3")).isEmpty())
        return QStringLiteral("FUSE cannot be used here: fusermount3 is missing");
    return {};
}

} // namespace

HangingMount::HangingMount(
    const FilePath &mountPoint, const std::vector<QByteArray> &folders, const std::vector<QByteArray> &files)
    : m_mountPoint(mountPoint), m_state(std::make_shared<State>())
{
    m_reason = unavailableReason();
    if (!m_reason.isEmpty())
        return;
    m_state->entries["/"] = true;
    for (const QByteArray &folder : folders)
        m_state->add("/" + folder.toStdString(), true);
    for (const QByteArray &file : files)
        m_state->add("/" + file.toStdString(), false);

    static const fuse_operations operations = [] {
        fuse_operations ops{};
        ops.init = initialise;
        ops.getattr = getAttributes;
        ops.readdir = readFolder;
        ops.statfs = fileSystemStatus;
        ops.mkdir = makeFolder;
        ops.create = createFile;
        ops.rename = renameEntry;
        ops.unlink = removeFile;
        ops.rmdir = removeFolder;
        return ops;
    }();
    // A test that dies leaves no dead mount behind: fusermount3 watches and unmounts.
    const char *arguments[] = {"quillbrook-hanging-mount", "-o", "fsname=hanging,subtype=hanging,auto_unmount"};
    fuse_args args = FUSE_ARGS_INIT(3, const_cast<char **>(arguments));
    ::fuse *session = fuse_new(&args, &operations, sizeof operations, m_state.get());
    fuse_opt_free_args(&args);
    if (!session) {
        m_reason = QStringLiteral("libfuse refused to make a file system");
        return;
    }
    if (fuse_mount(session, mountPoint.c_str()) != 0) {
        fuse_destroy(session);
        m_reason = QStringLiteral("the test user may not mount a FUSE file system here (fusermount3 refused)");
        return;
    }
    m_fuse = session;
    m_loop = std::thread([session] {
        fuse_loop_config *config = fuse_loop_cfg_create();
        fuse_loop_mt(session, config);
        fuse_loop_cfg_destroy(config);
    });
}

HangingMount::~HangingMount()
{
    if (!m_fuse)
        return;
    release();
    // Detached, the mount goes once no process uses it any more (another test's probe
    // may still be on its way out of it); the kernel then ends the connection, and with
    // it the loop, which serves until then.
    if (::umount2(m_mountPoint.c_str(), MNT_DETACH) != 0) {
        QProcess::execute(QStringLiteral("fusermount3"),
            {QStringLiteral("-u"), QStringLiteral("-z"), QStringLiteral("--"), m_mountPoint.toString()});
    }
    m_loop.join();
    fuse_unmount(m_fuse);
    fuse_destroy(m_fuse);
}

void HangingMount::hang()
{
    std::lock_guard lock(m_state->mutex);
    m_state->hanging = true;
}

void HangingMount::release()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->hanging = false;
        ++m_state->releases;
    }
    m_state->changed.notify_all();
}

void HangingMount::slowDown(std::chrono::microseconds perCall)
{
    std::lock_guard lock(m_state->mutex);
    m_state->delay = perCall;
}

int HangingMount::blockedCalls() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->blocked;
}

} // namespace qb::test
