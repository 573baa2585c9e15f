#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/file_status.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qb {

// One file-system entry as the browser shows it: a folder row, a search result, an
// item of a batch rename. Carries everything views sort and show, so that sorting
// and drawing never touch the disk.
//
// Its identity is `path`: code that looks for "the same entry" compares paths. Two
// records are equal only when all eight fields are equal.
struct FileItem {
    FilePath url; // standardized address
    QString name; // last component of the address it was built from, for display
    bool isDirectory = false; // a real folder (a symlink to one counts)
    std::optional<qint64> size; // absent for folders
    std::optional<QDateTime> modified; // content modification date
    std::optional<QDateTime> created; // birth time, when the file system records one
    QString kind; // "Pasta de arquivos", the type's description, or "Arquivo"
    qint64 relevance = 0; // set on search results only

    // Reads the entry at `address` (following a symlink; a dangling one yields the
    // link itself). No record when the entry cannot be read.
    static std::optional<FileItem> fromPath(const FilePath &address);
    // Builds the record from values already read (a folder listing, a search scan).
    static FileItem fromStatus(const FilePath &address, const FileStatus &status);

    const FilePath &id() const { return url; }

    // Sort keys: a missing date sorts as the distant past, a missing size as -1, so
    // folders sort below every file by size and undated entries as the oldest.
    QDateTime sortDate() const;
    qint64 sortSize() const { return size.value_or(-1); }
    // The details table's date text; "" without a modification date.
    QString modifiedText() const;

    static QDateTime distantPast();
    // Kind text of an entry from its raw name alone (the content is never read).
    static QString kindText(const QByteArray &name, bool isDirectory);

    friend bool operator==(const FileItem &, const FileItem &) = default;
};

size_t qHash(const FileItem &item, size_t seed = 0);

} // namespace qb
