/*
 * Builds a tab's right-click menu as plain entries whose triggers run later. An empty set of
 * addresses leads to the background menu, any other to the item menu; both read the tab's state
 * while building and append entries in display order. The triggers hold pointers to the tab and
 * the store and copies of the addresses, so the tab and the store must outlive the entries, while
 * the menu object need not. When sharing or opening with an application fails, the returned text
 * goes to the tab's alert message.
 */
#include "views/adapters/file_context_menu.h"

#include "items/media_types.h"
#include "model/explorer_model.h"
#include "desk/quick_access_store.h"
#include "platform/desktop/share_services.h"
#include "platform/fs/file_name.h"
#include "platform/texts/texts.h"
#include "views/adapters/command_bar_menus.h"
#include "views/adapters/command_ids.h"

#include <QHash>

#include <algorithm>

namespace qb {

// Searches depth first, an entry before its children and those before the next sibling. The
// pointer leads into `entries` and is good only while that list lives unchanged; null means no
// match.
const MenuEntry *findEntry(const QList<MenuEntry> &entries, const QString &command)
{
    for (const MenuEntry &entry : entries) {
        if (entry.command == command)
            return &entry;
        if (const MenuEntry *found = findEntry(entry.children, command))
            return found;
    }
    return nullptr;
}

// Groups the items by parent folder: `folders` keeps the order of first appearance, which QHash
// cannot, and `held` the items to select in each. For /a/x, /b/y, /a/z it yields the folders /a,
// /b with the selections {x, z} and {y}.
void revealInTab(ExplorerModel &tab, const QList<FilePath> &items)
{
    QList<FilePath> folders;
    QHash<FilePath, QSet<FilePath>> held;
    for (const FilePath &item : items) {
        // Parent and item come from the same standardized form, so that the folder key and the
        // selected addresses agree.
        const FilePath standardized = item.standardized();
        const FilePath folder = standardized.parent();
        if (!held.contains(folder))
            folders.append(folder);
        held[folder].insert(standardized);
    }
    if (folders.isEmpty())
        return;
    // openInNewTab gives a function object that may be empty. This tab then navigates first and
    // selects afterwards, so that the selection is made for the new folder.
    if (!tab.openInNewTab()) {
        tab.navigate(folders.first());
        tab.setSelection(held.value(folders.first()));
        return;
    }
    for (const FilePath &folder : std::as_const(folders)) {
        if (ExplorerModel *shown = tab.openInNewTab()(folder))
            shown->setSelection(held.value(folder));
    }
}

FileContextMenu::FileContextMenu(
    ExplorerModel &model, QuickAccessStore &quickAccess, QSet<FilePath> urls, RevealItems reveal)
    : m_model(model), m_quickAccess(quickAccess), m_urls(std::move(urls)), m_reveal(std::move(reveal))
{
    // The default captures the tab's address, not `this`: the function is copied into entries that
    // can outlive this menu object.
    if (!m_reveal) {
        ExplorerModel *tab = &m_model;
        m_reveal = [tab](const QList<FilePath> &items) { revealInTab(*tab, items); };
    }
}

QList<MenuEntry> FileContextMenu::entries() const
{
    return m_urls.isEmpty() ? backgroundEntries() : itemEntries();
}

// A QSet has no fixed order. Sorting makes sharing and revealing repeatable, and decides which
// folder revealInTab opens first.
QList<FilePath> FileContextMenu::sortedURLs() const
{
    QList<FilePath> urls(m_urls.cbegin(), m_urls.cend());
    std::sort(urls.begin(), urls.end());
    return urls;
}

// Compares the address exactly as given with the tab's current items. Two chosen folders give none
// as well, so the entries for a folder do not show for a larger set.
std::optional<FilePath> FileContextMenu::singleFolder() const
{
    if (m_urls.size() != 1)
        return std::nullopt;
    const FilePath url = *m_urls.cbegin();
    for (const FileItem &item : m_model.currentItems()) {
        if (item.url == url)
            return item.isDirectory ? std::optional<FilePath>(url) : std::nullopt;
    }
    return std::nullopt;
}

// `searching`, `inTrash` and `folder` are fixed while the menu is built, so a trigger that uses
// `folder` keeps acting on the folder the menu was opened for, even if the tab has moved on.
QList<MenuEntry> FileContextMenu::backgroundEntries() const
{
    ExplorerModel *model = &m_model;
    const bool searching = model->isSearchActive();
    const bool inTrash = model->currentURL() == ExplorerModel::trashURL();
    QList<MenuEntry> entries;

    // The command bar's menus, in the same shape.
    entries.append(MenuEntry::submenu(command::viewMenu, Quillbrook::tr("Exibir"), commandBar::viewMenu(*model)));
    entries.append(
        MenuEntry::submenu(command::sortMenu, Quillbrook::tr("Classificar por"), commandBar::sortMenu(*model)));

    entries.append(MenuEntry::action(command::reload, Quillbrook::tr("Atualizar"), [model, searching] {
        if (searching)
            model->runSearch();
        else
            model->reload();
    }));

    if (!searching) {
        entries.append(MenuEntry::divider());
        MenuEntry paste = MenuEntry::action(command::paste, Quillbrook::tr("Colar"), [model] { model->paste(); });
        paste.enabled = model->canPaste();
        entries.append(paste);
        entries.append(MenuEntry::submenu(command::newMenu, Quillbrook::tr("Novo"), commandBar::newMenu(*model)));
    }

    entries.append(MenuEntry::divider());
    entries.append(MenuEntry::action(
        command::copyPath, Quillbrook::tr("Copiar caminho"), [model] { model->copyPaths(QSet<FilePath>()); }));
    const FilePath folder = model->currentURL();
    entries.append(MenuEntry::action(command::openInTerminal, Quillbrook::tr("Abrir no Terminal"),
        [model, folder] { model->openInTerminal(folder); }));
    entries.append(MenuEntry::action(command::analyseDiskUsage, Quillbrook::tr("Analisar uso do disco desta pasta"),
        [model, folder] { model->showDiskUsage(folder); }));
    if (inTrash) {
        entries.append(MenuEntry::action(
            command::emptyTrash, Quillbrook::tr("Esvaziar Lixeira…"), [model] { model->setConfirmEmptyTrash(true); }));
    }
    entries.append(MenuEntry::action(
        command::properties, Quillbrook::tr("Propriedades"), [model] { model->showProperties(QSet<FilePath>()); }));
    // Captured as a copy, so that the trigger does not reach back into this object. With
    // revealInTab it opens the parent of the current folder and selects the folder there.
    const RevealItems reveal = m_reveal;
    entries.append(
        MenuEntry::action(command::reveal, Quillbrook::tr("Mostrar na pasta"), [reveal, folder] { reveal({folder}); }));
    return entries;
}

// `u` is an empty path unless exactly one item was chosen, so each use of it below sits behind
// `one`. The set is expected to be non-empty: entries() sends an empty one to the background menu.
QList<MenuEntry> FileContextMenu::itemEntries() const
{
    ExplorerModel *model = &m_model;
    QuickAccessStore *store = &m_quickAccess;
    const QSet<FilePath> urls = m_urls;
    const bool one = urls.size() == 1;
    const FilePath u = one ? *urls.cbegin() : FilePath();
    const std::optional<FilePath> folder = singleFolder();
    const bool searching = model->isSearchActive();
    const bool inTrash = model->currentURL() == ExplorerModel::trashURL();
    QList<MenuEntry> entries;

    entries.append(MenuEntry::action(command::open, Quillbrook::tr("Abrir"), [model, urls] { model->open(urls); }));
    if (inTrash) {
        entries.append(MenuEntry::action(command::restoreFromTrash, Quillbrook::tr("Tirar da Lixeira…"),
            [model, urls] { model->restoreFromTrash(urls); }));
    }
    if (folder) {
        const FilePath f = *folder;
        entries.append(MenuEntry::action(command::openInNewTab, Quillbrook::tr("Abrir em nova aba"), [model, f] {
            if (model->openInNewTab())
                model->openInNewTab()(f);
        }));
        entries.append(MenuEntry::action(command::analyseDiskUsage, Quillbrook::tr("Analisar uso do disco"),
            [model, f] { model->showDiskUsage(f); }));
    }
    if (searching && one) {
        entries.append(
            MenuEntry::action(command::openEnclosingFolder, Quillbrook::tr("Abrir local do arquivo"), [model, u] {
                model->navigate(u.parent());
                model->setSelection({u.standardized()});
            }));
    }
    // Whether the item is a folder comes from its listing (an address not listed counts
    // as a file), never from the disk: a file on a mount that stopped answering since
    // gets its menu all the same.
    if (one && !folder && isImageOrVideoName(u)) {
        entries.append(MenuEntry::action(
            command::openInViewer, Quillbrook::tr("Abrir no visualizador"), [model, u] { model->openInViewer(u); }));
    }
    if (one && !folder) {
        entries.append(MenuEntry::submenu(command::openWithMenu, Quillbrook::tr("Abrir com"),
            openWithEntries(*model, u, defaultApplicationFor(u, false), applicationsFor(u, false))));
    }
    entries.append(MenuEntry::action(command::quickLook, Quillbrook::tr("Visualização Rápida"), [model, urls] {
        // toggleQuickLook takes no items, so the set the menu was built for becomes the selection
        // first; it may differ from what is selected by now.
        model->setSelection(urls);
        model->toggleQuickLook();
    }));
    if (folder) {
        const FilePath f = *folder;
        // The pinned state at build time picks one of two entries with separate commands; each
        // trigger makes its own change rather than toggling.
        if (store->isPinned(f)) {
            entries.append(MenuEntry::action(
                command::unpin, Quillbrook::tr("Desafixar do Acesso rápido"), [store, f] { store->unpin(f); }));
        } else {
            entries.append(MenuEntry::action(
                command::pin, Quillbrook::tr("Fixar no Acesso rápido"), [store, f] { store->pin(f); }));
        }
    }

    entries.append(MenuEntry::divider());
    entries.append(MenuEntry::action(command::cut, Quillbrook::tr("Recortar"), [model, urls] { model->cut(urls); }));
    entries.append(MenuEntry::action(command::copy, Quillbrook::tr("Copiar"), [model, urls] { model->copy(urls); }));
    entries.append(MenuEntry::action(
        command::copyPath, Quillbrook::tr("Copiar caminho"), [model, urls] { model->copyPaths(urls); }));

    entries.append(MenuEntry::divider());
    // One item gives the plain title. For more, the count is written with the default locale's
    // grouping: 1200 items read as "Renomear 1.200 itens…" under Brazilian Portuguese.
    const QString renameTitle = urls.size() < 2
        ? Quillbrook::tr("Renomear")
        : Quillbrook::tr("Renomear %1 itens…").arg(QLocale().toString(qlonglong(urls.size())));
    entries.append(MenuEntry::action(command::rename, renameTitle, [model, urls] {
        // renameSelection is given no items and works on the selection, which therefore has to be
        // set before it.
        model->setSelection(urls);
        model->renameSelection();
    }));
    if (one && !folder) {
        const QString favoriteTitle =
            store->isFavorite(u) ? Quillbrook::tr("Remover dos Favoritos") : Quillbrook::tr("Adicionar aos Favoritos");
        entries.append(
            MenuEntry::action(command::toggleFavorite, favoriteTitle, [store, u] { store->toggleFavorite(u); }));
    }
    const RevealItems reveal = m_reveal;
    const QList<FilePath> ordered = sortedURLs();
    entries.append(
        MenuEntry::action(command::reveal, Quillbrook::tr("Mostrar na pasta"), [reveal, ordered] { reveal(ordered); }));
    if (one) {
        entries.append(MenuEntry::action(
            command::openInTerminal, Quillbrook::tr("Abrir no Terminal"), [model, u] { model->openInTerminal(u); }));
    }

    entries.append(MenuEntry::divider());
    QList<MenuEntry> services;
    // Each trigger keeps its own copy of the service, as the loop variable is gone by the time it
    // runs. A returned text is a failure to show; an empty optional shows nothing.
    for (const ShareService &service : shareServices()) {
        MenuEntry entry = MenuEntry::action(command::share(service.id), service.title, [model, service, ordered] {
            if (const std::optional<QString> failure = shareFiles(service.id, ordered))
                model->setAlertMessage(*failure);
        });
        entry.iconName = service.iconName;
        services.append(entry);
    }
    // Offered only when this machine has a way to share.
    if (!services.isEmpty())
        entries.append(MenuEntry::submenu(command::shareMenu, Quillbrook::tr("Compartilhar"), services));
    entries.append(MenuEntry::action(
        command::compress, Quillbrook::tr("Compactar para arquivo ZIP"), [model, urls] { model->compress(urls); }));
    // Judged by the name alone and ignoring case: the extension of "Fotos.ZIP" becomes "zip" and
    // brings the entry, without the file being read here.
    if (one && NameParts::of(u.lastComponentBytes()).extension.toLower() == "zip")
        entries.append(
            MenuEntry::action(command::extract, Quillbrook::tr("Extrair tudo"), [model, u] { model->extract(u); }));

    entries.append(MenuEntry::divider());
    MenuEntry trash = MenuEntry::action(
        command::moveToTrash, Quillbrook::tr("Excluir"), [model, urls] { model->moveToTrash(urls, false); });
    trash.destructive = true;
    entries.append(trash);

    entries.append(MenuEntry::divider());
    entries.append(MenuEntry::action(
        command::properties, Quillbrook::tr("Propriedades"), [model, urls] { model->showProperties(urls); }));
    return entries;
}

// Takes `applications` by value because it is filtered and sorted here. With the default B among
// A, B and C the result is B, divider, A, C, divider, "Outro…"; without a default the list starts
// at A.
QList<MenuEntry> FileContextMenu::openWithEntries(ExplorerModel &model, const FilePath &file,
    const std::optional<ApplicationInfo> &defaultApplication, std::vector<ApplicationInfo> applications)
{
    ExplorerModel *tab = &model;
    const auto entryFor = [tab, file](const ApplicationInfo &application, const QString &title) {
        MenuEntry entry = MenuEntry::action(command::openWith(application.id), title, [tab, file, application] {
            const FilePath files[] = {file};
            if (const std::optional<QString> failure = openWithApplication(application.id, files))
                tab->setAlertMessage(*failure);
        });
        entry.iconName = application.iconName;
        return entry;
    };

    QList<MenuEntry> entries;
    if (defaultApplication) {
        entries.append(entryFor(*defaultApplication, Quillbrook::tr("%1 (padrão)").arg(defaultApplication->name)));
        entries.append(MenuEntry::divider());
        // Matched by id, not by name: the default is not listed twice, while another application
        // of the same name stays.
        std::erase_if(
            applications, [&](const ApplicationInfo &application) { return application.id == defaultApplication->id; });
    }
    // Plain code-unit order, as the names are written: not the locale's order.
    std::stable_sort(applications.begin(), applications.end(),
        [](const ApplicationInfo &a, const ApplicationInfo &b) { return a.name < b.name; });
    // With 30 applications besides the default, the first 25 are listed and five are left out; the
    // sort before this loop decides which.
    for (qsizetype index = 0; index < qsizetype(applications.size()) && index < maxOtherApplications; ++index)
        entries.append(entryFor(applications[index], applications[index].name));
    entries.append(MenuEntry::divider());
    entries.append(
        MenuEntry::action(command::openWithOther, Quillbrook::tr("Outro…"), [tab, file] { tab->openWith(file); }));
    return entries;
}

} // namespace qb
