#pragma once

#include "platform/fs/file_path.h"
#include "views/adapters/file_context_menu.h"
#include "views/adapters/menu_entry.h"

#include <QList>

namespace qb {

class ExplorerModel;
class FolderNode;
class QuickAccessStore;

// The context menu of a folder shown outside the file list (the sidebar's tree and
// pinned rows, the desk's pinned folders), as plain entries built from the values of
// the moment: "Abrir", "Abrir em nova aba", a divider, "Fixar no Acesso rápido" or
// "Desafixar do Acesso rápido", a divider, "Copiar caminho", "Mostrar na pasta",
// "Abrir no Terminal", "Analisar uso do disco", "Detalhes do disco…" (only on the root
// of a mounted volume), "Propriedades".
class FolderMenu final {
public:
    FolderMenu(ExplorerModel &model, QuickAccessStore &quickAccess, FilePath folder, RevealItems reveal = {});

    QList<MenuEntry> entries() const;

    // Whether `folder` is where a file system is mounted ("/" included); false when the
    // mount table cannot be read.
    static bool isVolumeRoot(const FilePath &folder);

private:
    ExplorerModel &m_model;
    QuickAccessStore &m_quickAccess;
    FilePath m_folder;
    RevealItems m_reveal;
};

// A tree row's menu: the folder menu, a divider and "Atualizar", which lists the node
// again without disclosing it.
QList<MenuEntry> folderTreeRowMenu(
    ExplorerModel &model, QuickAccessStore &quickAccess, FolderNode &node, RevealItems reveal = {});

// The Trash row's menu: "Abrir", "Abrir em nova aba", a divider, "Esvaziar Lixeira…".
QList<MenuEntry> trashRowMenu(ExplorerModel &model);

} // namespace qb
