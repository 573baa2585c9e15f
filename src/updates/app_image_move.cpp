/*
 * Installs the running single-file build into an applications folder and hands over to the copy.
 * runningFile() and shouldOffer() settle whether the move is offered at all; moveAndStart() then
 * drives the rest in a fixed order: copy, launcher, eject arguments, start, and last the trash for
 * the old file. Failures travel as display texts, an empty or absent one meaning success. System
 * errors are read from errno right after the failing call, so no other call may come between the
 * two.
 */
#include "updates/app_image_move.h"

#include "platform/desktop/detached_process.h"
#include "platform/desktop/user_folders.h"
#include "platform/fs/file_data_copier.h"
#include "platform/fs/file_status.h"
#include "platform/fs/new_entries.h"
#include "platform/fs/rename_no_replace.h"
#include "platform/settings/user_defaults.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash.h"
#include "updates/sibling_file.h"

#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::app_image {

namespace {

QString trashFailureText(const TrashFailure &failure)
{
    // A system failure brings its own message; other reasons share one general text.
    if (failure.reason == TrashFailure::Reason::system)
        return failure.error.message;
    return Quillbrook::tr("A cópia anterior não pôde ir para a Lixeira.");
}

// Characters after which the desktop entry rules want an argument in double quotes.
bool needsQuotes(const QByteArray &argument)
{
    // An empty argument needs quotes too, or it would vanish from the command line.
    static const QByteArray reserved = QByteArrayLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return argument.isEmpty()
        || std::any_of(argument.cbegin(), argument.cend(), [](char c) { return reserved.contains(c); });
}

} // namespace

std::optional<FilePath> runningFile()
{
    const QByteArray value = qgetenv("APPIMAGE");
    // A relative path would change its meaning with the working directory, so only an absolute one
    // counts.
    if (value.isEmpty() || !value.startsWith('/'))
        return std::nullopt;
    const FilePath path = FilePath(value).standardized();
    // Links are followed, so a link to the build passes the regular-file test. access() then asks
    // for execute permission by the real user id.
    const std::optional<FileStatus> status = statPath(path, FollowLinks::yes);
    if (!status || !status->isRegularFile() || ::access(path.c_str(), X_OK) != 0)
        return std::nullopt;
    return path;
}

FilePath applicationsFolder()
{
    return homeFolder().child(QByteArrayLiteral("Applications"));
}

FilePath installedPath(const FilePath &applications)
{
    return applications.child(QByteArrayLiteral("Quillbrook.AppImage"));
}

bool shouldOffer(const std::optional<FilePath> &running, const FilePath &applications)
{
    // A copy already inside the folder has nothing to move.
    if (!running || running->isSameOrInside(applications))
        return false;
    // No stored answer counts as not declined.
    return !UserDefaults::shared().boolean(QLatin1String(moveDeclinedKey)).value_or(false);
}

InstallResult installCopy(const FilePath &source, const FilePath &applications)
{
    const FilePath destination = installedPath(applications);
    if (!makeFolderPath(applications))
        return {{}, FsError::fromErrno(errno).message};
    const UniqueFd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status { };
    if (!in || ::fstat(in.get(), &status) != 0)
        return {{}, FsError::fromErrno(errno).message};

    FsError error;
    std::optional<SiblingFile> copy = createSiblingFile(destination, &error);
    if (!copy)
        return {{}, error.message};
    // From here on the hidden file exists, and closing its descriptor does not remove its name, so
    // each later failure has to go through this. The text is built before the call, so unlink()
    // cannot disturb the errno it came from.
    const auto fail = [&copy](const QString &text) {
        ::unlink(copy->path.c_str());
        return InstallResult{{}, text};
    };
    // The result is an errno value, with 0 for success.
    if (const int failure = FileDataCopier().copy(in.get(), copy->fd.get(), status, nullptr, nullptr))
        return fail(FsError::fromErrno(failure).message);
    // The file was created 0600: without this mode the copy could not be executed.
    if (!finishSiblingFile(*copy, 0755, &error))
        return fail(error.message);

    // Only a complete copy puts the previous one aside.
    if (pathExists(destination)) {
        if (const std::optional<TrashFailure> trashed = moveToTrash(destination))
            return fail(trashFailureText(*trashed));
    }
    // A file that took the destination's name since the check above makes this fail instead of
    // being overwritten.
    if (const std::optional<FsError> renamed = renameNoReplace(copy->path, destination))
        return fail(renamed->message);
    return {destination, {}};
}

QByteArray desktopExecValue(const FilePath &program)
{
    // Three layers, in this order: quoting, percent signs, key file escapes. For example /a b/5%$
    // becomes "/a b/5%\$", then "/a b/5%%\$", and at last "/a b/5%%\\$", which the desktop undoes
    // in reverse.
    QByteArray argument = program.bytes();
    if (needsQuotes(argument)) {
        QByteArray quoted = "\"";
        for (const char c : std::as_const(argument)) {
            // Inside double quotes these four still need a backslash; the quotes alone cover the
            // other reserved characters.
            if (c == '"' || c == '`' || c == '$' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        argument = quoted + '"';
    }
    // A single percent sign would start a field code such as %f.
    argument.replace('%', "%%");
    // The value is a string of the key file as well, whose own escapes come last.
    QByteArray value;
    for (const char c : std::as_const(argument)) {
        switch (c) {
        // Backslashes added by the quoting are doubled here as well, so one backslash in the path
        // ends up as four.
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

std::optional<QString> writeLauncher(const FilePath &program, const FilePath &dataHome)
{
    const FilePath folder = dataHome.child(QByteArrayLiteral("applications"));
    if (!makeFolderPath(folder))
        return FsError::fromErrno(errno).message;
    // Writes go to a temporary file until commit(); returning before that leaves an older launcher
    // as it was.
    QSaveFile file(QString::fromUtf8(folder.child(QByteArrayLiteral("quillbrook.desktop")).bytes()));
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write("[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Quillbrook\n"
               "Icon=quillbrook\n"
               "Categories=System;FileTools;FileManager;\n"
               "Exec="
        + desktopExecValue(program) + "\n");
    // QSaveFile remembers a failed write and refuses to commit, so the result of write() needs no
    // check of its own.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QByteArrayList ejectArguments(const FilePath &oldFile, const std::vector<MountedVolume> &volumes)
{
    const MountedVolume *holder = nullptr;
    for (const MountedVolume &volume : volumes) {
        // The root mount contains every path and says nothing about where the file came from.
        if (volume.root.isRoot() || !oldFile.isSameOrInside(volume.root))
            continue;
        // The innermost mount is the one the file lies on.
        if (!holder || volume.root.isSameOrInside(holder->root))
            holder = &volume;
    }
    // Tested only after the innermost mount is known: with a removable /media/a and a fixed
    // /media/a/b, a file in /media/a/b gives no eject request.
    if (!holder || !holder->isRemovable)
        return {};
    return {QByteArray(ejectVolumeOption), holder->root.bytes()};
}

std::optional<QString> startDetached(const FilePath &program, const QByteArrayList &arguments)
{
    ChildEnvironment environment = ChildEnvironment::inherited();
    // What this file's runtime set describes this file: the new one's sets its own.
    for (const char *name : {"APPIMAGE", "APPDIR", "ARGV0", "OWD"})
        environment.remove(name);
    // An inherited working directory on the old volume would keep that volume busy and block its
    // ejection; the home folder avoids that.
    if (const std::optional<FsError> failure =
            startDetachedProcess(program.bytes(), arguments, environment, homeFolder()))
        return failure->message;
    return std::nullopt;
}

MoveResult moveAndStart(const FilePath &running, const FilePath &applications, const FilePath &dataHome,
    const std::vector<MountedVolume> &volumes, const Starter &start)
{
    const InstallResult installed = installCopy(running, applications);
    if (!installed.error.isEmpty())
        return {false, installed.error};
    // Without a launcher the copy still runs; the menu entry is only a convenience.
    (void)writeLauncher(installed.installed, dataHome);

    // Used twice: as the new copy's arguments and, when empty, as the sign that the old file may
    // be trashed.
    const QByteArrayList arguments = ejectArguments(running, volumes);
    // When the start fails, the old file is untouched and the installed copy stays in place.
    if (const std::optional<QString> failure = start(installed.installed, arguments))
        return {false, *failure};
    // The volume is about to be ejected by the new copy: its file stays there.
    if (arguments.isEmpty())
        (void)moveToTrash(running);
    // Reached even when the old file could not be trashed, because the new copy is running by
    // then.
    return {true, {}};
}

} // namespace qb::app_image
