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

qint64 readResidentBytes(int folder)
{
    // size resident shared text lib data dirty, in pages
    const std::optional<QByteArray> text = readKernelRecordAt(folder, "statm");
    const std::vector<QByteArrayView> fields = text ? kernelFields(*text) : std::vector<QByteArrayView>();
    const std::optional<quint64> pages = fields.size() >= 2 ? parseKernelNumber(fields[1]) : std::nullopt;
    return pages ? qint64(*pages) * pageBytes() : -1;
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
    ProcessStat stat;
    stat.command = text.sliced(open + 1, close - open - 1).toByteArray();
    stat.parentPid = qint32(std::min<quint64>(*parent, std::numeric_limits<qint32>::max()));
    stat.flags = *flags;
    stat.userTicks = *user;
    stat.systemTicks = *system;
    stat.threads = int(std::min<quint64>(*threads, std::numeric_limits<int>::max()));
    stat.startTime = *start;
    return stat;
}

std::optional<std::vector<ProcessEntry>> ProcessTableReader::read()
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(m_procRoot.constData()), ::closedir);
    if (!dir)
        return std::nullopt;
    std::vector<ProcessEntry> entries;
    entries.reserve(size_t(m_known.size()));
    QHash<qint32, Known> known;
    known.reserve(m_known.size());
    while (const dirent *item = ::readdir(dir.get())) {
        const std::optional<qint32> pid = parsePid(item->d_name);
        if (!pid)
            continue;
        const UniqueFd folder(::openat(::dirfd(dir.get()), item->d_name, O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder)
            continue;
        const std::optional<QByteArray> statText = readKernelRecordAt(folder.get(), "stat");
        const std::optional<ProcessStat> stat = statText ? parseProcessStat(*statText) : std::nullopt;
        if (!stat || (stat->flags & kernelThreadFlag))
            continue;
        ProcessEntry entry;
        entry.pid = *pid;
        entry.parentPid = stat->parentPid;
        entry.command = stat->command;
        const auto before = m_known.constFind(*pid);
        if (before != m_known.cend() && before->startTime == stat->startTime && before->command == stat->command)
            entry.executable = before->executable;
        else
            entry.executable = readExecutable(folder.get());
        entry.effectiveUid = folderOwner(folder.get());
        entry.cpuTimeNs = ticksToNanoseconds(stat->userTicks + stat->systemTicks);
        entry.residentBytes = readResidentBytes(folder.get());
        entry.threads = stat->threads;
        entry.startTime = stat->startTime;
        known.insert(*pid, {stat->startTime, stat->command, entry.executable});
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
