#pragma once

#include "platform/desktop/mounted_volumes.h"
#include "platform/fs/file_path.h"

#include <QByteArrayList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace qb {

// Moving a self-contained build (a single executable file, named by $APPIMAGE while it
// runs) into ~/Applications, where it stays put and can replace itself on update.
// Packages and build trees have no $APPIMAGE: they belong to their manager, and are
// never offered the move.
namespace app_image {

// The defaults key that, once true, stops the offer for good.
inline constexpr char moveDeclinedKey[] = "moveToApplicationsDeclined";
inline constexpr char ejectVolumeOption[] = "--eject-volume";

// The file this build runs from: $APPIMAGE when it names an existing regular file that
// may be executed; none otherwise.
std::optional<FilePath> runningFile();

// ~/Applications, and the installed copy's fixed name in it.
FilePath applicationsFolder();
FilePath installedPath(const FilePath &applications);

// Whether the offer is made: a running file that lies outside `applications`, and the
// user never declined for good.
bool shouldOffer(const std::optional<FilePath> &running, const FilePath &applications);

// Copies `source` to installedPath(applications): first to a fresh hidden name in that
// folder (0755, flushed to disk), then a previous copy goes to the trash, then the new
// one takes the name without replacing anything. A failure leaves the previous copy
// where it was and no partial file behind. The installed path, or the failure's text.
struct InstallResult {
    FilePath installed;
    QString error; // empty on success
};
InstallResult installCopy(const FilePath &source, const FilePath &applications);

// The launcher line for `program`: the path quoted by the desktop entry rules, so that
// spaces, quotes, dollars, backslashes and percent signs reach the program unchanged.
QByteArray desktopExecValue(const FilePath &program);
// Writes $XDG_DATA_HOME/applications/quillbrook.desktop starting `program`, replacing
// an older launcher atomically. The failure's text, or none.
std::optional<QString> writeLauncher(const FilePath &program, const FilePath &dataHome);

// The arguments that ask the new copy to eject the removable volume `oldFile` was
// started from ("--eject-volume" and its mount root); none off such a volume.
QByteArrayList ejectArguments(const FilePath &oldFile, const std::vector<MountedVolume> &volumes);

// Starts a program with arguments; none when it started, else why not.
using Starter = std::function<std::optional<QString>(const FilePath &program, const QByteArrayList &arguments)>;
// The real one: a detached process in the home folder.
std::optional<QString> startDetached(const FilePath &program, const QByteArrayList &arguments);

// The whole move once the user accepted: install the copy and its launcher, start it
// (with the eject request when the old file lies on a removable volume), and only once
// it started trash the old file, unless it lies on that volume. On failure nothing but
// a complete copy may have changed, and the old file stays; the text says why.
struct MoveResult {
    bool started = false;
    QString error;
};
MoveResult moveAndStart(const FilePath &running, const FilePath &applications, const FilePath &dataHome,
    const std::vector<MountedVolume> &volumes, const Starter &start);

} // namespace app_image

} // namespace qb
