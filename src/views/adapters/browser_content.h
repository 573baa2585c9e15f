#pragma once

#include "items/view_mode.h"

#include <QList>
#include <QString>

namespace qb {

class ExplorerModel;

// A button of a notice: the command it runs (command_ids.h) and its title.
struct NoticeAction {
    QString command;
    QString title;
    bool prominent = false; // the notice's main action

    friend bool operator==(const NoticeAction &, const NoticeAction &) = default;
};

// What the content area of a browser tab shows, decided from its model in a fixed
// order, the first rule that holds winning:
//  1. in the Trash while the Trash needs a permission: the Trash-access notice;
//  2. a listing error and no search: the load-error notice;
//  3. displayed items: the details table, or the icon grid at the mode's icon size;
//  4. while the folder is still being listed (no search): the listing notice, a busy
//     indicator without text;
//  5. otherwise an empty state: "Pesquisando…" while a search runs; the empty folder
//     (or empty Trash) when no search is active and no filter text is typed; else the
//     no-match state.
struct BrowserContent {
    enum class Kind { trashAccessNotice, loadErrorNotice, table, grid, listing, searching, emptyFolder, noMatches };

    Kind kind = Kind::emptyFolder;
    // The notices and the empty states: a symbol (icons.md), a title, an optional
    // description and buttons.
    QString symbol;
    QString title;
    QString description;
    QList<NoticeAction> actions;
    // The grid's icon side in points.
    int iconSize = 0;

    // `displayedCount` is the number of displayed items (the views' rows).
    static BrowserContent of(const ExplorerModel &model, qsizetype displayedCount);
};

// The side of an item's icon in points for each view mode: details 16 (the table's
// row icons), extra large 160, large 88, medium 48.
int iconSize(ViewMode mode);
// The width of a grid cell: the icon plus 24 above 100 points, else plus 56.
int gridCellWidth(int iconSize);

} // namespace qb
