#include "platform/archives/archive_extractor.h"

#include "platform/archives/archive_error.h"
#include "platform/archives/archive_names.h"
#include "platform/archives/archive_owners.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/unique_fd.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>

namespace qb {

namespace {

constexpr int extractFlags = ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS
    | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS | ARCHIVE_EXTRACT_NO_OVERWRITE;

// Sets this thread's working folder for its lifetime and restores the one before.
class ThreadWorkingFolder {
public:
    std::optional<FsError> enter(const FilePath &folder)
    {
        // From here on a chdir moves this thread alone.
        if (::unshare(CLONE_FS) != 0)
            return FsError::fromErrno(errno);
        m_previous.reset(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        UniqueFd target(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!target || ::fchdir(target.get()) != 0)
            return FsError::fromErrno(errno);
        m_entered = true;
        return std::nullopt;
    }

    ~ThreadWorkingFolder()
    {
        if (!m_entered)
            return;
        // Never left inside the folder: that would keep its volume busy.
        if (m_previous && ::fchdir(m_previous.get()) == 0)
            return;
        if (::chdir("/") != 0) {
            // Nowhere else to go.
        }
    }

private:
    UniqueFd m_previous;
    bool m_entered = false;
};

bool isExtractable(archive_entry *entry)
{
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR:
    case AE_IFLNK:
        return true;
    default:
        return false;
    }
}

std::optional<FsError> copyData(archive *input, archive *output)
{
    for (;;) {
        const void *block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int result = archive_read_data_block(input, &block, &size, &offset);
        if (result == ARCHIVE_EOF)
            return std::nullopt;
        if (result < ARCHIVE_WARN)
            return archiveError(input);
        if (archive_write_data_block(output, block, size, offset) < ARCHIVE_WARN)
            return archiveError(output);
    }
}

} // namespace

std::optional<FsError> extractArchive(const FilePath &archivePath, const FilePath &folder, const CancelFlag *cancel)
{
    // Declared first so that the disk writer, which finishes folders on its way out,
    // is gone before the thread leaves the folder.
    ThreadWorkingFolder workingFolder;
    // Names marked as UTF-8 pass through unchanged whatever the process's locale;
    // unmarked ones are raw bytes.
    const ArchiveNameEncoding encoding(ArchiveNameEncoding::Kind::utf8);
    UniqueFd archiveFd(::open(archivePath.c_str(), O_RDONLY | O_CLOEXEC));
    if (!archiveFd)
        return FsError::fromErrno(errno);
    ArchiveHandle input = newArchiveReader();
    ArchiveHandle output = newDiskWriter();
    if (!input || !output)
        return FsError::fromErrno(ENOMEM);
    archive_read_support_format_zip(input.get());
    if (archive_read_open_fd(input.get(), archiveFd.get(), 64 * 1024) != ARCHIVE_OK)
        return archiveError(input.get());
    archive_write_disk_set_options(output.get(), extractFlags);

    if (std::optional<FsError> error = workingFolder.enter(folder))
        return error;

    std::optional<FsError> refused;
    for (;;) {
        if (cancel && cancel->isCancelled())
            return FsError::fromErrno(ECANCELED);
        archive_entry *entry = nullptr;
        const int result = archive_read_next_header(input.get(), &entry);
        if (result == ARCHIVE_EOF)
            break;
        if (result < ARCHIVE_WARN)
            return archiveError(input.get());
        if (!isExtractable(entry)) {
            refused = FsError::fromErrno(EPERM);
            continue;
        }
        if (archive_write_header(output.get(), entry) < ARCHIVE_WARN) {
            // Refused by a safeguard (or not creatable): the other entries still come out.
            refused = archiveError(output.get());
            continue;
        }
        if (std::optional<FsError> error = copyData(input.get(), output.get()))
            return error;
        if (archive_write_finish_entry(output.get()) < ARCHIVE_WARN)
            return archiveError(output.get());
    }
    // Folders get their times and modes now, after their contents.
    if (archive_write_close(output.get()) != ARCHIVE_OK)
        return archiveError(output.get());
    return refused;
}

} // namespace qb
