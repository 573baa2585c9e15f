/*
 * Turns an analysed item into menu entries and carries out its opening. The entries run later than
 * the call that made them, so they hold their own copy of the path and a guarded pointer to the
 * tab, and do nothing once the tab is gone. Opening first asks the file system on a worker, then
 * acts on the tab with the answer.
 */
#include "views/pages/analyser/item_actions.h"

#include "model/explorer_model.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/texts/texts.h"
#include "views/adapters/command_ids.h"
#include "views/adapters/file_context_menu.h"

#include <QMenu>
#include <QPointer>

namespace qb {

namespace {

void openInNewTab(ExplorerModel &model, const FilePath &folder)
{
    if (model.openInNewTab())
        model.openInNewTab()(folder);
}

} // namespace

QList<MenuEntry> itemActions(
    const FilePath &url, bool isFolder, ExplorerModel &model, std::function<void(const FilePath &)> onTrash)
{
    // The menu may outlive the tab it was opened in.
    QPointer<ExplorerModel> tab(&model);
    QList<MenuEntry> entries;
    if (isFolder) {
        entries.append(MenuEntry::action(command::openInNewTab, Quillbrook::tr("Abrir em nova aba"), [tab, url] {
            if (tab)
                openInNewTab(*tab, url);
        }));
    } else {
        entries.append(MenuEntry::action(command::open, Quillbrook::tr("Abrir"), [tab, url] {
            // The span covers one element, the path copied into the lambda, which outlives the
            // call.
            if (tab)
                tab->openFiles(std::span<const FilePath>(&url, 1));
        }));
        entries.append(
            MenuEntry::action(command::openEnclosingFolder, Quillbrook::tr("Mostrar a pasta em nova aba"), [tab, url] {
                if (tab)
                    openInNewTab(*tab, url.parent());
            }));
    }
    entries.append(MenuEntry::action(command::reveal, Quillbrook::tr("Mostrar na pasta"), [tab, url] {
        if (tab)
            revealInTab(*tab, {url});
    }));
    entries.append(MenuEntry::action(command::copyPath, Quillbrook::tr("Copiar caminho"), [tab, url] {
        if (tab)
            tab->copyPaths({url});
    }));
    entries.append(MenuEntry::divider());
    // Unlike the entries above, this one checks no tab. The callback has to guard whatever it
    // captures, as FolderBreakdown does with a QPointer.
    MenuEntry trash = MenuEntry::action(command::moveToTrash, Quillbrook::tr("Mover para a Lixeira…"),
        [onTrash = std::move(onTrash), url] { onTrash(url); });
    trash.destructive = true;
    entries.append(std::move(trash));
    return entries;
}

void openAnalysedItem(ExplorerModel &model, const FilePath &url)
{
    // Whether it is a folder asks its mount, which may not answer: a worker asks, and
    // the answer is dropped once the tab has left the page it was asked on.
    runDetached(
        model.returnPath(),
        [url] {
            // Links are followed, so a link to a folder counts as a folder. If the status cannot
            // be read the answer is false, and the item is opened as a file.
            const std::optional<FileStatus> status = statPath(url, FollowLinks::yes);
            return status && status->isDirectory();
        },
        [tab = QPointer(&model), url, page = model.page()](bool isFolder) {
            if (!tab || tab->page() != page)
                return;
            if (isFolder)
                openInNewTab(*tab, url);
            else
                tab->openFiles(std::span<const FilePath>(&url, 1));
        });
}

void popUpMenu(QMenu *menu, const QPoint &position)
{
    // popup returns at once, so the caller cannot delete the menu afterwards; closing it does.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(position);
}

} // namespace qb
