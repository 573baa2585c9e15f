/*
 * Works out the preview pane's size and information texts from the fields of the selected FileItem
 * records, leaving out what a record doesn't have.
 */
#include "views/adapters/preview_summary.h"

#include "items/file_item.h"
#include "platform/desktop/user_folders.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"

#include <QLocale>

namespace qb {

QString selectionSizeText(const QList<FileItem> &items)
{
    qint64 total = 0;
    int sized = 0;
    for (const FileItem &item : items) {
        // Tests for presence, not for a nonzero value, so an empty file counts as sized.
        if (item.size) {
            total += *item.size;
            ++sized;
        }
    }
    if (sized == 0)
        return {};
    const QString sizeText = formatFileSize(total);
    // Files of 1000 and 500 bytes plus a folder without a size give a total of 1500 with 2 of 3
    // sized, so the note is added.
    return sized == items.size() ? sizeText : Quillbrook::tr("%1 (sem contar pastas)").arg(sizeText);
}

QList<PreviewInfoRow> previewInfoRows(const FileItem &item)
{
    const auto dateText = [](const QDateTime &date) {
        return QLocale().toString(date.toLocalTime(), QLocale::ShortFormat);
    };
    QList<PreviewInfoRow> rows;
    rows.append({Quillbrook::tr("Tipo"), item.kind()});
    if (item.size)
        rows.append({Quillbrook::tr("Tamanho"), formatFileSize(*item.size)});
    if (item.modified)
        rows.append({Quillbrook::tr("Modificado"), dateText(*item.modified)});
    if (item.created)
        rows.append({Quillbrook::tr("Criado"), dateText(*item.created)});
    rows.append({Quillbrook::tr("Local"), abbreviateHome(item.url.parent())});
    return rows;
}

} // namespace qb
