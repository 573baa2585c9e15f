/*
 * Creates a uniquely named hidden file beside a target and later seals it; the caller writes the
 * contents in between and does the rename itself.
 */
#include "updates/sibling_file.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace qb {

std::optional<SiblingFile> createSiblingFile(const FilePath &target, FsError *error)
{
    const FilePath folder = target.parent();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For a target named tool this gives .tool.<random number in base 36>.part.
        const QByteArray name = '.' + target.lastComponentBytes() + '.'
            + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".part";
        const FilePath path = folder.child(name);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            return SiblingFile{UniqueFd(fd), path};
        // Only a taken name is worth another try; a missing folder or permission would fail the
        // same way again.
        if (errno != EEXIST) {
            if (error)
                *error = FsError::fromErrno(errno);
            return std::nullopt;
        }
    }
    if (error)
        *error = FsError::fromErrno(EEXIST);
    return std::nullopt;
}

bool finishSiblingFile(SiblingFile &file, mode_t mode, FsError *error)
{
    const bool done = ::fchmod(file.fd.get(), mode) == 0 && ::fsync(file.fd.get()) == 0;
    // Saved because close() below may overwrite errno. release() gives up ownership, so the
    // descriptor is not closed twice.
    const int failure = errno;
    // close() may be the first to report a failed write on some file systems.
    const bool closed = ::close(file.fd.release()) == 0;
    if (done && closed)
        return true;
    if (error)
        *error = FsError::fromErrno(done ? errno : failure);
    return false;
}

} // namespace qb
