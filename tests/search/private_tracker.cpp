#include "private_tracker.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <iterator>

namespace qb::test {

namespace {

QString minerProgram()
{
    for (const char *candidate : {"/usr/libexec/tracker-miner-fs-3", "/usr/lib/tracker/tracker-miner-fs-3"}) {
        if (QFile::exists(QString::fromLatin1(candidate)))
            return QString::fromLatin1(candidate);
    }
    return QStandardPaths::findExecutable(QStringLiteral("tracker-miner-fs-3"));
}

void stop(std::unique_ptr<QProcess> &process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(2000);
    }
}

#if defined(__x86_64__)
constexpr __u32 kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr __u32 kAuditArch = AUDIT_ARCH_AARCH64;
#else
constexpr __u32 kAuditArch = 0; // unknown: the programs keep their own priorities
#endif

// The miner, and the text extractor the bus starts for it, put themselves at idle
// scheduling priority, nice 19 and the idle disk class, so that a desktop's indexer
// only uses time nobody else wants. A test machine is never idle: with the suite on two
// cores beside a build, they got next to no time and the index tests ran into their
// deadlines. An unprivileged process cannot take that back afterwards (leaving
// SCHED_IDLE or lowering nice needs RLIMIT_NICE, which is 0 for the test user), so the
// programs this harness starts are refused the drop instead: these calls fail with
// EPERM, which they note and carry on at normal priority, the same programs otherwise.
// The user's own indexer is never affected. Runs in the child between fork and exec,
// so it only makes system calls.
void refusePriorityDrops()
{
    if (kAuditArch == 0)
        return;
    static const sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_sched_setscheduler, 4, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_sched_setattr, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_setpriority, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_ioprio_set, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), const_cast<sock_filter *>(filter)};
    // An unprivileged process may install a filter only once it can gain no privileges.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0)
        ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program);
}

} // namespace

PrivateTracker::PrivateTracker(const FilePath &indexedFolder)
{
    if (startBus())
        startMiner(indexedFolder);
}

PrivateTracker::~PrivateTracker()
{
    stop(m_miner);
    m_bus.reset();
}

bool PrivateTracker::startBus()
{
    // The extractor is started by the bus and inherits the daemon's filter.
    m_bus = std::make_unique<PrivateBus>("DBUS_SESSION_BUS_ADDRESS", refusePriorityDrops);
    m_failure = m_bus->failure();
    return m_failure.isEmpty();
}

bool PrivateTracker::startMiner(const FilePath &indexedFolder)
{
    const QString program = minerProgram();
    if (program.isEmpty()) {
        m_failure = QStringLiteral("tracker-miner-fs-3 is not installed");
        return false;
    }
    // The miner reads its folders from its settings; a key file in the private
    // configuration folder holds them, so the real user's settings are never read.
    const QString settingsFolder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/glib-2.0/settings");
    QDir().mkpath(settingsFolder);
    QFile keyfile(settingsFolder + QStringLiteral("/keyfile"));
    if (!keyfile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_failure = QStringLiteral("cannot write the miner's settings");
        return false;
    }
    keyfile.write("[org/freedesktop/tracker/miner/files]\n"
                  "index-recursive-directories=['"
        + indexedFolder.bytes()
        + "']\n"
          "index-single-directories=@as []\n"
          "index-applications=false\n"
          "index-on-battery=true\n"
          "initial-sleep=0\n");
    keyfile.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    // The miner leaves out every folder below its temporary folder, where the
    // test's fixtures live: give it another one.
    environment.insert(QStringLiteral("TMPDIR"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
    m_miner = std::make_unique<QProcess>();
    m_miner->setProgram(program);
    m_miner->setArguments({QStringLiteral("--initial-sleep=0")});
    m_miner->setProcessEnvironment(environment);
    m_miner->setStandardOutputFile(QProcess::nullDevice());
    m_miner->setStandardErrorFile(QProcess::nullDevice());
    // On a desktop the miner runs as a service of its own; a session of its own gives it
    // its own scheduling group here too, beside the test's. It still ends with the
    // private bus. Its drop to idle priority is refused (see refusePriorityDrops).
    m_miner->setChildProcessModifier([] {
        ::setsid();
        refusePriorityDrops();
    });
    m_miner->start();
    if (!m_miner->waitForStarted(10000)) {
        m_failure = QStringLiteral("tracker-miner-fs-3 did not start");
        return false;
    }
    return true;
}

} // namespace qb::test
