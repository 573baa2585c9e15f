// GIO first: its headers use "signals" as an identifier, which Qt would redefine.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "platform/desktop/application_executables.h"

#include "platform/desktop/glib_owners.h"

#include "platform/fs/file_status.h"

#include <QStandardPaths>

#include <stdlib.h>

namespace qb {

namespace {

// The absolute, symlink-free path of the program `binary` names ("firefox",
// "/usr/bin/gedit"); empty when it is not found.
QByteArray resolveProgram(const char *binary)
{
    const glib::CharPtr found(g_find_program_in_path(binary));
    if (!found)
        return {};
    const std::unique_ptr<char, decltype(&::free)> real(::realpath(found.get(), nullptr), ::free);
    return real ? QByteArray(real.get()) : QByteArray();
}

} // namespace

QHash<QByteArray, QString> shownApplicationExecutables()
{
    QHash<QByteArray, QString> names;
    const glib::ObjectList apps(g_app_info_get_all());
    for (GList *node = apps.get(); node; node = node->next) {
        GAppInfo *app = G_APP_INFO(node->data);
        if (!g_app_info_should_show(app))
            continue;
        if (G_IS_DESKTOP_APP_INFO(app) && g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(app), "Terminal"))
            continue;
        const char *binary = g_app_info_get_executable(app);
        const QByteArray path = binary && *binary ? resolveProgram(binary) : QByteArray();
        const char *name = g_app_info_get_name(app);
        if (!path.isEmpty() && name && *name && !names.contains(path))
            names.insert(path, QString::fromUtf8(name));
    }
    return names;
}

QByteArray applicationFoldersStamp()
{
    QByteArray stamp;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const std::optional<FileStatus> status = statPath(FilePath::fromString(folder), FollowLinks::yes);
        stamp += folder.toUtf8() + ':';
        if (status)
            stamp += QByteArray::number(qint64(status->modified.tv_sec)) + '.'
                + QByteArray::number(qint64(status->modified.tv_nsec));
        stamp += '\n';
    }
    return stamp;
}

} // namespace qb
