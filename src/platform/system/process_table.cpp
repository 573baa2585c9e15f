#include "platform/system/process_table.h"

#include "platform/fs/unique_fd.h"
#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"

#include <QStringBuilder>
#include <QtNumeric>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <memory>

namespace qb {

namespace {

// The kernel's mark of its own threads (PF_KTHREAD in linux/sched.h).
constexpr quint64 kernelThreadFlag = 0x00200000;

quint64 ticksToNanoseconds(quint64 ticks)
{
    static const quint64 ticksPerSecond = quint64(std::max(1L, ::sysconf(_SC_CLK_TCK)));
    constexpr quint64 second = 1'000'000'000;
    return ticks / ticksPerSecond * second + ticks % ticksPerSecond * second / ticksPerSecond;
}

qint64 pageBytes()
{
    static const qint64 size = ::sysconf(_SC_PAGESIZE);
    return size;
}

std::optional<qint32> parsePid(QByteArrayView text)
{
    const std::optional<quint64> value = parseKernelNumber(text);
    if (!value || *value == 0 || *value > quint64(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(*value);
}

std::optional<quint32> folderOwner(int folder)
{
    struct stat st { };
    if (::fstat(folder, &st) != 0)
        return std::nullopt;
    return quint32(st.st_uid);
}

QByteArray readExecutable(int folder)
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, "exe", buffer, sizeof buffer);
    if (length <= 0)
        return {};
    QByteArray path(buffer, length);
    static constexpr QByteArrayView deleted = " (deleted)";
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

// The stat of a process, read from its start into `buffer`: the kernel makes the text
// anew on every read at offset 0. None once the process is gone.
std::optional<ProcessStat> readStat(int fd)
{
    // 52 numbers and a short name: well under a page.
    char buffer[2048];
    for (;;) {
        const ssize_t count = ::pread(fd, buffer, sizeof buffer, 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return std::nullopt;
        return parseProcessStat(QByteArrayView(buffer, count));
    }
}

// A page count whose bytes no qint64 holds is no figure the kernel gives: unknown.
qint64 residentBytes(const std::optional<quint64> &pages)
{
    qint64 bytes = 0;
    if (!pages || *pages > quint64(std::numeric_limits<qint64>::max())
        || qMulOverflow(qint64(*pages), pageBytes(), &bytes))
        return -1;
    return bytes;
}

void fill(ProcessEntry &entry, const ProcessStat &stat)
{
    entry.parentPid = stat.parentPid;
    entry.command = stat.command;
    entry.cpuTimeNs = ticksToNanoseconds(stat.userTicks + stat.systemTicks);
    entry.residentBytes = residentBytes(stat.residentPages);
    entry.threads = stat.threads;
    entry.startTime = stat.startTime;
}

bool isProcFileSystem(int folder)
{
    struct statfs fileSystem { };
    return ::fstatfs(folder, &fileSystem) == 0 && fileSystem.f_type == PROC_SUPER_MAGIC;
}

// How many files the readers of the whole program may keep open: a quarter of the
// descriptor limit, so that folders, watches and sockets never run short for them.
int keptFileLimit()
{
    static const int limit = [] {
        struct rlimit files { };
        if (::getrlimit(RLIMIT_NOFILE, &files) != 0)
            return 0;
        const rlim_t soft = files.rlim_cur == RLIM_INFINITY ? rlim_t(65536) : files.rlim_cur;
        return int(std::min<rlim_t>(soft / 4, 16384));
    }();
    return limit;
}

std::atomic<int> keptFiles{0};

} // namespace

ProcessTableReader::KeptFile::KeptFile(UniqueFd fd) : m_fd(std::move(fd))
{
}

ProcessTableReader::KeptFile &ProcessTableReader::KeptFile::operator=(KeptFile &&other) noexcept
{
    if (this != &other) {
        if (m_fd)
            keptFiles.fetch_sub(1);
        m_fd = std::move(other.m_fd);
    }
    return *this;
}

ProcessTableReader::KeptFile::~KeptFile()
{
    if (m_fd)
        keptFiles.fetch_sub(1);
}

ProcessTableReader::KeptFile ProcessTableReader::keep(UniqueFd fd) const
{
    // Only the kernel's files fail once their process is gone; a copy of /proc would
    // be read stale through a kept descriptor.
    if (!fd || !m_realProc.value_or(false))
        return {};
    if (keptFiles.fetch_add(1) >= keptFileLimit()) {
        keptFiles.fetch_sub(1);
        return {};
    }
    return KeptFile(std::move(fd));
}

std::optional<ProcessStat> parseProcessStat(QByteArrayView text)
{
    const qsizetype open = text.indexOf('(');
    const qsizetype close = text.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    // From field 3 (the state) on; field n of proc(5) is fields[n - 3].
    const std::vector<QByteArrayView> fields = kernelFields(text.sliced(close + 1));
    if (fields.size() < 20)
        return std::nullopt;
    const std::optional<quint64> parent = parseKernelNumber(fields[1]);
    const std::optional<quint64> flags = parseKernelNumber(fields[6]);
    const std::optional<quint64> user = parseKernelNumber(fields[11]);
    const std::optional<quint64> system = parseKernelNumber(fields[12]);
    const std::optional<quint64> threads = parseKernelNumber(fields[17]);
    const std::optional<quint64> start = parseKernelNumber(fields[19]);
    if (!parent || !flags || !user || !system || !threads || !start)
        return std::nullopt;
    const std::optional<quint64> resident = fields.size() > 21 ? parseKernelNumber(fields[21]) : std::nullopt;
    ProcessStat stat;
    stat.command = text.sliced(open + 1, close - open - 1).toByteArray();
    stat.parentPid = qint32(std::min<quint64>(*parent, std::numeric_limits<qint32>::max()));
    stat.flags = *flags;
    stat.userTicks = *user;
    stat.systemTicks = *system;
    stat.threads = int(std::min<quint64>(*threads, std::numeric_limits<int>::max()));
    stat.startTime = *start;
    stat.residentPages = resident;
    return stat;
}

std::optional<ProcessTableReader::Known> ProcessTableReader::readKnown(
    int root, const char *name, Known &before, ProcessEntry &entry)
{
    UniqueFd opened;
    int fd = before.stat.get();
    if (!before.stat) {
        char path[32];
        std::snprintf(path, sizeof path, "%s/stat", name);
        opened.reset(::openat(root, path, O_RDONLY | O_CLOEXEC));
        if (!opened)
            return std::nullopt;
        fd = opened.get();
    }
    // The owner first, the stat after: a stat still read then comes from a process
    // that lived when its folder was looked at, so the pid named that process. A kept
    // folder tells its process's owner now, as a fresh look-up would.
    struct stat folder { };
    if (!before.kernelThread
        && (before.folder ? ::fstat(before.folder.get(), &folder) : ::fstatat(root, name, &folder, 0)) != 0)
        return std::nullopt;
    const std::optional<ProcessStat> stat = readStat(fd);
    // Another start time is another process under the pid; another command, the same
    // one running another program: either is read afresh, its executable too.
    if (!stat || stat->startTime != before.startTime || stat->command != before.command)
        return std::nullopt;
    if (!before.kernelThread) {
        fill(entry, *stat);
        entry.executable = before.executable;
        entry.effectiveUid = quint32(folder.st_uid);
    }
    Known known{before.startTime, before.command, before.executable, before.kernelThread, {}, {}};
    known.folder = std::move(before.folder);
    known.stat = before.stat ? std::move(before.stat) : keep(std::move(opened));
    return known;
}

std::optional<ProcessTableReader::Known> ProcessTableReader::readNew(int root, const char *name, ProcessEntry &entry)
{
    // Every file of a new process through its own folder, so that a pid reused
    // meanwhile never mixes two processes in one entry.
    UniqueFd folder(::openat(root, name, O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return std::nullopt;
    UniqueFd statFile(::openat(folder.get(), "stat", O_RDONLY | O_CLOEXEC));
    const std::optional<ProcessStat> stat = statFile ? readStat(statFile.get()) : std::nullopt;
    if (!stat)
        return std::nullopt;
    Known known;
    known.startTime = stat->startTime;
    known.command = stat->command;
    known.kernelThread = (stat->flags & kernelThreadFlag) != 0;
    if (!known.kernelThread) {
        fill(entry, *stat);
        entry.executable = readExecutable(folder.get());
        entry.effectiveUid = folderOwner(folder.get());
        known.executable = entry.executable;
    }
    known.stat = keep(std::move(statFile));
    // A kernel thread has no owner to ask for.
    if (known.stat && !known.kernelThread)
        known.folder = keep(std::move(folder));
    return known;
}

std::optional<std::vector<ProcessEntry>> ProcessTableReader::read()
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(m_procRoot.constData()), ::closedir);
    if (!dir)
        return std::nullopt;
    const int root = ::dirfd(dir.get());
    if (!m_realProc)
        m_realProc = isProcFileSystem(root);
    std::vector<ProcessEntry> entries;
    entries.reserve(m_known.size());
    std::unordered_map<qint32, Known> known;
    known.reserve(m_known.size() + 16);
    while (const dirent *item = ::readdir(dir.get())) {
        const std::optional<qint32> pid = parsePid(item->d_name);
        if (!pid)
            continue;
        ProcessEntry entry;
        entry.pid = *pid;
        std::optional<Known> found;
        const auto before = m_known.find(*pid);
        if (before != m_known.end())
            found = readKnown(root, item->d_name, before->second, entry);
        if (!found)
            found = readNew(root, item->d_name, entry);
        // Gone while read, or a kernel thread: remembered, never listed.
        if (!found)
            continue;
        const bool listed = !found->kernelThread;
        known.emplace(*pid, std::move(*found));
        if (listed)
            entries.push_back(std::move(entry));
    }
    m_known = std::move(known);
    return entries;
}

std::optional<std::vector<ProcessEntry>> readProcessTable(const QByteArray &procRoot)
{
    return ProcessTableReader(procRoot).read();
}

std::optional<quint64> readProcessStartTime(const QByteArray &procRoot, qint32 pid)
{
    if (pid <= 0)
        return std::nullopt;
    const std::optional<QByteArray> text = readKernelFile(procRoot + '/' + QByteArray::number(pid) + "/stat");
    const std::optional<ProcessStat> stat = text ? parseProcessStat(*text) : std::nullopt;
    return stat ? std::optional(stat->startTime) : std::nullopt;
}

} // namespace qb
