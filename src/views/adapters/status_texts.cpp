/*
 * Builds the Portuguese count, progress and selection texts from plain values. The two overloads
 * that take a model only read its rows, search state or selection and pass them to the value
 * versions, which hold the wording, so both ways give the same text.
 */
#include "views/adapters/status_texts.h"

#include "model/explorer_model.h"
#include "platform/texts/size_format.h"
#include "platform/texts/texts.h"

#include <algorithm>
#include <limits>

namespace qb::status {

QString itemCountText(qsizetype count, bool searchActive)
{
    const QString number = QString::number(count);
    const QString counted = count == 1 ? Quillbrook::tr("%1 item").arg(number) : Quillbrook::tr("%1 itens").arg(number);
    // A search with exactly the capped number of rows also gets the note, since the count alone
    // cannot tell whether more matches exist.
    if (searchActive && count >= ExplorerModel::maxSearchResults)
        return Quillbrook::tr("%1 (limite atingido)").arg(counted);
    return counted;
}

QString searchProgressText(const QString &folderName)
{
    return Quillbrook::tr("Pesquisando em %1 e subpastas…").arg(folderName);
}

std::optional<qint64> totalSize(const QList<FileItem> &items)
{
    if (items.isEmpty())
        return std::nullopt;
    qint64 total = 0;
    for (const FileItem &item : items) {
        // One item without a size voids the sum, so a partial total is never shown. A negative
        // size adds 0, so the sum can only overflow upwards.
        if (!item.size)
            return std::nullopt;
        // Sizes come from the file system and a sum of many may not fit: it stays at the top.
        if (__builtin_add_overflow(total, std::max<qint64>(*item.size, 0), &total))
            total = std::numeric_limits<qint64>::max();
    }
    return total;
}

QString selectionText(const QList<FileItem> &selected)
{
    const QString number = QString::number(selected.size());
    QString text = selected.size() == 1 ? Quillbrook::tr("%1 item selecionado").arg(number)
                                        : Quillbrook::tr("%1 itens selecionados").arg(number);
    if (const std::optional<qint64> total = totalSize(selected))
        text += QStringLiteral("  ") + formatFileSize(*total);
    return text;
}

QString itemCountText(const ExplorerModel &model)
{
    return itemCountText(model.displayedRows().size(), model.isSearchActive());
}

QString selectionText(const ExplorerModel &model)
{
    return selectionText(model.selectedItems());
}

} // namespace qb::status
