// GIO first: its headers use "signals" as an identifier, which Qt would redefine.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "platform/desktop/applications.h"

#include "platform/desktop/content_type.h"

#include "platform/desktop/glib_owners.h"

#include "platform/fs/file_status.h"
#include "platform/texts/name_collation.h"
#include "platform/texts/texts.h"

#include <QStandardPaths>

#include <unistd.h>

#include <algorithm>
#include <memory>

namespace qb {

namespace {

// Opens files and web addresses through GIO's application registry and describes the registered
// applications. A file is first reduced to a type by contentTypeFor, the type picks a handler, and
// launch starts that handler, turning a failure into text for the user. Desktop launchers take a
// branch of their own: isTrustedLauncher decides whether one may start, and otherwise it is opened
// as plain text. No state is kept between calls, so each one asks the registry again.
const char plainTextType[] = "text/plain";
const char launcherType[] = "application/x-desktop";

// Copies everything into Qt strings, so the result outlives `app`. A null id or name from GIO
// becomes an empty string, since fromUtf8 accepts null.
ApplicationInfo describe(GAppInfo *app)
{
    ApplicationInfo info;
    info.id = QString::fromUtf8(g_app_info_get_id(app));
    info.name = QString::fromUtf8(g_app_info_get_name(app));
    if (GIcon *icon = g_app_info_get_icon(app)) {
        // A themed icon of one name serialises to that name, a file icon to its path.
        const glib::CharPtr text(g_icon_to_string(icon));
        // g_icon_to_string gives null for an icon that cannot be serialised, and iconName then
        // stays empty, just as when there is no icon at all.
        info.iconName = QString::fromUtf8(text.get());
    }
    return info;
}

glib::ObjectPtr<GAppInfo> defaultHandlerForType(const QString &type)
{
    // FALSE also admits handlers that take only local paths; TRUE would limit the search to those
    // that accept URIs.
    return glib::ObjectPtr<GAppInfo>(g_app_info_get_default_for_type(type.toUtf8().constData(), FALSE));
}

QString noApplicationText(const FilePath &file)
{
    return Quillbrook::tr("Nenhum aplicativo sabe abrir “%1”.").arg(file.lastComponent());
}

QString launchFailedText(const QString &what, const glib::ErrorPtr &error)
{
    const QString detail = error ? QString::fromUtf8(error->message) : QString();
    // The two-argument arg fills both places in one pass. With chained calls, a file named "a%2"
    // would have the error detail inserted into its name.
    return Quillbrook::tr("Não foi possível abrir “%1”: %2").arg(what, detail);
}

// Launches `app` with `files` (none for a plain start); the GError on failure.
glib::ErrorPtr launch(GAppInfo *app, std::span<const FilePath> files)
{
    glib::ObjectList list;
    for (const FilePath &file : files)
        list.append(g_file_new_for_path(file.c_str()));
    GError *error = nullptr;
    const glib::ObjectPtr<GAppLaunchContext> context(g_app_launch_context_new());
    // A launch that returns false without setting an error gets a made-up one, because callers
    // read a null result as success. Its empty message leaves the detail in launchFailedText
    // blank.
    if (!g_app_info_launch(app, list.get(), context.get(), &error) && !error)
        error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, "");
    return glib::ErrorPtr(error);
}

// Starts a trusted launcher as the application it describes; false when it describes
// none (a link, a broken file), so that it is opened as a document instead.
bool startLauncher(const FilePath &file, std::vector<OpenFailure> &failures)
{
    const glib::ObjectPtr<GDesktopAppInfo> app(g_desktop_app_info_new_from_filename(file.c_str()));
    if (!app)
        return false;
    if (glib::ErrorPtr error = launch(G_APP_INFO(app.get()), {}))
        failures.push_back({file, launchFailedText(file.lastComponent(), error)});
    // True even when the launch failed: the failure is already recorded, and returning false would
    // make the caller open the launcher as text as well.
    return true;
}

} // namespace

QString contentTypeFor(const FilePath &file)
{
    const std::optional<FileStatus> status = statPath(file, FollowLinks::yes);
    // When the status cannot be read, for example for a missing file, the file counts as no folder
    // and its type comes from its name.
    return contentTypeFor(file, status && status->isDirectory());
}

QString contentTypeFor(const FilePath &file, bool isFolder)
{
    return isFolder ? QStringLiteral("inode/directory") : contentTypeForName(file.lastComponentBytes());
}

namespace {

std::optional<ApplicationInfo> defaultApplicationForType(const QString &type)
{
    const glib::ObjectPtr<GAppInfo> app = defaultHandlerForType(type);
    if (!app)
        return std::nullopt;
    return describe(app.get());
}

std::vector<ApplicationInfo> applicationsForType(const QString &type)
{
    std::vector<ApplicationInfo> result;
    const glib::ObjectList apps(g_app_info_get_all_for_type(type.toUtf8().constData()));
    for (GList *node = apps.get(); node; node = node->next)
        result.push_back(describe(G_APP_INFO(node->data)));
    return result;
}

} // namespace

std::optional<ApplicationInfo> defaultApplicationFor(const FilePath &file)
{
    return defaultApplicationForType(contentTypeFor(file));
}

std::optional<ApplicationInfo> defaultApplicationFor(const FilePath &file, bool isFolder)
{
    return defaultApplicationForType(contentTypeFor(file, isFolder));
}

std::vector<ApplicationInfo> applicationsFor(const FilePath &file)
{
    return applicationsForType(contentTypeFor(file));
}

std::vector<ApplicationInfo> applicationsFor(const FilePath &file, bool isFolder)
{
    return applicationsForType(contentTypeFor(file, isFolder));
}

std::vector<ApplicationInfo> installedApplications()
{
    std::vector<ApplicationInfo> result;
    const glib::ObjectList apps(g_app_info_get_all());
    for (GList *node = apps.get(); node; node = node->next) {
        GAppInfo *app = G_APP_INFO(node->data);
        if (g_app_info_should_show(app))
            result.push_back(describe(app));
    }
    // A stable sort keeps applications whose names compare equal in the registry's order.
    std::stable_sort(result.begin(), result.end(),
        [](const ApplicationInfo &a, const ApplicationInfo &b) { return compareNames(a.name, b.name) < 0; });
    return result;
}

bool isTrustedLauncher(const FilePath &file)
{
    const FilePath path = file.standardized();
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString &folder : folders) {
        if (path.isSameOrInside(FilePath::fromString(folder)))
            return true;
    }
    const std::optional<FileStatus> status = statPath(path, FollowLinks::yes);
    // The status was read through symlinks, so kind and owner are those of the target. A launcher
    // outside the application folders with mode 0644 is refused even to its owner, for lack of an
    // execute bit; one whose status cannot be read is refused too.
    return status && status->isRegularFile() && status->uid == ::geteuid() && ::access(path.c_str(), X_OK) == 0;
}

std::vector<OpenFailure> openWithDefaultApplications(std::span<const FilePath> files)
{
    std::vector<OpenFailure> failures;
    // Files grouped by their application, groups in the order of their first file.
    struct Group {
        glib::ObjectPtr<GAppInfo> app;
        std::vector<FilePath> files;
    };
    // For a.txt, b.png and c.txt, with one application for text and another for images, this ends
    // as two groups, {a.txt, c.txt} and {b.png}, and so two launches.
    std::vector<Group> groups;

    for (const FilePath &file : files) {
        QString type = contentTypeFor(file);
        // A folder named "x.desktop" does not get here, since its type is "inode/directory".
        if (type == QLatin1String(launcherType)) {
            // The order matters: startLauncher runs the program, so it must come after the check.
            // If either returns false, control falls through to the plain text handler.
            if (isTrustedLauncher(file) && startLauncher(file, failures))
                continue;
            // Never the launcher type's own handler: that could run it.
            type = QLatin1String(plainTextType);
        }
        glib::ObjectPtr<GAppInfo> app = defaultHandlerForType(type);
        if (!app) {
            failures.push_back({file, noApplicationText(file)});
            continue;
        }
        // Compared with g_app_info_equal and not by pointer, as two lookups may return separate
        // objects for the same application.
        const auto sameApp = [&](const Group &group) { return g_app_info_equal(group.app.get(), app.get()); };
        const auto found = std::find_if(groups.begin(), groups.end(), sameApp);
        if (found != groups.end())
            found->files.push_back(file);
        else
            groups.push_back({std::move(app), {file}});
    }

    // Groups start only after every file has been sorted, while launchers have already started in
    // the loop above. Failures therefore don't follow the order of `files`: those found while
    // sorting come first.
    for (const Group &group : groups) {
        if (glib::ErrorPtr error = launch(group.app.get(), group.files)) {
            // The one error covers the whole launch, so each file of the group is reported with
            // it.
            for (const FilePath &file : group.files)
                failures.push_back({file, launchFailedText(file.lastComponent(), error)});
        }
    }
    return failures;
}

std::optional<QString> openWithApplication(const QString &applicationId, std::span<const FilePath> files)
{
    const glib::ObjectPtr<GDesktopAppInfo> app(g_desktop_app_info_new(applicationId.toUtf8().constData()));
    if (!app)
        return Quillbrook::tr("O aplicativo “%1” não foi encontrado.").arg(applicationId);
    if (glib::ErrorPtr error = launch(G_APP_INFO(app.get()), files)) {
        // With several files, or none as from launchApplication, no single file name fits the
        // message, so it names the application.
        const QString what = files.size() == 1 ? files.front().lastComponent() : describe(G_APP_INFO(app.get())).name;
        return launchFailedText(what, error);
    }
    return std::nullopt;
}

std::optional<QString> openWebAddress(const QString &address)
{
    const QByteArray uri = address.toUtf8();
    const glib::CharPtr scheme(g_uri_parse_scheme(uri.constData()));
    // Text without a valid scheme gives a null `scheme`, which must not reach the lookup; it ends
    // in the same message as a scheme without a handler.
    const glib::ObjectPtr<GAppInfo> app(scheme ? g_app_info_get_default_for_uri_scheme(scheme.get()) : nullptr);
    if (!app)
        return Quillbrook::tr("Nenhum navegador está instalado para abrir “%1”.").arg(address);
    // A one-node list on the stack that borrows the bytes of `uri`: it must not be freed, and
    // `uri` has to live until the launch returns.
    GList uris{const_cast<char *>(uri.constData()), nullptr, nullptr};
    GError *error = nullptr;
    const glib::ObjectPtr<GAppLaunchContext> context(g_app_launch_context_new());
    if (!g_app_info_launch_uris(app.get(), &uris, context.get(), &error))
        return launchFailedText(address, glib::ErrorPtr(error));
    return std::nullopt;
}

std::optional<QString> launchApplication(const QString &applicationId)
{
    return openWithApplication(applicationId, {});
}

bool isLauncherFile(const FilePath &file)
{
    return file.lastComponentBytes().toLower().endsWith(".desktop");
}

ApplicationInfo launcherInfo(const FilePath &launcher)
{
    const glib::ObjectPtr<GDesktopAppInfo> app(g_desktop_app_info_new_from_filename(launcher.c_str()));
    if (app) {
        ApplicationInfo info = describe(G_APP_INFO(app.get()));
        // A launcher is identified by its path here, so both branches return an empty id.
        info.id.clear();
        return info;
    }
    QString name = launcher.lastComponent();
    if (isLauncherFile(launcher))
        name.chop(8);
    return {{}, name, {}};
}

std::optional<QString> startLauncherFile(const FilePath &launcher)
{
    const FilePath files[] = {launcher};
    const std::vector<OpenFailure> failures = openWithDefaultApplications(files);
    if (failures.empty())
        return std::nullopt;
    // One file goes in, so at most one failure comes out and the first is the whole result.
    return failures.front().message;
}

std::optional<QString> openWithLauncherFile(const FilePath &launcher, std::span<const FilePath> files)
{
    // Read before the check because the refusal names the launcher too; reading it starts nothing.
    const QString name = launcherInfo(launcher).name;
    if (!isTrustedLauncher(launcher))
        return Quillbrook::tr("“%1” não é um aplicativo confiável e não abre arquivos.").arg(name);
    const glib::ObjectPtr<GDesktopAppInfo> app(g_desktop_app_info_new_from_filename(launcher.c_str()));
    // Unlike startLauncher, there is no falling back to a text document here: `files` would have
    // no application to go to.
    if (!app)
        return Quillbrook::tr("O aplicativo “%1” não foi encontrado.").arg(name);
    if (glib::ErrorPtr error = launch(G_APP_INFO(app.get()), files))
        return launchFailedText(name, error);
    return std::nullopt;
}

} // namespace qb
