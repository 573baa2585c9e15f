/*
 * Converts a trashed item's record to and from its text form, and edits the text of the directory
 * size cache. It works on byte arrays alone, so reading and writing the files is left to the
 * caller.
 */
#include "platform/trash/trash_info.h"

#include <QList>

namespace qb {

static constexpr char dateFormat[] = "yyyy-MM-ddTHH:mm:ss";

QByteArray TrashInfo::encoded() const
{
    // Slashes stay readable, while a line break in a name becomes %0A and cannot split the Path
    // line.
    QByteArray text = "[Trash Info]\nPath=" + path.toPercentEncoding("/") + '\n';
    if (deletionDate)
        text += "DeletionDate=" + deletionDate->toLocalTime().toString(QLatin1String(dateFormat)).toLatin1() + '\n';
    return text;
}

std::optional<TrashInfo> TrashInfo::parse(const QByteArray &text)
{
    bool inGroup = false;
    std::optional<TrashInfo> info;
    std::optional<QDateTime> date;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            inGroup = line == "[Trash Info]";
            continue;
        }
        if (!inGroup)
            continue;
        if (line.startsWith("Path=") && !info) {
            info = TrashInfo{QByteArray::fromPercentEncoding(line.mid(5)), std::nullopt};
        } else if (line.startsWith("DeletionDate=") && !date) {
            const QDateTime parsed =
                QDateTime::fromString(QString::fromLatin1(line.mid(13)), QLatin1String(dateFormat));
            // An invalid date is passed over, so a later DeletionDate line can still supply one.
            if (parsed.isValid())
                date = parsed;
        }
    }
    if (info && info->path.isEmpty())
        return std::nullopt;
    // The date is held apart until now because its line may come before Path.
    if (info)
        info->deletionDate = date;
    return info;
}

std::optional<QByteArray> withoutDirectorySize(const QByteArray &text, const QByteArray &trashedName)
{
    QByteArray kept;
    bool dropped = false;
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        // For "4096 1714567507 My%20Photos" the third field decodes to "My Photos". A line with
        // any other number of fields is kept.
        if (fields.size() == 3 && QByteArray::fromPercentEncoding(fields[2]) == trashedName) {
            dropped = true;
            continue;
        }
        kept += line + '\n';
    }
    if (!dropped)
        return std::nullopt;
    return kept;
}

} // namespace qb
