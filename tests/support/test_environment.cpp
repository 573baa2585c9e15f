#include "support/test_environment.h"

#include <QByteArray>
#include <QStringBuilder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qb::test {

static void makeFolder(const QByteArray &path, mode_t mode)
{
    if (::mkdir(path.constData(), mode) != 0) {
        std::perror(path.constData());
        std::abort();
    }
}

QByteArray isolateEnvironment()
{
    const char *base = std::getenv("TMPDIR");
    QByteArray pattern = QByteArray(base && *base ? base : "/tmp") + "/quillbrook-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    const QByteArray root = pattern;
    const struct {
        const char *variable;
        const char *folder;
        mode_t mode;
    } layout[] = {
        {"HOME", "home", 0755},
        {"XDG_CONFIG_HOME", "home/.config", 0700},
        {"XDG_DATA_HOME", "home/.local", 0700},
        {"XDG_CACHE_HOME", "home/.cache", 0700},
        {"XDG_STATE_HOME", "state", 0700},
        {"XDG_RUNTIME_DIR", "runtime", 0700},
        {"TMPDIR", "tmp", 0700},
    };
    for (const auto &entry : layout) {
        QByteArray path = root + '/' + entry.folder;
        if (path.endsWith("/.local")) {
            makeFolder(path, 0700);
            path += "/share";
        }
        makeFolder(path, entry.mode);
        ::setenv(entry.variable, path.constData(), 1);
    }
    // No test may reach the real user's session bus (and its indexer or file services).
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/quillbrook-test-bus", 1);
    // Nor the machine's system bus: what its disk services say differs from one machine
    // to the next.
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/quillbrook-test-system-bus", 1);
    // Nor may GVfs, where a test's private bus starts it, mount FUSE folders under the
    // test's runtime folder; the tests of server mounts ask for them (GvfsSession).
    ::setenv("GVFS_DISABLE_FUSE", "1", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv(testRunVariable, root.constData(), 1);
    ::unsetenv("LANGUAGE");
    return root;
}

static void removeAt(int parentFd, const char *name)
{
    struct stat st { };
    if (::fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        ::unlinkat(parentFd, name, 0);
        return;
    }
    ::fchmodat(parentFd, name, 0700, 0);
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        if (DIR *dir = ::fdopendir(fd)) {
            while (const dirent *entry = ::readdir(dir)) {
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    removeAt(::dirfd(dir), entry->d_name);
            }
            ::closedir(dir);
        } else {
            ::close(fd);
        }
    }
    ::unlinkat(parentFd, name, AT_REMOVEDIR);
}

void removeTree(const QByteArray &path)
{
    removeAt(AT_FDCWD, path.constData());
}

} // namespace qb::test
