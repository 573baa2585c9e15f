/*
 * Gives fuzz targets a private file tree and the helpers that fill, list and empty folders in it.
 * setUp makes a temporary root, points the environment into it and only then creates the
 * application, so whatever reads those variables later sees the private folders. The root's path
 * is kept in one function-local static, which scratchFolder builds on, running setUp itself if no
 * root exists yet. A failed file operation ends the process through fail instead of returning an
 * error.
 */
#include "support/fuzz_support.h"

#include "platform/fs/directory_reader.h"
#include "platform/fs/tree_removal.h"
#include "platform/fs/unique_fd.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qb::fuzz {

namespace {

[[noreturn]] void fail(const char *what, const QByteArray &path)
{
    const int error = errno; // before anything else can change it
    std::fprintf(stderr, "%s %s: %s\n", what, path.constData(), std::strerror(error));
    std::abort();
}

void makeFolderAt(const QByteArray &path)
{
    // mkdir makes a single level, so the parent must be there; EEXIST is accepted because layout
    // entries share parents such as "home".
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        fail("mkdir", path);
}

QByteArray &rootFolder()
{
    static QByteArray root;
    return root;
}

} // namespace

void setUp(void (*makeApplication)(int &argc, char **argv))
{
    // Read before the loop below points TMPDIR into the new root; an empty value counts as unset.
    const char *base = std::getenv("TMPDIR");
    // mkdtemp replaces the six X's in place, so this buffer then holds the real path.
    QByteArray root = QByteArray(base && *base ? base : "/tmp") + "/quillbrook-fuzz-XXXXXX";
    if (!::mkdtemp(root.data()))
        fail("mkdtemp", root);
    rootFolder() = root;
    const struct {
        const char *variable;
        const char *folder;
    } layout[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_STATE_HOME", "home/.local/state"},
        {"XDG_RUNTIME_DIR", "runtime"},
        // No applications to find: the monitor's sampler would scan them for every input.
        {"XDG_DATA_DIRS", "data"},
        {"XDG_CONFIG_DIRS", "config"},
        {"TMPDIR", "tmp"},
    };
    // For "home/.local/share", makes home, then home/.local, then home/.local/share, and sets the
    // variable to the last.
    for (const auto &entry : layout) {
        const QByteArray path = root + '/' + entry.folder;
        QByteArray partial = root;
        for (const QByteArray &component : QByteArray(entry.folder).split('/'))
            makeFolderAt(partial += '/' + component);
        ::setenv(entry.variable, path.constData(), 1);
    }
    // Nothing an input holds may reach a bus: the session's services or the machine's
    // disk services would answer differently on every machine, and slowly.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillbrook-fuzz-bus", 1);
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/quillbrook-fuzz-system-bus", 1);
    ::unsetenv("LANGUAGE");

    // Qt keeps references to argc and argv for as long as the application lives, so they must
    // outlast this call.
    static int argc = 1;
    static char name[] = "quillbrook-fuzz";
    static char *argv[] = {name, nullptr};
    if (makeApplication) {
        makeApplication(argc, argv);
        return;
    }
    static QCoreApplication application(argc, argv);
}

const FilePath &scratchFolder()
{
    static const FilePath folder = [] {
        if (rootFolder().isEmpty())
            setUp();
        const QByteArray path = rootFolder() + "/scratch";
        makeFolderAt(path);
        return FilePath(path);
    }();
    return folder;
}

std::vector<QByteArray> splitParts(QByteArrayView input, size_t count)
{
    std::vector<QByteArray> parts;
    parts.reserve(count);
    // Stops one short of count, leaving the rest for the last part: with count 2, "a", "b" and "c"
    // joined by separators give "a" and "b", separator, "c". With count 3, a lone "a" is padded
    // with two empty parts.
    while (parts.size() + 1 < count) {
        const qsizetype end = input.indexOf(partSeparator);
        if (end < 0)
            break;
        parts.emplace_back(input.first(end).toByteArray());
        input = input.sliced(end + partSeparator.size());
    }
    parts.emplace_back(input.toByteArray());
    parts.resize(count);
    return parts;
}

void writeFile(const FilePath &path, QByteArrayView bytes)
{
    // O_TRUNC leaves no tail of a longer earlier input; O_NOFOLLOW refuses a symbolic link as the
    // last component.
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd)
        fail("open", path.bytes());
    qsizetype written = 0;
    // write may take fewer bytes than asked, so it goes on from where the last call stopped.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + written, size_t(bytes.size() - written));
        if (n <= 0)
            fail("write", path.bytes());
        written += n;
    }
}

void makeFolder(const FilePath &folder)
{
    makeFolderAt(folder.bytes());
}

void emptyFolder(const FilePath &folder)
{
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd)
        fail("open", folder.bytes());
    std::vector<QByteArray> names;
    if (readDirectoryNames(fd.get(), names))
        fail("list", folder.bytes());
    for (const QByteArray &name : names) {
        if (removeTreeAt(fd.get(), name, RemoveOptions{.makeWritable = true}))
            fail("remove", folder.child(name).bytes());
    }
}

std::vector<QByteArray> folderNames(const FilePath &folder)
{
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    std::vector<QByteArray> names;
    if (!fd || readDirectoryNames(fd.get(), names))
        fail("list", folder.bytes());
    // Directory order depends on the file system; sorting makes results comparable between runs.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace qb::fuzz
