/*
 * Builds the context menus of folder rows as lists of MenuEntry whose triggers run later, when an
 * entry is chosen. The triggers hold pointers to the model and the store plus their own copies of
 * the path and the reveal function, not a pointer to the FolderMenu. A FolderMenu may therefore be
 * a temporary, while the model and the store must outlive the entries. The tree row's menu extends
 * FolderMenu's list, and the trash menu shares its first two entries through openEntries.
 */
#include "views/adapters/folder_menu.h"

#include "desk/quick_access_store.h"
#include "disk/disk_info_target.h"
#include "model/explorer_model.h"
#include "model/folder_tree.h"
#include "platform/fs/mount_points.h"
#include "platform/texts/texts.h"
#include "views/adapters/command_ids.h"

#include <QPointer>

namespace qb {

namespace {

// "Abrir" and "Abrir em nova aba", the first two entries of every folder-like row.
QList<MenuEntry> openEntries(ExplorerModel &model, const FilePath &folder)
{
    ExplorerModel *tab = &model;
    return {MenuEntry::action(command::open, Quillbrook::tr("Abrir"), [tab, folder] { tab->navigate(folder); }),
        MenuEntry::action(command::openInNewTab, Quillbrook::tr("Abrir em nova aba"), [tab, folder] {
            // Looked up when the entry is chosen, not when the menu is built; with no handler set
            // the entry does nothing.
            if (tab->openInNewTab())
                tab->openInNewTab()(folder);
        })};
}

} // namespace

FolderMenu::FolderMenu(ExplorerModel &model, QuickAccessStore &quickAccess, FilePath folder, RevealItems reveal)
    : m_model(model), m_quickAccess(quickAccess), m_folder(std::move(folder)), m_reveal(std::move(reveal))
{
    // The fallback captures the model's address rather than `this`, because copies of m_reveal
    // live on in the entries after this object is gone.
    if (!m_reveal) {
        ExplorerModel *tab = &m_model;
        m_reveal = [tab](const QList<FilePath> &items) { revealInTab(*tab, items); };
    }
}

bool FolderMenu::isVolumeRoot(const FilePath &folder)
{
    const FilePath path = folder.standardized();
    // Finding a mount is not enough, since a folder inside a volume has one too: with a volume
    // mounted at /media/disk, /media/disk/docs differs from the mount's path and gives false. Both
    // sides are standardized so that two spellings of one path compare equal.
    const std::optional<MountPoint> mount = mountHolding(path);
    return mount && mount->path.standardized() == path;
}

QList<MenuEntry> FolderMenu::entries() const
{
    ExplorerModel *model = &m_model;
    QuickAccessStore *store = &m_quickAccess;
    const FilePath u = m_folder;
    QList<MenuEntry> entries = openEntries(m_model, u);
    entries.append(MenuEntry::divider());
    // The pinned state is read once, so title and action always agree with each other, even if the
    // pin changes while the menu is open.
    if (store->isPinned(u)) {
        entries.append(MenuEntry::action(
            command::unpin, Quillbrook::tr("Desafixar do Acesso rápido"), [store, u] { store->unpin(u); }));
    } else {
        entries.append(
            MenuEntry::action(command::pin, Quillbrook::tr("Fixar no Acesso rápido"), [store, u] { store->pin(u); }));
    }
    entries.append(MenuEntry::divider());
    entries.append(
        MenuEntry::action(command::copyPath, Quillbrook::tr("Copiar caminho"), [model, u] { model->copyPaths({u}); }));
    const RevealItems reveal = m_reveal;
    entries.append(
        MenuEntry::action(command::reveal, Quillbrook::tr("Mostrar na pasta"), [reveal, u] { reveal({u}); }));
    entries.append(MenuEntry::action(
        command::openInTerminal, Quillbrook::tr("Abrir no Terminal"), [model, u] { model->openInTerminal(u); }));
    entries.append(MenuEntry::action(
        command::analyseDiskUsage, Quillbrook::tr("Analisar uso do disco"), [model, u] { model->showDiskUsage(u); }));
    if (isVolumeRoot(u)) {
        // The identifier is made inside the trigger, so choosing the entry twice sets two
        // different targets even for the same volume.
        entries.append(MenuEntry::action(command::diskDetails, Quillbrook::tr("Detalhes do disco…"), [model, u] {
            model->setDiskInfoTarget(DiskInfoTarget{QUuid::createUuid(), u});
        }));
    }
    entries.append(MenuEntry::action(
        command::properties, Quillbrook::tr("Propriedades"), [model, u] { model->showProperties({u}); }));
    return entries;
}

QList<MenuEntry> folderTreeRowMenu(
    ExplorerModel &model, QuickAccessStore &quickAccess, FolderNode &node, RevealItems reveal)
{
    QList<MenuEntry> entries = FolderMenu(model, quickAccess, node.url(), std::move(reveal)).entries();
    entries.append(MenuEntry::divider());
    // The node may be destroyed while the menu is open; the guarded pointer then turns null and
    // the trigger does nothing.
    const QPointer<FolderNode> target = &node;
    entries.append(MenuEntry::action(command::refreshTreeNode, Quillbrook::tr("Atualizar"), [target] {
        if (target)
            target->loadChildren(false);
    }));
    return entries;
}

QList<MenuEntry> trashRowMenu(ExplorerModel &model)
{
    ExplorerModel *tab = &model;
    QList<MenuEntry> entries = openEntries(model, ExplorerModel::trashURL());
    entries.append(MenuEntry::divider());
    // Choosing this just raises the model's confirmation flag; the trigger itself deletes nothing.
    entries.append(MenuEntry::action(
        command::emptyTrash, Quillbrook::tr("Esvaziar Lixeira…"), [tab] { tab->setConfirmEmptyTrash(true); }));
    return entries;
}

} // namespace qb
