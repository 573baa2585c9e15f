/*
 * Chooses what a tab's content area shows from the model's state and the number of displayed rows.
 * BrowserContent::of is a chain of early returns, so the order of its tests is the rule, and a
 * later test may count on the earlier ones having failed. The notice helper fills in the states
 * without rows, while iconSize supplies the icon side once there are rows to show.
 */
#include "views/adapters/browser_content.h"

#include "model/explorer_model.h"
#include "platform/texts/texts.h"
#include "views/adapters/command_ids.h"

namespace qb {

namespace {

BrowserContent notice(BrowserContent::Kind kind, QString symbol, QString title, QString description = {})
{
    BrowserContent content;
    content.kind = kind;
    content.symbol = std::move(symbol);
    content.title = std::move(title);
    content.description = std::move(description);
    return content;
}

} // namespace

// There is no default case, so a compiler can warn about a mode added without a size; the last
// return covers values outside the enum.
int iconSize(ViewMode mode)
{
    switch (mode) {
    case ViewMode::details:
        return 16;
    case ViewMode::extraLargeIcons:
        return 160;
    case ViewMode::largeIcons:
        return 88;
    case ViewMode::mediumIcons:
        return 48;
    }
    return 16;
}

// Large icons give 88 + 56 = 144, extra large ones 160 + 24 = 184.
int gridCellWidth(int iconSide)
{
    return iconSide + (iconSide > 100 ? 24 : 56);
}

BrowserContent BrowserContent::of(const ExplorerModel &model, qsizetype displayedCount)
{
    using Kind = BrowserContent::Kind;
    const bool inTrash = model.currentURL() == ExplorerModel::trashURL();

    // Tested before the load error, which would otherwise win whenever both hold and hide the
    // button that asks for access.
    if (inTrash && model.trashNeedsFinder()) {
        BrowserContent content = notice(Kind::trashAccessNotice, QStringLiteral("trash"),
            Quillbrook::tr("Permita que o Quillbrook veja a Lixeira"),
            Quillbrook::tr("Clique em Permitir para que o Quillbrook leia a Lixeira. Se a pasta da Lixeira "
                           "estiver com permissões erradas, abra a pasta que a contém e corrija-as."));
        content.actions = {{command::requestTrashAccess, Quillbrook::tr("Permitir"), true},
            {command::showTrashFolder, Quillbrook::tr("Abrir a pasta da Lixeira…"), false}};
        return content;
    }

    if (model.loadError() && !model.isSearchActive()) {
        const bool permission = model.loadErrorIsPermission();
        BrowserContent content = notice(Kind::loadErrorNotice,
            permission ? QStringLiteral("lock.fill") : QStringLiteral("exclamationmark.triangle"),
            inTrash ? Quillbrook::tr("Para ver a Lixeira, o Quillbrook precisa de permissão")
                    : Quillbrook::tr("Não foi possível abrir esta pasta"),
            permission ? Quillbrook::tr("As permissões desta pasta não deixam sua conta ver o que ela contém. "
                                        "Quem é dono dela (ou o administrador do sistema) pode liberar o acesso.")
                       : *model.loadError());
        // Linux has no settings pane that grants access to a folder; in the Trash the
        // folder that holds it can be repaired and shown.
        if (permission && inTrash)
            content.actions.append({command::showTrashFolder, Quillbrook::tr("Abrir a pasta da Lixeira…"), true});
        // In the Trash an error other than a permission leaves this as the sole button; outside
        // the Trash the notice has none.
        if (inTrash)
            content.actions.append({command::emptyTrash, Quillbrook::tr("Esvaziar Lixeira…"), false});
        return content;
    }

    // Rows win over a listing or search still under way, so partial results show instead of a busy
    // notice.
    if (displayedCount > 0) {
        BrowserContent content;
        content.kind = model.viewMode() == ViewMode::details ? Kind::table : Kind::grid;
        // Qualified because the member iconSize hides the free function of that name here.
        content.iconSize = qb::iconSize(model.viewMode());
        return content;
    }

    if (model.isListing() && !model.isSearchActive())
        return notice(Kind::listing, {}, {});
    if (model.isSearchActive() && model.isSearching())
        return notice(Kind::searching, {}, Quillbrook::tr("Pesquisando…"));
    // A folder whose rows are all filtered out must not be called empty: with text typed and no
    // active search, this falls through to the no-match notice.
    if (!model.isSearchActive() && model.searchText().isEmpty()) {
        return inTrash ? notice(Kind::emptyFolder, QStringLiteral("trash"), Quillbrook::tr("A Lixeira está vazia."))
                       : notice(Kind::emptyFolder, QStringLiteral("folder"), Quillbrook::tr("Esta pasta está vazia."));
    }
    // The hint depends on the search's reach: turning on subfolders is suggested only while they
    // are left out.
    return notice(Kind::noMatches, QStringLiteral("magnifyingglass"),
        Quillbrook::tr("Nenhum item corresponde à pesquisa."),
        model.searchSubfolders() ? Quillbrook::tr("Verifique a ortografia ou tente outros filtros.")
                                 : Quillbrook::tr("Tente ativar “Todas as subpastas” em Opções de pesquisa."));
}

} // namespace qb
