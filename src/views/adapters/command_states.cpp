#include "views/adapters/command_states.h"

#include "model/explorer_model.h"
#include "views/adapters/command_bar_menus.h"
#include "views/adapters/command_ids.h"

#include <QHash>

#include <functional>

namespace qb {

namespace {

using Rule = std::function<bool(const ExplorerModel &)>;

bool showsFiles(const ExplorerModel &tab)
{
    return tab.page() == ExplorerModel::Page::files;
}

bool hasSelection(const ExplorerModel &tab)
{
    return showsFiles(tab) && !tab.selection().isEmpty();
}

bool inTrash(const ExplorerModel &tab)
{
    return tab.currentURL() == ExplorerModel::trashURL();
}

// New entries go into the folder shown: not into search results, nor into the Trash,
// where they would have no record to be put back with.
bool canMakeEntries(const ExplorerModel &tab)
{
    return showsFiles(tab) && !tab.isSearchActive() && !inTrash(tab);
}

const QHash<QString, Rule> &rules()
{
    static const QHash<QString, Rule> table{
        {command::open, hasSelection},
        {command::quickLook, hasSelection},
        {command::properties, showsFiles},
        {command::cut, hasSelection},
        {command::copy, hasSelection},
        {command::paste, [](const ExplorerModel &tab) { return showsFiles(tab) && tab.canPaste(); }},
        {command::copyPath, showsFiles},
        {command::rename, [](const ExplorerModel &tab) { return hasSelection(tab) && !inTrash(tab); }},
        {command::moveToTrash, hasSelection},
        {command::newFolder, canMakeEntries},
        {command::newTextDocument, canMakeEntries},
        {command::selectAll, showsFiles},
        {command::clearSelection, showsFiles},
        {command::openInTerminal, [](const ExplorerModel &tab) { return showsFiles(tab) && !inTrash(tab); }},
        {command::restoreFromTrash, [](const ExplorerModel &tab) { return hasSelection(tab) && inTrash(tab); }},
        {command::emptyTrash,
            [](const ExplorerModel &tab) {
                return commandBar::showsEmptyTrash(tab) && commandBar::canEmptyTrash(tab);
            }},
        // Back first leaves a page or a search, history or not: without it, a tab opened
        // on the monitor would have no key or button back to its folder.
        {command::goBack,
            [](const ExplorerModel &tab) {
                return !showsFiles(tab) || tab.isSearchActive() || !tab.backStack().isEmpty();
            }},
        {command::goForward, [](const ExplorerModel &tab) { return !tab.forwardStack().isEmpty(); }},
        {command::goUp, [](const ExplorerModel &tab) { return !tab.currentURL().isRoot(); }},
    };
    return table;
}

} // namespace

bool commandEnabled(const QString &command, const ExplorerModel &tab)
{
    const auto rule = rules().constFind(command);
    return rule == rules().cend() || (*rule)(tab);
}

} // namespace qb
