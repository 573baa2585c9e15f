#pragma once

#include "platform/fs/file_path.h"

#include <QList>
#include <QString>

#include <optional>

namespace qb {

class ExplorerModel;

// One step of the address bar's path: a folder from "/" down to the tab's folder
// (a button that navigates there), or a page shown over that folder (a label).
struct AddressCrumb {
    QString title;
    std::optional<FilePath> folder; // none for a page crumb

    friend bool operator==(const AddressCrumb &, const AddressCrumb &) = default;
};

// The folder crumbs of the model's folder, root first, each titled with its display
// name, then the page crumbs in a fixed order: "Uso do disco", "Mesa de trabalho",
// "Monitor", "Resultados da pesquisa", each while it shows. In the Trash and inside a
// trashed folder (of any trash) the root is the Trash, "Lixeira".
QList<AddressCrumb> addressCrumbs(const ExplorerModel &model);

// The search field's placeholder: "Pesquisar em " and the folder's display name.
QString searchPlaceholder(const ExplorerModel &model);

} // namespace qb
