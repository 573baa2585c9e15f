#include "platform/archives/archive_extractor.h"

#include "platform/archives/archive_error.h"
#include "platform/archives/archive_names.h"
#include "platform/archives/archive_owners.h"
#include "platform/archives/zip_fifo_entries.h"
#include "platform/fs/cancel_flag.h"
#include "platform/fs/directory_reader.h"
#include "platform/fs/tree_removal.h"
#include "platform/fs/unique_fd.h"
#include "platform/log/platform_logging.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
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

// Keeps an extraction from filling its file system: what an archive declares is not to
// be trusted (a small archive may expand without end), so the free space is asked
// before every file and again, ever more often as it shrinks, while data is written.
// A reserve of 2 % of the file system (at most 256 MiB) is never touched.
class SpaceGuard {
public:
    explicit SpaceGuard(int folderFd) : m_folderFd(folderFd) { }

    // Before `bytes` more are written: ENOSPC when they would eat into the reserve.
    std::optional<FsError> allow(qint64 bytes)
    {
        m_sinceCheck += bytes;
        if (m_sinceCheck < m_checkAfter)
            return std::nullopt;
        return check(bytes);
    }

    // Before a file of `bytes` declared bytes: asked at once.
    std::optional<FsError> allowFile(qint64 bytes) { return check(bytes); }

private:
    static constexpr qint64 maxReserve = qint64(256) << 20;
    static constexpr qint64 minInterval = qint64(64) << 10;
    static constexpr qint64 maxInterval = qint64(16) << 20;

    std::optional<FsError> check(qint64 coming)
    {
        struct statvfs fs { };
        if (::fstatvfs(m_folderFd, &fs) != 0)
            return std::nullopt; // no figures to go by: the writes themselves will tell
        const qint64 unit = qint64(fs.f_frsize ? fs.f_frsize : fs.f_bsize);
        const qint64 reserve = std::min<qint64>(qint64(fs.f_blocks) * unit / 50, maxReserve);
        const qint64 headroom = qint64(fs.f_bavail) * unit - reserve - coming;
        if (headroom < 0)
            return FsError::fromErrno(ENOSPC);
        m_sinceCheck = 0;
        m_checkAfter = std::clamp<qint64>(headroom / 4, minInterval, maxInterval);
        return std::nullopt;
    }

    int m_folderFd;
    qint64 m_sinceCheck = 0;
    qint64 m_checkAfter = 0;
};

// One extraction into the thread's working folder. An entry that the safeguards refuse
// is skipped and remembered; anything that leaves a file's bytes in doubt breaks the
// whole extraction off.
class Extraction {
public:
    Extraction(archive *input, archive *output, int folderFd, QSet<QByteArray> fifos, const CancelFlag *cancel)
        : m_input(input), m_output(output), m_space(folderFd), m_fifos(std::move(fifos)), m_cancel(cancel)
    {
    }

    // The first refused entry's error, if any; the breaking error in `broken`.
    std::optional<FsError> run(std::optional<FsError> &broken)
    {
        for (;;) {
            if (isCancelled()) {
                broken = FsError::fromErrno(ECANCELED);
                return m_refused;
            }
            archive_entry *entry = nullptr;
            const int result = archive_read_next_header(m_input, &entry);
            if (result == ARCHIVE_EOF)
                return m_refused;
            if (result < ARCHIVE_WARN) {
                broken = archiveError(m_input);
                return m_refused;
            }
            if (std::optional<FsError> error = extractEntry(entry, broken); error && !m_refused)
                m_refused = error;
            if (broken)
                return m_refused;
        }
    }

private:
    bool isCancelled() const { return m_cancel && m_cancel->isCancelled(); }

    // The entry's refusal, or nothing; a breaking error goes to `broken`.
    std::optional<FsError> extractEntry(archive_entry *entry, std::optional<FsError> &broken)
    {
        // No name at all when the archive marks it as UTF-8 and it is not: the disk
        // writer then refuses the entry.
        const char *name = archive_entry_pathname(entry);
        // libarchive reads a FIFO as a regular file: it would come out empty.
        if (!isExtractable(entry) || (name && m_fifos.contains(QByteArray(name))))
            return FsError::fromErrno(EPERM);
        // An archive may name one entry twice; the disk writer, told never to
        // overwrite, would quietly keep the first. Folders may be named again.
        const bool isFolder = archive_entry_filetype(entry) == AE_IFDIR;
        struct stat existing { };
        if (!isFolder && name && ::fstatat(AT_FDCWD, name, &existing, AT_SYMLINK_NOFOLLOW) == 0)
            return FsError::fromErrno(EEXIST);
        if (archive_entry_filetype(entry) == AE_IFREG && archive_entry_size_is_set(entry)) {
            if ((broken = m_space.allowFile(archive_entry_size(entry))))
                return std::nullopt;
        }
        // Refused by a safeguard (or not creatable): the other entries still come out.
        if (archive_write_header(m_output, entry) < ARCHIVE_WARN)
            return archiveError(m_output);
        if ((broken = copyData()))
            return std::nullopt;
        // A warning here is about times or modes; the data has been checked already.
        if (archive_write_finish_entry(m_output) < ARCHIVE_WARN)
            broken = archiveError(m_output);
        return std::nullopt;
    }

    // Every warning counts as a failure: the reader warns of a checksum or a size that
    // does not match, the writer of data it could not write or had no room for.
    std::optional<FsError> copyData()
    {
        for (;;) {
            if (isCancelled())
                return FsError::fromErrno(ECANCELED);
            const void *block = nullptr;
            size_t size = 0;
            la_int64_t offset = 0;
            const int result = archive_read_data_block(m_input, &block, &size, &offset);
            if (result == ARCHIVE_EOF)
                return std::nullopt;
            if (result != ARCHIVE_OK)
                return archiveError(m_input);
            if (std::optional<FsError> error = m_space.allow(qint64(size)))
                return error;
            if (archive_write_data_block(m_output, block, size, offset) != ARCHIVE_OK)
                return archiveError(m_output);
        }
    }

    archive *m_input;
    archive *m_output;
    SpaceGuard m_space;
    QSet<QByteArray> m_fifos; // names of the FIFO entries (zipFifoEntries)
    const CancelFlag *m_cancel;
    std::optional<FsError> m_refused;
};

// Removes everything in `folder`, which held nothing before the extraction.
void removeContents(const FilePath &folder)
{
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd)
        return;
    std::vector<QByteArray> names;
    if (const std::optional<FsError> error = readDirectoryNames(fd.get(), names))
        qCWarning(platformLog, "cannot list %s to undo an extraction: %s", folder.c_str(), qPrintable(error->message));
    for (const QByteArray &name : names) {
        if (const std::optional<FsError> error = removeTreeAt(fd.get(), name, RemoveOptions{.makeWritable = true}))
            qCWarning(platformLog, "cannot remove %s/%s, left by an extraction: %s", folder.c_str(), name.constData(),
                qPrintable(error->message));
    }
}

} // namespace

std::optional<FsError> extractArchive(const FilePath &archivePath, const FilePath &folder, const CancelFlag *cancel)
{
    std::optional<FsError> refused;
    std::optional<FsError> broken;
    {
        // Declared first so that the disk writer, which finishes folders on its way
        // out, is gone before the thread leaves the folder.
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
        UniqueFd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folderFd)
            return FsError::fromErrno(errno);
        if (std::optional<FsError> error = workingFolder.enter(folder))
            return error;

        refused =
            Extraction(input.get(), output.get(), folderFd.get(), zipFifoEntries(archiveFd.get()), cancel).run(broken);
        // Folders get their times and modes now, after their contents.
        if (!broken && archive_write_close(output.get()) != ARCHIVE_OK && !refused)
            refused = archiveError(output.get());
    }
    if (!broken)
        return refused;
    // No file whose bytes are wrong or missing may stay looking whole.
    removeContents(folder);
    return broken;
}

} // namespace qb
