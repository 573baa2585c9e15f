// The process list of a sample: one row per process of the process table, with its
// processor use since the previous process sample, its user and the name it shows.
#include "monitor/sampler.h"

#include "platform/desktop/application_executables.h"
#include "platform/fs/file_path.h"
#include "platform/system/process_table.h"
#include "platform/system/user_name.h"

namespace qb {

namespace {

QString displayName(const ProcessEntry &entry, const QString &applicationName)
{
    if (!applicationName.isEmpty())
        return applicationName;
    if (!entry.command.isEmpty())
        return QString::fromUtf8(entry.command);
    if (!entry.executable.isEmpty())
        return FilePath(entry.executable).lastComponent();
    return QStringLiteral("pid %1").arg(entry.pid);
}

} // namespace

QList<ProcessRow> Sampler::processList()
{
    const std::optional<std::vector<ProcessEntry>> table = m_processes.read();
    if (!table || table->empty())
        return {};
    const qint64 sampledAt = now();
    const double interval = m_lastProcSample ? double(sampledAt - *m_lastProcSample) / 1e9 : 0;
    const QHash<QByteArray, QString> &applications = applicationNames();

    QHash<qint32, QByteArray> executables;
    executables.reserve(qsizetype(table->size()));
    for (const ProcessEntry &entry : *table)
        executables.insert(entry.pid, entry.executable);

    QHash<std::pair<qint32, quint64>, quint64> times;
    times.reserve(qsizetype(table->size()));
    QList<ProcessRow> rows;
    rows.reserve(qsizetype(table->size()));
    for (const ProcessEntry &entry : *table) {
        const std::pair<qint32, quint64> identity{entry.pid, entry.startTime};
        times.insert(identity, entry.cpuTimeNs);
        double cpu = 0;
        const auto before = m_lastProcTimes.constFind(identity);
        if (before != m_lastProcTimes.cend() && interval > 0 && entry.cpuTimeNs >= before.value())
            cpu = double(entry.cpuTimeNs - before.value()) / (1e9 * interval) * 100;

        // An application's helpers (a browser's tabs, its renderer) run the same
        // executable as the process that started them: only the first is the application.
        const auto application =
            entry.executable.isEmpty() ? applications.cend() : applications.constFind(entry.executable);
        const bool isApp = application != applications.cend() && executables.value(entry.parentPid) != entry.executable;

        ProcessRow row;
        row.pid = entry.pid;
        row.name = displayName(entry, isApp ? application.value() : QString());
        row.user = entry.effectiveUid ? userName(*entry.effectiveUid) : QStringLiteral("—");
        row.path = QString::fromUtf8(entry.executable);
        row.isApp = isApp;
        row.startTime = entry.startTime;
        row.cpu = cpu;
        row.memory = entry.residentBytes;
        row.threads = entry.threads;
        rows.append(std::move(row));
    }
    m_lastProcTimes = std::move(times);
    m_lastProcSample = sampledAt;
    return rows;
}

QString Sampler::userName(quint32 uid)
{
    const auto cached = m_userNames.constFind(uid);
    if (cached != m_userNames.cend())
        return cached.value();
    const QString name = userNameForUid(uid).value_or(QString::number(uid));
    m_userNames.insert(uid, name);
    return name;
}

const QHash<QByteArray, QString> &Sampler::applicationNames()
{
    QByteArray stamp = applicationFoldersStamp();
    const bool changed = m_applicationStamp && stamp != *m_applicationStamp;
    if (!m_applicationStamp || changed || m_applicationsRecheck) {
        // The registry sees a change a moment after the folders do: read again next time.
        m_applicationsRecheck = changed;
        m_applicationNames = shownApplicationExecutables();
        m_applicationStamp = std::move(stamp);
    }
    return m_applicationNames;
}

} // namespace qb
