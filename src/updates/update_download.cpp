/*
 * Receives an update into a hidden file beside its target and swaps it in once the digest matches.
 * The order is create(), take() as data arrives, then finish(). take() feeds the same bytes to
 * file and hash; its first write error stays in m_writeError, which stops later calls and is what
 * finish() reports. Until m_placed is set, the destructor deletes the file.
 */
#include "updates/update_download.h"

#include "platform/fs/file_status.h"
#include "platform/fs/fs_error.h"
#include "platform/texts/texts.h"
#include "updates/web_module.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace qb {

std::unique_ptr<UpdateDownload> UpdateDownload::create(const FilePath &target, QByteArray sha256, QString *error)
{
    FsError failure;
    std::optional<SiblingFile> file = createSiblingFile(target, &failure);
    if (!file) {
        if (error)
            *error = failure.message;
        return nullptr;
    }
    // The constructor is private, out of reach for std::make_unique.
    return std::unique_ptr<UpdateDownload>(new UpdateDownload(target, std::move(sha256), std::move(*file)));
}

UpdateDownload::UpdateDownload(const FilePath &target, QByteArray sha256, SiblingFile file)
    : m_target(target), m_sha256(std::move(sha256)), m_file(std::move(file))
{
}

UpdateDownload::~UpdateDownload()
{
    if (!m_placed)
        ::unlink(m_file.path.c_str());
}

bool UpdateDownload::take(WebReply &reply)
{
    if (!m_writeError.isEmpty())
        return false;
    while (reply.bytesAvailable() > 0) {
        const QByteArray data = reply.read(256 * 1024);
        qsizetype written = 0;
        while (written < data.size()) {
            const ssize_t count = ::write(m_file.fd.get(), data.constData() + written, size_t(data.size() - written));
            if (count < 0 && errno == EINTR)
                continue;
            // A write of 0 bytes sets no errno, so it is reported as a full disk.
            if (count <= 0) {
                m_writeError = FsError::fromErrno(count < 0 ? errno : ENOSPC).message;
                return false;
            }
            // write() may take only part of the data; the loop goes on from there.
            written += count;
        }
        m_hash.addData(data);
    }
    return true;
}

std::optional<QString> UpdateDownload::finish()
{
    if (!m_writeError.isEmpty())
        return m_writeError;
    if (m_hash.result() != m_sha256)
        return Quillbrook::tr("O arquivo baixado não confere com a atualização anunciada.");
    FsError error;
    const std::optional<FileStatus> old = statPath(m_target, FollowLinks::yes, &error);
    // The target must still exist, as its mode is the one the new file gets.
    if (!old)
        return error.message;
    // The mask drops the file type bits: 0100755 becomes 0755. Data reaches the disk before the
    // rename.
    if (!finishSiblingFile(m_file, old->mode & 07777, &error))
        return error.message;
    // Replacing is the point here: the running file's name gets the new contents at once,
    // and the program already running keeps the old file open until it quits.
    if (::rename(m_file.path.c_str(), m_target.c_str()) != 0)
        return FsError::fromErrno(errno).message;
    m_placed = true;
    return std::nullopt;
}

} // namespace qb
