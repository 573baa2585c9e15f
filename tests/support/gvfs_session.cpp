// GIO before any Qt header: GLib uses "signals" as an identifier.
#include <gio/gio.h>

#include "support/gvfs_session.h"

#include "support/wait.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace qb::test {

namespace {

QString fuseFolder()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/gvfs");
}

bool isMountPoint(const QString &folder)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray wanted = QFile::encodeName(folder);
    for (const QByteArray &line : table.readAll().split('\n')) {
        // The fifth field is the mount point.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4 && fields.at(4) == wanted)
            return true;
    }
    return false;
}

QString whyGvfsCannotServe()
{
    if (!QFile::exists(QStringLiteral("/usr/share/dbus-1/services/org.gtk.vfs.Daemon.service")))
        return QStringLiteral("GVfs is not installed (gvfs, gvfs-daemons)");
    if (!QFile::exists(QStringLiteral("/usr/share/gvfs/mounts/ftp.mount")))
        return QStringLiteral("GVfs has no FTP back end (gvfs-backends)");
    const QStringList helpers{QStringLiteral("/usr/libexec"), QStringLiteral("/usr/lib/gvfs")};
    if (QStandardPaths::findExecutable(QStringLiteral("gvfsd-fuse"), helpers).isEmpty())
        return QStringLiteral("GVfs shows no mount as a local folder without gvfsd-fuse (gvfs-fuse)");
    if (::access("/dev/fuse", R_OK | W_OK) != 0
        || QStandardPaths::findExecutable(QStringLiteral("fusermount3")).isEmpty())
        return QStringLiteral("FUSE cannot be used here (/dev/fuse or fusermount3 missing)");
    return {};
}

} // namespace

GvfsSession::GvfsSession() : m_failure(whyGvfsCannotServe())
{
    if (!m_failure.isEmpty())
        return;
    // The bus and the services it starts inherit this.
    qunsetenv("GVFS_DISABLE_FUSE");
    m_bus = std::make_unique<PrivateBus>("DBUS_SESSION_BUS_ADDRESS");
    m_failure = m_bus->failure();
}

GvfsSession::~GvfsSession()
{
    // GIO's connection to the session bus ends the process (SIGTERM) when the bus goes
    // away; here it goes on purpose, and the test still has to clean up.
    if (m_bus) {
        if (GDBusConnection *connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
            g_dbus_connection_set_exit_on_close(connection, FALSE);
            g_object_unref(connection);
        }
    }
    m_bus.reset();
    qputenv("GVFS_DISABLE_FUSE", "1");
    // GVfs takes its folder down once the bus is gone; a folder left mounted would be
    // walked when the test's folders are removed.
    const QString folder = fuseFolder();
    if (!waitUntil([&] { return !isMountPoint(folder); }, 10000))
        QProcess::execute(QStringLiteral("fusermount3"), {QStringLiteral("-u"), QStringLiteral("-z"), folder});
}

} // namespace qb::test
