#pragma once

#include "platform/fs/file_path.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace qb {

// The desktop's applications and how files reach them (GIO's application registry:
// the .desktop files of the XDG application folders and the mimeapps.list defaults).
//
// A file is always opened by the handler of its type, never executed. A file's type
// comes from its name alone (its content is never read); a folder is "inode/directory".
// The one exception is a desktop launcher (a .desktop file): it is started as the
// application it describes only when it is trusted (isTrustedLauncher); any other
// launcher is opened as a text document.

struct ApplicationInfo {
    QString id; // desktop id, e.g. "org.gnome.TextEditor.desktop"
    QString name; // the name the desktop shows
    QString iconName; // a theme icon name or an absolute image path; "" when it has none

    friend bool operator==(const ApplicationInfo &, const ApplicationInfo &) = default;
};

// A file that could not be handed to an application, with the text for the user.
struct OpenFailure {
    FilePath file;
    QString message;
};

// The MIME type of `file`: "inode/directory" for a folder (a symlink to one counts),
// otherwise guessed from the name alone; "application/octet-stream" when the name
// says nothing.
QString contentTypeFor(const FilePath &file);
// The same for a file whose kind is known already (a listed item): the disk is not
// asked, so a mount that does not answer holds nothing up.
QString contentTypeFor(const FilePath &file, bool isFolder);

// The application that opens `file` by default; none when its type has no handler.
std::optional<ApplicationInfo> defaultApplicationFor(const FilePath &file);
// Every application that declares it can open `file` (the default among them), in
// the registry's order of preference.
std::vector<ApplicationInfo> applicationsFor(const FilePath &file);
// The same two for a file whose kind is known, without asking the disk.
std::optional<ApplicationInfo> defaultApplicationFor(const FilePath &file, bool isFolder);
std::vector<ApplicationInfo> applicationsFor(const FilePath &file, bool isFolder);
// Every application the desktop shows in its menus, sorted by name.
std::vector<ApplicationInfo> installedApplications();

// True when the desktop launcher at `file` may be started: it lies in an XDG
// application folder ($XDG_DATA_HOME/applications, $XDG_DATA_DIRS/*/applications),
// or it is a regular file that the user owns and may execute.
bool isTrustedLauncher(const FilePath &file);

// Opens every file with its type's default application: files that share an
// application go to it in one launch, in their order. A trusted launcher is started
// instead; any other launcher goes to the default application for plain text.
// Returns the files that could not be opened (no application, or the launch failed).
[[nodiscard]] std::vector<OpenFailure> openWithDefaultApplications(std::span<const FilePath> files);

// Opens the files with the application whose desktop id is `applicationId`.
// Nothing on success, otherwise the text for the user.
[[nodiscard]] std::optional<QString> openWithApplication(const QString &applicationId, std::span<const FilePath> files);

// Opens a web address ("https://…") with the default application for its scheme.
// Nothing once that application was started, otherwise the text for the user: no
// application takes the scheme (no browser installed), or it could not be started.
[[nodiscard]] std::optional<QString> openWebAddress(const QString &address);

// Starts the application whose desktop id is `applicationId`, with no files.
// Nothing on success, otherwise the text for the user.
[[nodiscard]] std::optional<QString> launchApplication(const QString &applicationId);

// Launchers named by their path (the desk's applications), beside the desktop ids above.
//
// Whether `file` is named as a desktop launcher: it ends in ".desktop", in any letter
// case. The disk is not asked.
bool isLauncherFile(const FilePath &file);
// The name and icon a launcher file gives (its Name and Icon, read without starting
// anything): when it cannot be read as an application, the file name less ".desktop"
// (any letter case) and no icon. `id` is empty.
ApplicationInfo launcherInfo(const FilePath &launcher);
// Starts the launcher at `launcher` when it is trusted; any other is opened as a text
// document (as openWithDefaultApplications does). Nothing on success, otherwise the
// text for the user.
[[nodiscard]] std::optional<QString> startLauncherFile(const FilePath &launcher);
// Hands `files` to the application the trusted launcher at `launcher` describes.
// An untrusted launcher, or one that describes no application, takes nothing and is
// never run. Nothing on success, otherwise the text for the user.
[[nodiscard]] std::optional<QString> openWithLauncherFile(const FilePath &launcher, std::span<const FilePath> files);

} // namespace qb
