#pragma once

#include "platform/fs/file_path.h"
#include "views/adapters/menu_entry.h"

#include <QList>

#include <functional>

class QMenu;
class QPoint;

namespace qb {

class ExplorerModel;

// The context menu of an analysed item, shared by the breakdown's rows and the
// largest files, as plain entries: for a folder "Abrir em nova aba", for anything
// else "Abrir" and "Mostrar a pasta em nova aba"; then "Mostrar na pasta", "Copiar
// caminho", a divider and "Mover para a Lixeira…", which only hands the item to
// `onTrash` (the page asks first). Tab operations go through `model`; without its
// openInNewTab they do nothing.
QList<MenuEntry> itemActions(
    const FilePath &url, bool isFolder, ExplorerModel &model, std::function<void(const FilePath &)> onTrash);

// Opens an analysed item: a folder in a new tab of the window (nothing without
// openInNewTab), anything else with its type's default application — never run.
// Whether it is a folder is asked on a worker; nothing opens when the tab has left the
// page it was on by the time it answers.
void openAnalysedItem(ExplorerModel &model, const FilePath &url);

// Shows `menu` at `position` without waiting for it: the rows it was opened on may be
// made anew meanwhile (a scan ends), and the menu goes with its parent or once closed.
void popUpMenu(QMenu *menu, const QPoint &position);

} // namespace qb
