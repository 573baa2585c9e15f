/*
 * Turns a typed address into a mount and keeps the recent servers in the user defaults.
 * connectToServer() parses the address, stores it and starts the mount, whose signals later report
 * the outcome. remember() writes only the setting; the change signal brings the list back through
 * readRecents(), the one place that assigns m_recents.
 */
#include "views/adapters/connect_server_model.h"

#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "views/adapters/server_address.h"

namespace qb {

const QString ConnectServerModel::recentsKey = QStringLiteral("recentServers");
QString ConnectServerModel::exampleAddress()
{
    return Quillbrook::tr("smb://servidor/pasta");
}

ConnectServerModel::ConnectServerModel(UserDefaults &defaults, Open open, QObject *parent)
    : QObject(parent), m_defaults(defaults), m_open(std::move(open)), m_address(QStringLiteral("smb://"))
{
    readRecents();
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString &key) {
        if (key == recentsKey)
            readRecents();
    });
    connect(&m_mount, &ServerMount::mounted, this, [this](const FilePath &folder) {
        Q_EMIT connectingChanged();
        if (m_open)
            m_open(folder);
        Q_EMIT connected();
    });
    connect(&m_mount, &ServerMount::failed, this, [this](const QString &reason) {
        // The error is set first, so a listener told that connecting ended already finds the
        // reason.
        setError(reason);
        Q_EMIT connectingChanged();
    });
    connect(&m_mount, &ServerMount::cancelled, this, &ConnectServerModel::connectingChanged);
}

ConnectServerModel::~ConnectServerModel() = default;

void ConnectServerModel::setAddress(const QString &address)
{
    if (m_address == address)
        return;
    m_address = address;
    Q_EMIT addressChanged();
}

void ConnectServerModel::setError(const std::optional<QString> &error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

void ConnectServerModel::readRecents()
{
    QStringList recents;
    // An unset key becomes an empty string, which SkipEmptyParts turns into an empty list instead
    // of one blank entry.
    const QStringList stored = m_defaults.string(recentsKey).value_or(QString()).split(u'\n', Qt::SkipEmptyParts);
    // A list written by hand, or by an older program, may still hold a password.
    for (const QString &entry : stored)
        recents.append(addressWithoutPassword(entry));
    if (recents == m_recents)
        return;
    m_recents = recents;
    Q_EMIT recentsChanged();
}

void ConnectServerModel::remember(const QString &text)
{
    const QString entry = addressWithoutPassword(text);
    QStringList recents = m_recents;
    // Removing before prepending moves a known server to the front: a, b, c with b used again
    // becomes b, a, c. Past maxRecents the oldest entry drops off.
    recents.removeAll(entry);
    recents.prepend(entry);
    // Stored, the list is read back through the settings' change signal.
    m_defaults.setString(recentsKey, recents.mid(0, maxRecents).join(u'\n'));
}

bool ConnectServerModel::connectToServer()
{
    if (m_mount.isRunning())
        return false;
    const std::optional<QUrl> url = parseServerAddress(m_address);
    if (!url) {
        setError(Quillbrook::tr("Endereço inválido. Use, por exemplo, %1").arg(exampleAddress()));
        return false;
    }
    setError(std::nullopt);
    // Stored before the outcome is known, so an address whose mount fails stays in the list for
    // another try.
    remember(trimmedServerAddress(m_address));
    m_mount.start(*url);
    // Emitted after start(), because connecting() reads the mount's own state.
    Q_EMIT connectingChanged();
    return true;
}

} // namespace qb
