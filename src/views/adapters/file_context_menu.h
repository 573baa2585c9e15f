#pragma once

#include "platform/desktop/applications.h"
#include "platform/fs/file_path.h"
#include "views/adapters/menu_entry.h"

#include <QList>
#include <QSet>

#include <functional>
#include <optional>
#include <vector>

namespace qb {

class ExplorerModel;
class QuickAccessStore;

// Shows items of a tab on their folder ("Mostrar na pasta"); revealInTab unless a
// view gives its own way.
using RevealItems = std::function<void(const QList<FilePath> &items)>;

// Opens a new tab (the tab's openInNewTab) on each folder that holds some of `items`,
// in the order of their first item, and selects there the items it holds; the tab
// the items were chosen in stays as it is. A tab without openInNewTab (a lone
// browser view) goes itself to the folder of the first item and selects those of
// them that lie in it. Nothing for an empty list.
void revealInTab(ExplorerModel &tab, const QList<FilePath> &items);

// The right-click menu of a tab's file views, as plain entries: the item menu for a
// non-empty set of items, the background menu (the folder itself) for the empty set.
// Which entries show, in which order, with which texts and enabled states is decided
// from the values of the moment the menu is built; every entry's trigger calls the
// tab, the desk store, the desktop's applications or its share services.
//
// Item entries that need one item act on it; "one folder" means exactly one address
// whose record among the tab's current items is a folder (an address no record has
// counts as a file).
class FileContextMenu final {
public:
    FileContextMenu(ExplorerModel &model, QuickAccessStore &quickAccess, QSet<FilePath> urls, RevealItems reveal = {});

    QList<MenuEntry> entries() const;

    // The "Abrir com" submenu for `file`: the default application first ("%1 (padrão)")
    // and a divider, then the other applications sorted by name as plain strings
    // (upper case before lower case), at most 25, then a divider and "Outro…".
    static QList<MenuEntry> openWithEntries(ExplorerModel &model, const FilePath &file,
        const std::optional<ApplicationInfo> &defaultApplication, std::vector<ApplicationInfo> applications);

    // How many applications besides the default "Abrir com" lists.
    static constexpr int maxOtherApplications = 25;

private:
    QList<MenuEntry> backgroundEntries() const;
    QList<MenuEntry> itemEntries() const;
    std::optional<FilePath> singleFolder() const;
    QList<FilePath> sortedURLs() const;

    ExplorerModel &m_model;
    QuickAccessStore &m_quickAccess;
    QSet<FilePath> m_urls;
    RevealItems m_reveal;
};

} // namespace qb
