// ExplorerModel: the displayed items, the sort order and the selection.
#include "model/explorer_model.h"

#include <QGuiApplication>

namespace qb {

// Chooses the list a tab works on, the search results during a search and the folder listing
// otherwise, and derives the shown rows, the sort settings and the selection from it. Rows are
// rebuilt only when a version counter no longer matches the one they were made for. The selection
// is a set of paths, matched to items by their url.
const QList<FileItem> &ExplorerModel::currentItems() const
{
    return m_isSearchActive ? m_searchResults : m_items;
}

DisplayedRows ExplorerModel::displayedRows() const
{
    if (m_displayCache && m_displayCache->first == m_displayVersion)
        return m_displayCache->second;

    // The arranger keeps its list between calls, so a call with an unchanged list version only
    // arranges it anew.
    if (m_arrangerListVersion != m_listVersion) {
        m_arranger.setList(currentItems());
        m_arrangerListVersion = m_listVersion;
    }
    // While typing, before a search starts, the text filters the listing by name;
    // a running search has matched already, and its results are not grouped.
    const QString nameFilter = m_isSearchActive ? QString() : trimmedSpacesAndTabs(m_searchText);
    const DisplayedRows rows(
        m_arranger.list(), m_arranger.arrangedPositions(nameFilter, m_sortOrder, !m_isSearchActive));
    m_displayCache.emplace(m_displayVersion, rows);
    return rows;
}

void ExplorerModel::letGoOfDisplayedList()
{
    // The display version stays as it is here, so cached rows would still match and must be
    // dropped too. The -1 makes the next displayedRows() hand the list over again, as the arranger
    // now holds an empty one.
    ++m_listVersion;
    m_arranger.setList({});
    m_arrangerListVersion = -1;
    m_displayCache.reset();
}

QList<FileItem> ExplorerModel::displayedItems() const
{
    return displayedRows().toList();
}

SortField ExplorerModel::sortField() const
{
    // An empty sort order counts as name, ascending.
    return m_sortOrder.isEmpty() ? SortField::name : m_sortOrder.first().field;
}

void ExplorerModel::setSortField(SortField field)
{
    // The direction carries over to the new field: name in reverse becomes size in reverse.
    // Further comparators in the old order are dropped.
    const SortOrder direction = sortAscending() ? SortOrder::forward : SortOrder::reverse;
    setSortOrder({comparator(field, direction)});
}

bool ExplorerModel::sortAscending() const
{
    return m_sortOrder.isEmpty() || m_sortOrder.first().order == SortOrder::forward;
}

void ExplorerModel::setSortAscending(bool ascending)
{
    setSortOrder({comparator(sortField(), ascending ? SortOrder::forward : SortOrder::reverse)});
}

QList<FileItem> ExplorerModel::selectedItems() const
{
    QList<FileItem> selected;
    // Goes through the unfiltered list, so a selected item that the typed text hides is still
    // returned, and a selected path with no item is left out.
    for (const FileItem &item : currentItems()) {
        if (m_selection.contains(item.url))
            selected.append(item);
    }
    return selected;
}

void ExplorerModel::selectAll()
{
    QSet<FilePath> all;
    // Takes the rows as filtered, so items hidden by the typed text are not selected.
    const DisplayedRows shown = displayedRows();
    all.reserve(shown.size());
    for (const FileItem &item : shown)
        all.insert(item.url);
    setSelection(all);
}

void ExplorerModel::click(const FilePath &path, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier) {
        QSet<FilePath> toggled = m_selection;
        // remove() returns false for a path that was not selected. With a and b selected, Ctrl on
        // b leaves a; Ctrl on c gives a, b and c.
        if (!toggled.remove(path))
            toggled.insert(path);
        setSelection(toggled);
    } else {
        setSelection({path});
    }
}

void ExplorerModel::click(const FilePath &path)
{
    click(path, QGuiApplication::keyboardModifiers());
}

} // namespace qb
