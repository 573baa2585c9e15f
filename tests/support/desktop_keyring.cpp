/*
 * Runs gnome-keyring-daemon for as long as the object lives and questions it through dbus-send and
 * secret-tool, reading their printed text. The constructor looks for the three programs, starts
 * the daemon and waits for its name on the bus; what goes wrong is left in m_failure, so callers
 * check that before asking anything. The queries report no error of their own: a tool that prints
 * nothing gives an empty list.
 */
#include "support/desktop_keyring.h"

#include "support/wait.h"

#include <QProcess>
#include <QStandardPaths>

namespace qb::test {

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.secrets");

bool serviceIsOnTheBus()
{
    // The question goes to the bus itself, not to the service, so asking does not start one.
    QProcess ask;
    ask.start(QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.freedesktop.DBus"),
            QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
            QStringLiteral("string:") + serviceName});
    return ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("boolean true");
}

} // namespace

DesktopKeyring::DesktopKeyring()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (daemon.isEmpty()) {
        m_failure = QStringLiteral("GNOME Keyring is not installed (gnome-keyring)");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("secret-tool")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("dbus-send")).isEmpty()) {
        m_failure = QStringLiteral("secret-tool or dbus-send is missing (libsecret-tools, dbus)");
        return;
    }
    // Made only after the programs are found; the earlier returns leave it null, which the
    // destructor checks for.
    m_daemon = std::make_unique<QProcess>();
    m_daemon->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The password on its input makes and unlocks the login keyring.
    m_daemon->start(
        daemon, {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"), QStringLiteral("--unlock")});
    m_daemon->write("login password of the test");
    // The end of the input marks the end of the password; QProcess sends the bytes still pending
    // before it closes the channel.
    m_daemon->closeWriteChannel();
    // A started process does not serve yet, so the name on the bus decides.
    if (!m_daemon->waitForStarted(10000) || !waitUntil(serviceIsOnTheBus, 20000, 100))
        m_failure = QStringLiteral("GNOME Keyring did not take its name on the bus");
}

DesktopKeyring::~DesktopKeyring()
{
    if (m_daemon && m_daemon->state() != QProcess::NotRunning) {
        // The daemon gets five seconds to end by itself before it is killed.
        m_daemon->terminate();
        if (!m_daemon->waitForFinished(5000)) {
            m_daemon->kill();
            m_daemon->waitForFinished(2000);
        }
    }
}

QStringList DesktopKeyring::collectionsHolding(const QStringList &attributes) const
{
    QProcess search;
    search.start(QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=") + serviceName,
            QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("org.freedesktop.Secret.Service.SearchItems"),
            QStringLiteral("dict:string:string:") + attributes.join(u',')});
    search.waitForFinished(20000);
    // object path "/org/freedesktop/secrets/collection/<name>/<n>"
    QStringList collections;
    const QString prefix = QStringLiteral("\"/org/freedesktop/secrets/collection/");
    // The reply lists unlocked and locked items, and both are taken. A line ending in
    // collection/login/7" leaves login/7" after the prefix, and the part before the slash is
    // "login". A collection appears once for each item found in it, so names can repeat.
    for (const QString &line : QString::fromUtf8(search.readAllStandardOutput()).split(u'\n')) {
        const qsizetype at = line.indexOf(prefix);
        if (at >= 0)
            collections.append(line.mid(at + prefix.size()).section(u'/', 0, 0));
    }
    return collections;
}

QStringList DesktopKeyring::secrets(const QStringList &attributes) const
{
    QProcess search;
    // Without --all the tool stops at one match; --unlock includes items that are still locked.
    search.start(QStringLiteral("secret-tool"),
        QStringList{QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--unlock")} + attributes);
    search.waitForFinished(20000);
    QStringList found;
    for (const QString &line : QString::fromUtf8(search.readAllStandardOutput()).split(u'\n')) {
        // The prefix is nine characters long, so "secret = abc" gives "abc"; the label and
        // attribute lines are passed over.
        if (line.startsWith(QStringLiteral("secret = ")))
            found.append(line.mid(9));
    }
    return found;
}

} // namespace qb::test
