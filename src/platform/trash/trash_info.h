#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>

namespace qb {

// The .trashinfo file of one trashed item, as the freedesktop.org trash layout
// writes it:
//     [Trash Info]
//     Path=/home/ana/Documentos/rel%C3%B3rio.pdf
//     DeletionDate=2024-05-01T13:45:07
// `Path` is percent-encoded raw bytes, absolute in the home trash and relative to the
// volume's top folder in a volume trash; the date is local time without a zone.
struct TrashInfo {
    QByteArray path; // decoded bytes, as written (absolute or relative)
    std::optional<QDateTime> deletionDate;

    QByteArray encoded() const;
    // None when the text is not a trash info (no group header or no Path key).
    static std::optional<TrashInfo> parse(const QByteArray &text);
};

// The directorysizes cache of a trash lists "size mtime name" per trashed folder.
// Returns `text` without the line of `trashedName` (compared decoded), or nothing
// when it has no such line.
std::optional<QByteArray> withoutDirectorySize(const QByteArray &text, const QByteArray &trashedName);

} // namespace qb
