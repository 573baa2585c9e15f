#pragma once

#include "items/view_mode.h"
#include "platform/fs/file_path.h"
#include "views/adapters/menu_entry.h"

#include <QList>
#include <QString>

#include <functional>

namespace qb {

class ExplorerModel;

// The menus of a tab's command bar as plain entries, read from the model at the moment
// they are built (the bar builds them each time one opens). Every trigger reads what it
// acts on (the selection, the folder) when it runs, not when the menu was built.
namespace commandBar {

// "Novo": a folder ("Nova pasta") or a text document ("Novo Documento de Texto.txt").
// The context menus show the same entries, and the same "Exibir" and "Classificar".
QList<MenuEntry> newMenu(ExplorerModel &model);
// What the "Novo" entries make, in the folder shown.
void makeNewFolder(ExplorerModel &model);
void makeNewTextDocument(ExplorerModel &model);
// "Classificar": the field ("Relevância" first, only during a search) and the order.
QList<MenuEntry> sortMenu(ExplorerModel &model);
// "Exibir": the four view modes, then hidden items and opening media in the viewer.
QList<MenuEntry> viewMenu(ExplorerModel &model);
// "Ver mais": selection, paths, showing in the folder, the terminal and the pages.
// `reveal` shows items on their folder; revealInTab when empty.
QList<MenuEntry> moreMenu(ExplorerModel &model, std::function<void(const QList<FilePath> &)> reveal = {});
// "Opções de pesquisa": where to search, the filter submenus, the query examples,
// then "Parar pesquisa" (only while the engine runs) and "Fechar pesquisa".
QList<MenuEntry> searchOptionsMenu(ExplorerModel &model);

// The symbol of a view mode, in the "Exibir" menu's label and items and the status bar.
QString viewModeSymbol(ViewMode mode);

// Whether the bar shows its search-options menu: any search text, spaces included.
bool showsSearchOptions(const ExplorerModel &model);
// Whether the bar shows "Esvaziar Lixeira": the tab lists the Trash, no analyser shown.
bool showsEmptyTrash(const ExplorerModel &model);
// "Esvaziar Lixeira" is enabled when something is listed, or the listing was refused.
bool canEmptyTrash(const ExplorerModel &model);

} // namespace commandBar

} // namespace qb
