#include "views/adapters/address_crumbs.h"

#include "model/explorer_model.h"
#include "platform/texts/texts.h"

namespace qb {

QList<AddressCrumb> addressCrumbs(const ExplorerModel &model)
{
    QList<AddressCrumb> crumbs;
    for (const FilePath &folder : model.breadcrumbs())
        crumbs.append({ExplorerModel::displayName(folder), folder});
    // Independent conditions: whatever the model holds is shown, in this order.
    if (model.diskUsage())
        crumbs.append({Quillbrook::tr("Uso do disco"), std::nullopt});
    if (model.showHome())
        crumbs.append({Quillbrook::tr("Mesa de trabalho"), std::nullopt});
    if (model.showMonitor())
        crumbs.append({Quillbrook::tr("Monitor"), std::nullopt});
    if (model.isSearchActive())
        crumbs.append({Quillbrook::tr("Resultados da pesquisa"), std::nullopt});
    return crumbs;
}

QString searchPlaceholder(const ExplorerModel &model)
{
    return Quillbrook::tr("Pesquisar em %1").arg(ExplorerModel::displayName(model.currentURL()));
}

} // namespace qb
