#include "views/adapters/address_crumbs.h"

#include "model/explorer_model.h"
#include "platform/texts/texts.h"
#include "platform/trash/trash_folder.h"

namespace qb {

namespace {

// The folders the crumbs name. The Trash gathers the trashes of every volume, so it
// is a root of its own: inside it the trail starts at the Trash, then the trashed
// folder being browsed, not at the trash's folder on disk.
QList<FilePath> crumbFolders(const ExplorerModel &model)
{
    if (model.currentURL() == ExplorerModel::trashURL())
        return {ExplorerModel::trashURL()};
    const QList<FilePath> trail = model.breadcrumbs();
    const TrashPlace place = trashPlaceOf(model.currentURL());
    if (place != TrashPlace::item && place != TrashPlace::insideItem)
        return trail;
    for (qsizetype i = 0; i < trail.size(); ++i) {
        if (trashPlaceOf(trail.at(i)) == TrashPlace::item)
            return QList<FilePath>{ExplorerModel::trashURL()} + trail.mid(i);
    }
    return trail;
}

} // namespace

QList<AddressCrumb> addressCrumbs(const ExplorerModel &model)
{
    QList<AddressCrumb> crumbs;
    for (const FilePath &folder : crumbFolders(model))
        crumbs.append({model.folderName(folder), folder});
    switch (model.page()) {
    case ExplorerModel::Page::diskUsage:
        crumbs.append({Quillbrook::tr("Uso do disco"), std::nullopt});
        break;
    case ExplorerModel::Page::desk:
        crumbs.append({Quillbrook::tr("Mesa de trabalho"), std::nullopt});
        break;
    case ExplorerModel::Page::monitor:
        crumbs.append({Quillbrook::tr("Monitor"), std::nullopt});
        break;
    case ExplorerModel::Page::files:
        break;
    }
    if (model.isSearchActive())
        crumbs.append({Quillbrook::tr("Resultados da pesquisa"), std::nullopt});
    return crumbs;
}

QString searchPlaceholder(const ExplorerModel &model)
{
    return Quillbrook::tr("Pesquisar em %1").arg(model.folderName(model.currentURL()));
}

} // namespace qb
