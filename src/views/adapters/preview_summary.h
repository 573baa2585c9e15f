#pragma once

#include <QList>
#include <QString>

namespace qb {

struct FileItem;

// The texts of the preview pane, worked out from the selected records alone (nothing
// is read from the disk).

// The summed size of the items that have one, in the file style. Empty when none has
// a size (folders only); followed by " (sem contar pastas)" when some item had none.
QString selectionSizeText(const QList<FileItem> &items);

// One row of the pane's information block: a label and a value.
struct PreviewInfoRow {
    QString label;
    QString value;
    friend bool operator==(const PreviewInfoRow &, const PreviewInfoRow &) = default;
};

// "Tipo", then "Tamanho", "Modificado" and "Criado" where the record has the value,
// then "Local": the parent folder with a leading home folder written as "~".
QList<PreviewInfoRow> previewInfoRows(const FileItem &item);

} // namespace qb
