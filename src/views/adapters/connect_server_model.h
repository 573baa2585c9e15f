#pragma once

#include "platform/desktop/server_mount.h"
#include "platform/fs/file_path.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qb {

class UserDefaults;

// The connect-to-server sheet without widgets: the address being typed, the error
// under it, the recent servers and the mount of an accepted address.
//
// The recent servers live in the user default "recentServers", shared by every window:
// newest first, at most eight, joined with line feeds. They are kept without the
// password of an address's user part, so no password is stored or shown there.
//
// connectToServer() checks the address; an accepted one becomes the newest recent
// server at once and is mounted through GIO. A mount that succeeds opens its folder
// (the `open` function) and then emits connected(); one that fails puts GIO's reason
// into error(); one the user declined (a password dialog cancelled) ends quietly.
class ConnectServerModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(std::optional<QString> error READ error NOTIFY errorChanged)
    Q_PROPERTY(QStringList recents READ recents NOTIFY recentsChanged)
    Q_PROPERTY(bool connecting READ connecting NOTIFY connectingChanged)

public:
    using Open = std::function<void(const FilePath &folder)>;

    static constexpr qsizetype maxRecents = 8;
    static const QString recentsKey;
    // The example the address field shows while empty, also named by the error text.
    // Translated with the rest of the interface.
    static QString exampleAddress();

    ConnectServerModel(UserDefaults &defaults, Open open, QObject *parent = nullptr);
    ~ConnectServerModel() override;

    // "smb://" when the sheet opens.
    const QString &address() const { return m_address; }
    void setAddress(const QString &address);

    // Kept until the next connectToServer(); editing the address leaves it.
    const std::optional<QString> &error() const { return m_error; }

    // The stored list without its blank entries, newest first.
    const QStringList &recents() const { return m_recents; }

    // A mount runs; another connectToServer() waits for it to end.
    bool connecting() const { return m_mount.isRunning(); }

    // The mount, whose password requests and questions the sheet answers.
    ServerMount &mount() { return m_mount; }

    // Checks the address: trimmed of spaces and tabs, it must parse as a URL of an
    // accepted scheme with a host and without control characters. A rejected address
    // sets the invalid-address error and is left as typed. An accepted one clears the
    // error, is remembered and starts the mount. Returns whether it was accepted; false
    // also while a mount runs.
    [[nodiscard]] bool connectToServer();

Q_SIGNALS:
    void addressChanged();
    void errorChanged();
    void recentsChanged();
    void connectingChanged();
    // After the mounted folder was opened: the sheet's work is done.
    void connected();

private:
    void readRecents();
    void remember(const QString &text);
    void setError(const std::optional<QString> &error);

    UserDefaults &m_defaults;
    Open m_open;
    QString m_address;
    std::optional<QString> m_error;
    QStringList m_recents;
    ServerMount m_mount;
};

} // namespace qb
