/*
 * Runs a dbus-daemon on a socket with a fresh random name in the runtime folder and points the
 * given environment variable at it until the object is destroyed. The constructor stores the old
 * address, sets the new one, then starts the daemon and waits for its first output; the destructor
 * stops the daemon before putting the old address back.
 */
#include "support/private_bus.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

namespace qb::test {

// The old address is read in the initialiser list, before the body overwrites the variable.
PrivateBus::PrivateBus(const char *addressVariable, const std::function<void()> &childSetup)
    : m_variable(addressVariable), m_previousAddress(qgetenv(addressVariable))
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty()) {
        m_failure = QStringLiteral("dbus-daemon is not installed");
        return;
    }
    // The address is known before the daemon starts, so that the services it starts
    // inherit it too.
    const QString socket =
        qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus-") + QUuid::createUuid().toString(QUuid::Id128);
    const QByteArray address = "unix:path=" + socket.toUtf8();
    qputenv(addressVariable, address);
    m_bus = std::make_unique<QProcess>();
    m_bus->setProgram(program);
    m_bus->setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
        QStringLiteral("--address=") + QString::fromUtf8(address)});
    m_bus->setStandardErrorFile(QProcess::nullDevice());
    if (childSetup)
        m_bus->setChildProcessModifier(childSetup);
    // The arguments, the environment and the child setup must all be in place by now, since the
    // daemon takes them at its start.
    m_bus->start();
    // It prints its address once it listens.
    if (!m_bus->waitForStarted(10000) || !m_bus->waitForReadyRead(10000))
        m_failure = QStringLiteral("dbus-daemon did not start");
}

PrivateBus::~PrivateBus()
{
    // There is no process object when dbus-daemon was not found. A running daemon gets five
    // seconds to end on SIGTERM before it is killed.
    if (m_bus && m_bus->state() != QProcess::NotRunning) {
        m_bus->terminate();
        if (!m_bus->waitForFinished(5000)) {
            m_bus->kill();
            m_bus->waitForFinished(2000);
        }
    }
    qputenv(m_variable.constData(), m_previousAddress);
}

void PrivateBus::addService(const QString &name, const QString &command)
{
    const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/dbus-1/services");
    QDir().mkpath(folder);
    // Truncating means that a second call with the same name replaces the earlier description.
    QFile file(folder + u'/' + name + QStringLiteral(".service"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(("[D-BUS Service]\nName=" + name + "\nExec=" + command + "\n").toUtf8());
}

} // namespace qb::test
