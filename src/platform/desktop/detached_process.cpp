#include "platform/desktop/detached_process.h"

#include "platform/fs/unique_fd.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char **environ;

namespace qb {

namespace {

// Pointers into `list` for execve, ending in a null pointer.
std::vector<char *> pointersTo(QByteArrayList &list)
{
    std::vector<char *> pointers;
    pointers.reserve(size_t(list.size()) + 1);
    for (QByteArray &entry : list)
        pointers.push_back(entry.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Only async-signal-safe calls from here on: the forked copy of a threaded process.
[[noreturn]] void runProgram(const char *folder, const char *program, char *const *argv, char *const *envp, int report)
{
    if (::chdir(folder) == 0)
        ::execve(program, argv, envp);
    const int error = errno;
    while (::write(report, &error, sizeof error) < 0 && errno == EINTR) { }
    ::_exit(127);
}

} // namespace

ChildEnvironment ChildEnvironment::inherited()
{
    ChildEnvironment environment;
    for (char **entry = environ; entry && *entry; ++entry)
        environment.m_entries.append(QByteArray(*entry));
    return environment;
}

std::optional<QByteArray> ChildEnvironment::value(const QByteArray &name) const
{
    const QByteArray prefix = name + '=';
    for (const QByteArray &entry : m_entries) {
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    }
    return std::nullopt;
}

void ChildEnvironment::insert(const QByteArray &name, const QByteArray &value)
{
    remove(name);
    m_entries.append(name + '=' + value);
}

void ChildEnvironment::remove(const QByteArray &name)
{
    const QByteArray prefix = name + '=';
    m_entries.removeIf([&](const QByteArray &entry) { return entry.startsWith(prefix); });
}

std::optional<FsError> startDetachedProcess(const QByteArray &program, const QByteArrayList &arguments,
    const ChildEnvironment &environment, const FilePath &workingFolder)
{
    // Everything the children need is made before the fork.
    QByteArrayList argumentList = QByteArrayList{program} + arguments;
    QByteArrayList environmentList = environment.entries();
    const std::vector<char *> argv = pointersTo(argumentList);
    const std::vector<char *> envp = pointersTo(environmentList);
    const QByteArray folder = workingFolder.bytes();

    // The program's failure to start comes back through a pipe that its start closes.
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return FsError::fromErrno(errno);
    UniqueFd readEnd(ends[0]);
    UniqueFd writeEnd(ends[1]);

    const pid_t middle = ::fork();
    if (middle < 0)
        return FsError::fromErrno(errno);
    if (middle == 0) {
        // A session of its own, and a parent that ends at once: the program is
        // adopted by init and never becomes a zombie of ours.
        ::setsid();
        const pid_t child = ::fork();
        if (child == 0)
            runProgram(folder.constData(), argv.front(), argv.data(), envp.data(), writeEnd.get());
        ::_exit(child < 0 ? 1 : 0);
    }
    writeEnd.reset();
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) { }
    int error = 0;
    ssize_t got;
    while ((got = ::read(readEnd.get(), &error, sizeof error)) < 0 && errno == EINTR) { }
    if (got == ssize_t(sizeof error))
        return FsError::fromErrno(error);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return FsError::fromErrno(EAGAIN);
    return std::nullopt;
}

} // namespace qb
