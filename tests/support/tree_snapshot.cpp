/*
 * Turns a folder tree into a sorted map of text lines, so that two trees can be compared as plain
 * maps. treeSnapshot starts describe at the root; it writes one line per entry, recurses into
 * folders without following symlinks, and notes the inodes of regular files on the side.
 * Hard-linked names are known only when the walk is over, so that part is appended last.
 * runCpArchive stands apart and makes a copy with the system's cp.
 */
#include "support/tree_snapshot.h"

#include "support/test_dir.h"

#include <QCryptographicHash>
#include <QList>

#include <dirent.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

extern char **environ;

namespace qb::test {

static QByteArray userAttributes(const QByteArray &path)
{
    QByteArray names(65536, '\0');
    const ssize_t size = ::llistxattr(path.constData(), names.data(), size_t(names.size()));
    if (size <= 0)
        return {};
    names.truncate(size);
    // The kernel's list ends each name with a NUL, so the split leaves an empty last piece, which
    // the `user.` test drops. Sorting takes the file system's own order out of the comparison.
    QList<QByteArray> sorted = names.split('\0');
    std::sort(sorted.begin(), sorted.end());
    QByteArray out;
    for (const QByteArray &name : sorted) {
        if (!name.startsWith("user."))
            continue;
        QByteArray value(65536, '\0');
        const ssize_t length = ::lgetxattr(path.constData(), name.constData(), value.data(), size_t(value.size()));
        value.truncate(qMax<ssize_t>(length, 0));
        out += ' ' + name + '=' + value.toHex();
    }
    return out;
}

using Inodes = std::map<std::pair<dev_t, ino_t>, std::vector<QByteArray>>;

static void describe(
    const QByteArray &root, const QByteArray &relative, std::map<QByteArray, QByteArray> &out, Inodes &files)
{
    const QByteArray path = relative.isEmpty() ? root : root + '/' + relative;
    struct stat st { };
    if (::lstat(path.constData(), &st) != 0) {
        out[relative] = "unreadable";
        return;
    }
    // The mode is octal with the file type in it: a regular file with permissions 0644 reads
    // `mode=100644`. Nanoseconds follow the dot unpadded, so 7 s and 5 ns read `7.5`.
    QByteArray line = "mode=" + QByteArray::number(st.st_mode, 8) + " uid=" + QByteArray::number(st.st_uid)
        + " gid=" + QByteArray::number(st.st_gid) + " mtime=" + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qint64(st.st_mtim.tv_nsec));
    if (S_ISREG(st.st_mode)) {
        const QByteArray content = TestDir::readFile(FilePath(path));
        line += " size=" + QByteArray::number(content.size())
            + " sha1=" + QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
        // A file with holes shows how much of it is on disk.
        if (qint64(st.st_blocks) * 512 < qint64(st.st_size))
            line += " blocks=" + QByteArray::number(qint64(st.st_blocks));
        // Device and inode together identify a file; the inode number alone can repeat on another
        // mount.
        files[{st.st_dev, st.st_ino}].push_back(relative);
    } else if (S_ISLNK(st.st_mode)) {
        QByteArray target(4096, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        target.truncate(qMax<ssize_t>(n, 0));
        line += " target=" + target.toHex();
    }
    if (!S_ISLNK(st.st_mode))
        line += userAttributes(path);
    out[relative] = line;

    if (!S_ISDIR(st.st_mode))
        return;
    DIR *dir = ::opendir(path.constData());
    if (!dir) {
        out[relative] += " unlistable";
        return;
    }
    // Names are gathered first so that the folder is closed before the recursion; otherwise a deep
    // tree would hold one open descriptor per level.
    std::vector<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    for (const QByteArray &name : names)
        describe(root, relative.isEmpty() ? name : relative + '/' + name, out, files);
}

std::map<QByteArray, QByteArray> treeSnapshot(const FilePath &root)
{
    std::map<QByteArray, QByteArray> out;
    Inodes files;
    describe(root.bytes(), {}, out, files);
    // Names of one file within the tree, each listing all of them.
    for (auto &[inode, names] : files) {
        if (names.size() < 2)
            continue;
        std::sort(names.begin(), names.end());
        // Hex keeps commas and spaces in names from blurring the list: names `a` and `b` of one
        // file both get ` linked=61,62`.
        QByteArray group;
        for (const QByteArray &name : names)
            group += (group.isEmpty() ? "" : ",") + name.toHex();
        for (const QByteArray &name : names)
            out[name] += " linked=" + group;
    }
    return out;
}

bool runCpArchive(const FilePath &source, const FilePath &destination)
{
    // Spawned with raw byte arguments: the paths need not be valid text.
    QByteArray program = "cp", archive = "-a", separator = "--";
    QByteArray from = source.bytes(), to = destination.bytes();
    // `--` keeps a path that starts with a dash from being taken as an option.
    char *argv[] = {program.data(), archive.data(), separator.data(), from.data(), to.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "cp", nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return false;
    // A cp killed by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace qb::test
