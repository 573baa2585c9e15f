#pragma once

#include "items/packed_optional.h"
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
// Its identity is `url`: code that looks for "the same entry" compares addresses. Two
// records are equal only when all eight values (the kind text included) are equal.
//
// A large folder keeps one record per entry, so the record is laid out to take 80
// bytes besides its two texts: optional values keep their absence inside the value,
// the small values share the last eight bytes, and the kind text, which costs more to
// work out than the rest of the record, is worked out from the name only when asked
// for.
struct FileItem {
    FilePath url; // standardized address
    QString name; // last component of the address it was built from, for display
    PackedOptional<qint64> size; // absent for folders
    PackedOptional<QDateTime> modified; // content modification date
    PackedOptional<QDateTime> created; // birth time, when the file system records one
    qint32 relevance = 0; // set on search results only
    bool isDirectory = false; // a real folder (a symlink to one counts)

    // Reads the entry at `address` (following a symlink; a dangling one yields the
    // link itself). No record when the entry cannot be read.
    static std::optional<FileItem> fromPath(const FilePath &address);
    // Builds the record from values already read (a folder listing, a search scan).
    static FileItem fromStatus(const FilePath &address, const FileStatus &status);

    const FilePath &id() const { return url; }

    // "Pasta de arquivos", the type's description, or "Arquivo": the text set by
    // setKind, else kindText of the address's last component ("" for a record without
    // an address). Safe from any thread.
    QString kind() const;
    // Replaces the kind worked out from the address (a trashed item's comes from the
    // name it had before).
    void setKind(const QString &kind);

    // Sort keys: a missing date sorts as the distant past, a missing size as -1, so
    // folders sort below every file by size and undated entries as the oldest.
    QDateTime sortDate() const;
    qint64 sortSize() const { return size.value_or(-1); }
    // The details table's date text; "" without a modification date.
    QString modifiedText() const;

    static QDateTime distantPast();
    // Kind text of an entry from its raw name alone (the content is never read).
    static QString kindText(const QByteArray &name, bool isDirectory);

    friend bool operator==(const FileItem &a, const FileItem &b);

private:
    quint16 m_setKind = 0; // 0: worked out from the address; else 1 + an index of the kind texts set
};

size_t qHash(const FileItem &item, size_t seed = 0);

} // namespace qb
