#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace qb::test {

// The desktop's keyring, GNOME Keyring's secret service, on the test's session bus
// (start the bus first), with the user's login keyring made and unlocked as after a
// login. Passwords that programs give it are read back with secret-tool.
class DesktopKeyring final {
public:
    DesktopKeyring();
    ~DesktopKeyring();
    DesktopKeyring(const DesktopKeyring &) = delete;
    DesktopKeyring &operator=(const DesktopKeyring &) = delete;

    // Empty when the keyring serves; otherwise why it does not.
    const QString &failure() const { return m_failure; }

    // The collections holding items whose attributes have these names and values
    // ("server", "127.0.0.1", …; none holding a comma): "login" keeps an item for good,
    // "session" until logout.
    QStringList collectionsHolding(const QStringList &attributes) const;
    // The secrets of those items.
    QStringList secrets(const QStringList &attributes) const;

private:
    std::unique_ptr<QProcess> m_daemon;
    QString m_failure;
};

} // namespace qb::test
