#pragma once

#include "items/file_item.h"

#include <QList>
#include <QString>

#include <optional>

namespace qb {

class ExplorerModel;

// The texts of a tab's status bar, computed from the model each time it changes.
namespace status {

// "1 item", "n itens"; during a search that reached the result cap, followed by
// " (limite atingido)". Counts are plain decimal numbers.
QString itemCountText(qsizetype count, bool searchActive);
// "Pesquisando em <folder> e subpastas…".
QString searchProgressText(const QString &folderName);
// "1 item selecionado", "k itens selecionados", then two spaces and the sum of their
// sizes when every selected item has one (no folder among them, at least one item).
QString selectionText(const QList<FileItem> &selected);
// The sum of the sizes, none when an item has none or the list is empty. A sum past
// what 64 bits hold stays at the largest value: a size is never shown negative.
std::optional<qint64> totalSize(const QList<FileItem> &items);

// The texts of the model now.
QString itemCountText(const ExplorerModel &model);
QString selectionText(const ExplorerModel &model);

} // namespace status

} // namespace qb
