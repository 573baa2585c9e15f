#include "platform/archives/zip_writer.h"

#include "platform/archives/archive_error.h"
#include "platform/archives/archive_names.h"
#include "platform/archives/archive_owners.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/directory_reader.h"
#include "platform/fs/file_status.h"
#include "platform/fs/rename_no_replace.h"
#include "platform/fs/unique_fd.h"

#include <QUuid>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <utility>

namespace qb {

namespace {

constexpr size_t chunkSize = 256 * 1024;

class ZipWriter {
public:
    ZipWriter(archive *output, ZipOptions options, const CancelFlag *cancel)
        : m_output(output), m_options(options), m_cancel(cancel)
    {
    }

    // Adds the entry `name` of the open folder `parentFd` (AT_FDCWD with an absolute
    // path for an item itself) and, for a folder, everything below it.
    std::optional<FsError> add(int parentFd, const char *name, const QByteArray &nameInArchive)
    {
        if (m_cancel && m_cancel->isCancelled())
            return FsError::fromErrno(ECANCELED);
        if (m_options.skipFolderSettingsFiles && nameInArchive.endsWith(".DS_Store"))
            return std::nullopt;
        struct stat st { };
        if (::fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return FsError::fromErrno(errno);
        if (S_ISLNK(st.st_mode))
            return addSymlink(parentFd, name, nameInArchive, st);
        if (S_ISDIR(st.st_mode))
            return addFolder(parentFd, name, nameInArchive);
        if (S_ISREG(st.st_mode))
            return addFile(parentFd, name, nameInArchive);
        return std::nullopt; // a socket, FIFO or device has no place in a ZIP archive
    }

private:
    std::optional<FsError> writeHeader(
        const QByteArray &nameInArchive, const struct stat &st, const QByteArray *linkTarget = nullptr)
    {
        ArchiveEntryHandle entry = newArchiveEntry();
        if (!entry)
            return FsError::fromErrno(ENOMEM);
        archive_entry_copy_stat(entry.get(), &st);
        // The bytes of the name as they are: no conversion through the locale.
        archive_entry_copy_pathname(entry.get(), nameInArchive.constData());
        if (linkTarget)
            archive_entry_copy_symlink(entry.get(), linkTarget->constData());
        const ArchiveNameEncoding encoding(ArchiveNameEncoding::of(nameInArchive));
        if (archive_write_header(m_output, entry.get()) < ARCHIVE_WARN)
            return archiveError(m_output);
        return std::nullopt;
    }

    std::optional<FsError> addSymlink(int parentFd, const char *name, const QByteArray &nameInArchive, struct stat st)
    {
        const std::optional<QByteArray> target = readSymlinkAt(parentFd, name);
        if (!target)
            return FsError::fromErrno(errno);
        st.st_size = 0;
        return writeHeader(nameInArchive, st, &*target);
    }

    std::optional<FsError> addFile(int parentFd, const char *name, const QByteArray &nameInArchive)
    {
        UniqueFd fd(::openat(parentFd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st { };
        if (!fd || ::fstat(fd.get(), &st) != 0)
            return FsError::fromErrno(errno);
        if (std::optional<FsError> error = writeHeader(nameInArchive, st))
            return error;
        for (;;) {
            if (m_cancel && m_cancel->isCancelled())
                return FsError::fromErrno(ECANCELED);
            const ssize_t count = ::read(fd.get(), m_buffer.data(), m_buffer.size());
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                return FsError::fromErrno(errno);
            if (count == 0)
                return std::nullopt;
            if (archive_write_data(m_output, m_buffer.data(), size_t(count)) < 0)
                return archiveError(m_output);
        }
    }

    std::optional<FsError> addFolder(int parentFd, const char *name, const QByteArray &nameInArchive)
    {
        UniqueFd fd(::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat st { };
        if (!fd || ::fstat(fd.get(), &st) != 0)
            return FsError::fromErrno(errno);
        // A bind mount can show a folder again below itself.
        if (!m_passed.insert({st.st_dev, st.st_ino}).second)
            return FsError::fromErrno(ELOOP);
        if (std::optional<FsError> error = writeHeader(nameInArchive + '/', st))
            return error;
        std::vector<QByteArray> names;
        if (std::optional<FsError> error = readDirectoryNames(fd.get(), names))
            return error;
        std::sort(names.begin(), names.end());
        for (const QByteArray &child : names) {
            if (std::optional<FsError> error = add(fd.get(), child.constData(), nameInArchive + '/' + child))
                return error;
        }
        return std::nullopt;
    }

    archive *m_output;
    ZipOptions m_options;
    const CancelFlag *m_cancel;
    std::set<std::pair<dev_t, ino_t>> m_passed;
    // One for the whole archive: a tree of many small files would otherwise allocate
    // (and clear) a chunk for every one of them.
    std::vector<char> m_buffer = std::vector<char>(chunkSize);
};

// Removes our reservation, unless something other than the empty file we made has
// taken its place meanwhile.
void dropReservation(const FilePath &reserved)
{
    struct stat st { };
    if (::lstat(reserved.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
        ::unlink(reserved.c_str());
}

std::optional<FsError> writeArchiveFile(
    const QList<ArchiveItem> &items, int fd, ZipOptions options, const CancelFlag *cancel)
{
    ArchiveHandle output = newArchiveWriter();
    if (!output)
        return FsError::fromErrno(ENOMEM);
    // Each local header also says that the entry was made on a Unix system: readers
    // then keep a backslash in a name as part of the name instead of taking it for a
    // separator, as they do for archives from other systems (a file "a\b" would come
    // back as "a/b"), and they learn every entry's mode without the central directory.
    if (archive_write_set_format_zip(output.get()) != ARCHIVE_OK
        || archive_write_set_format_option(output.get(), "zip", "experimental", "1") != ARCHIVE_OK
        || archive_write_open_fd(output.get(), fd) != ARCHIVE_OK)
        return archiveError(output.get());
    ZipWriter writer(output.get(), options, cancel);
    for (const ArchiveItem &item : items) {
        if (std::optional<FsError> error = writer.add(AT_FDCWD, item.path.c_str(), item.nameInArchive))
            return error;
    }
    if (archive_write_close(output.get()) != ARCHIVE_OK)
        return archiveError(output.get());
    if (::fdatasync(fd) != 0)
        return FsError::fromErrno(errno);
    return std::nullopt;
}

} // namespace

std::optional<FsError> writeZipArchive(
    const QList<ArchiveItem> &items, const FilePath &reserved, ZipOptions options, const CancelFlag *cancel)
{
    const QByteArray temporaryName =
        ".quillbrook-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper() + ".part";
    const FilePath temporary = reserved.parent().child(temporaryName);
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd) {
        const FsError error = FsError::fromErrno(errno);
        dropReservation(reserved);
        return error;
    }
    std::optional<FsError> error = writeArchiveFile(items, fd.get(), options, cancel);
    if (!error && ::close(fd.release()) != 0)
        error = FsError::fromErrno(errno);
    if (!error) {
        dropReservation(reserved);
        error = renameNoReplace(temporary, reserved);
    }
    if (error) {
        ::unlink(temporary.c_str());
        dropReservation(reserved);
    }
    return error;
}

} // namespace qb
