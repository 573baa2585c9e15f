#pragma once

#include "platform/fs/file_path.h"
#include "updates/sibling_file.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <memory>
#include <optional>

namespace qb {

class WebReply;

// The file of a self-contained build's update as it arrives: written to a fresh hidden
// file beside the one it replaces, its digest taken on the way. Only a complete file
// with the announced SHA-256 takes the old file's name (with the old file's mode, in
// one rename); anything else is deleted and replaces nothing.
class UpdateDownload final {
public:
    // None when no file can be made beside `target`, with the reason in `error`.
    static std::unique_ptr<UpdateDownload> create(const FilePath &target, QByteArray sha256, QString *error);
    ~UpdateDownload(); // removes the file unless it took its place

    UpdateDownload(const UpdateDownload &) = delete;
    UpdateDownload &operator=(const UpdateDownload &) = delete;

    // Writes what `reply` has ready; false once a write failed.
    bool take(WebReply &reply);
    // After the whole reply: checks and renames. None on success, else why not.
    std::optional<QString> finish();

    const FilePath &temporaryPath() const { return m_file.path; }

private:
    UpdateDownload(const FilePath &target, QByteArray sha256, SiblingFile file);

    FilePath m_target;
    QByteArray m_sha256;
    SiblingFile m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    QString m_writeError;
    bool m_placed = false;
};

} // namespace qb
