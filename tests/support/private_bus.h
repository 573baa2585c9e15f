#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QProcess;

namespace qb::test {

// A D-Bus daemon of the test's own standing in for the session or the system bus: the
// variable `addressVariable` (DBUS_SESSION_BUS_ADDRESS or DBUS_SYSTEM_BUS_ADDRESS) of
// the test process points at it while the object lives, and programs started from the
// test inherit it. The daemon starts the services described in
// $XDG_DATA_HOME/dbus-1/services (the test's private folder) when they are first
// called, so a stand-in service is ready exactly when the code under test asks it.
class PrivateBus final {
public:
    // `childSetup`, when given, runs in the daemon's process before the daemon starts
    // (QProcess::setChildProcessModifier: system calls only); what it sets there, such
    // as a seccomp filter, holds for every service the bus starts as well.
    explicit PrivateBus(const char *addressVariable, const std::function<void()> &childSetup = {});
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // Empty when the bus runs; otherwise why it could not be started.
    const QString &failure() const { return m_failure; }

    // Describes a service the bus starts on demand by running `command` (a command line
    // without shell quoting).
    static void addService(const QString &name, const QString &command);

private:
    std::unique_ptr<QProcess> m_bus;
    QByteArray m_variable;
    QByteArray m_previousAddress;
    QString m_failure;
};

} // namespace qb::test
