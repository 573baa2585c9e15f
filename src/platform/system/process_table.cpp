#include "platform/system/process_table.h"

#include "platform/fs/unique_fd.h"
#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"

#include <QStringBuilder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <limits.h>
#include <unistd.h>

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

qint64 residentBytes(const ProcessStat &stat)
{
    return stat.residentPages ? qint64(*stat.residentPages) * pageBytes() : -1;
}

// The owner of `name` in `folder`, or of `folder` itself when `name` is empty: a
// process's folder, which the kernel, unlike the files in it, shows as owned by its
// effective uid even when the process made itself undumpable.
std::optional<quint32> ownerAt(int folder, const char *name)
{
    struct stat st { };
    if (::fstatat(folder, name, &st, *name ? 0 : AT_EMPTY_PATH) != 0)
        return std::nullopt;
    return quint32(st.st_uid);
}

std::optional<ProcessStat> readStatAt(int folder, const char *name)
{
    const std::optional<QByteArray> text = readKernelRecordAt(folder, name);
    return text ? parseProcessStat(*text) : std::nullopt;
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

} // namespace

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
    // Field 24, rss: the resident pages, counted as statm's second field is.
    ProcessStat stat;
    stat.command = text.sliced(open + 1, close - open - 1).toByteArray();
    stat.parentPid = qint32(std::min<quint64>(*parent, std::numeric_limits<qint32>::max()));
    stat.flags = *flags;
    stat.userTicks = *user;
    stat.systemTicks = *system;
    stat.threads = int(std::min<quint64>(*threads, std::numeric_limits<int>::max()));
    stat.startTime = *start;
    stat.residentPages = fields.size() > 21 ? parseKernelNumber(fields[21]) : std::nullopt;
    return stat;
}

std::optional<std::vector<ProcessEntry>> ProcessTableReader::read()
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(m_procRoot.constData()), ::closedir);
    if (!dir)
        return std::nullopt;
    const int root = ::dirfd(dir.get());
    std::vector<ProcessEntry> entries;
    entries.reserve(size_t(m_known.size()));
    QHash<qint32, Known> known;
    known.reserve(m_known.size());
    QByteArray statPath;
    while (const dirent *item = ::readdir(dir.get())) {
        const std::optional<qint32> pid = parsePid(item->d_name);
        if (!pid)
            continue;
        std::optional<quint32> owner;
        std::optional<ProcessStat> stat;
        QByteArray executable;
        const auto before = m_known.constFind(*pid);
        if (before != m_known.cend()) {
            // Two system calls fewer than through the folder: the owner is read first,
            // so a stat that still shows the known start time proves both were this
            // process's (a pid is not reused while its process lives).
            owner = ownerAt(root, item->d_name);
            statPath.resize(0); // keeps its capacity
            statPath.append(item->d_name).append("/stat");
            stat = readStatAt(root, statPath.constData());
            if (!stat)
                continue; // ended meanwhile
            if (stat->startTime == before->startTime && stat->command == before->command) {
                executable = before->executable;
            } else {
                stat.reset();
            }
        }
        if (!stat) {
            const UniqueFd folder(::openat(root, item->d_name, O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!folder)
                continue;
            stat = readStatAt(folder.get(), "stat");
            if (!stat)
                continue;
            owner = ownerAt(folder.get(), "");
            if (!(stat->flags & kernelThreadFlag))
                executable = readExecutable(folder.get());
        }
        known.insert(*pid, {stat->startTime, stat->command, executable});
        if (stat->flags & kernelThreadFlag)
            continue;
        ProcessEntry entry;
        entry.pid = *pid;
        entry.parentPid = stat->parentPid;
        entry.command = std::move(stat->command);
        entry.executable = std::move(executable);
        entry.effectiveUid = owner;
        entry.cpuTimeNs = ticksToNanoseconds(stat->userTicks + stat->systemTicks);
        entry.residentBytes = residentBytes(*stat);
        entry.threads = stat->threads;
        entry.startTime = stat->startTime;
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
