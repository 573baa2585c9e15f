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

namespace {

// Calls `visit` with the resolved executable of each shown application that runs
// outside a terminal, in the registry's order.
template <typename Visit> void forEachShownApplication(Visit visit)
{
    const glib::ObjectList apps(g_app_info_get_all());
    for (GList *node = apps.get(); node; node = node->next) {
        GAppInfo *app = G_APP_INFO(node->data);
        if (!g_app_info_should_show(app))
            continue;
        if (G_IS_DESKTOP_APP_INFO(app) && g_desktop_app_info_get_boolean(G_DESKTOP_APP_INFO(app), "Terminal"))
            continue;
        const char *binary = g_app_info_get_executable(app);
        const QByteArray path = binary && *binary ? resolveProgram(binary) : QByteArray();
        if (!path.isEmpty())
            visit(path, app);
    }
}

} // namespace

QHash<QByteArray, QString> shownApplicationExecutables()
{
    QHash<QByteArray, QString> names;
    forEachShownApplication([&names](const QByteArray &path, GAppInfo *app) {
        const char *name = g_app_info_get_name(app);
        if (name && *name && !names.contains(path))
            names.insert(path, QString::fromUtf8(name));
    });
    return names;
}

QHash<QByteArray, QString> shownApplicationIcons()
{
    QHash<QByteArray, QString> icons;
    forEachShownApplication([&icons](const QByteArray &path, GAppInfo *app) {
        GIcon *icon = g_app_info_get_icon(app);
        if (!icon || icons.contains(path))
            return;
        const glib::CharPtr text(g_icon_to_string(icon));
        if (text && *text.get())
            icons.insert(path, QString::fromUtf8(text.get()));
    });
    return icons;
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
