#include "private_tracker.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <unistd.h>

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
    m_bus = std::make_unique<PrivateBus>("DBUS_SESSION_BUS_ADDRESS");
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
    // The miner runs at idle priority, which yields the processor to every other task of
    // its scheduling group: in the test's session, that is the tests and anything the
    // test's shell runs beside them, so a busy machine would starve it for minutes. On a
    // desktop it runs as a service of its own; a session of its own gives it its own
    // group here too. It still ends with the private bus.
    m_miner->setChildProcessModifier([] { ::setsid(); });
    m_miner->start();
    if (!m_miner->waitForStarted(10000)) {
        m_failure = QStringLiteral("tracker-miner-fs-3 did not start");
        return false;
    }
    return true;
}

} // namespace qb::test
