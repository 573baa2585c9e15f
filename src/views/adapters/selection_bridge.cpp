/*
 * Translates between the tab's set of paths and the view's selected rows, using the list model to
 * map one to the other. Changes in the tab's selection and finished list updates lead to
 * showModelSelection, and changes in the view lead to takeViewSelection. Each direction compares
 * before it writes, and m_applying stops the view's own signal from coming back while the tab's
 * selection is being shown.
 */
#include "views/adapters/selection_bridge.h"

#include "model/explorer_model.h"
#include "views/adapters/file_list_model.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace qb {

namespace {

// The rows with at least one selected cell, ascending: the grid selects only the first
// column, the table whole rows.
std::vector<int> selectedRows(const QItemSelectionModel &selection)
{
    std::vector<int> rows;
    for (const QItemSelectionRange &range : selection.selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    // Ranges covering different columns of one row repeat it; unique drops only adjacent repeats,
    // hence the sort first.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

SelectionBridge::SelectionBridge(
    ExplorerModel &model, FileListModel &list, QItemSelectionModel &selection, QObject *parent)
    : QObject(parent), m_model(model), m_list(list), m_selection(selection)
{
    connect(&m_model, &ExplorerModel::selectionChanged, this, &SelectionBridge::showModelSelection);
    connect(&m_list, &FileListModel::updated, this, &SelectionBridge::showModelSelection);
    connect(&m_selection, &QItemSelectionModel::selectionChanged, this, &SelectionBridge::takeViewSelection);
    showModelSelection();
}

void SelectionBridge::showModelSelection()
{
    std::vector<int> rows;
    rows.reserve(m_model.selection().size());
    for (const FilePath &path : m_model.selection()) {
        // A selected path without a row is skipped here and stays in the tab's set.
        if (const std::optional<int> row = m_list.rowOf(path))
            rows.push_back(*row);
    }
    std::sort(rows.begin(), rows.end());

    QItemSelection wanted;
    const int lastColumn = std::max(0, m_list.columnCount() - 1);
    // Joins consecutive rows into one range: 2, 3, 4, 7 become 2–4 and 7.
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        wanted.select(m_list.index(rows[first], 0), m_list.index(rows[last], lastColumn));
        first = last + 1;
    }

    m_applying = true;
    if (selectedRows(m_selection) != rows)
        m_selection.select(wanted, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current item without touching the selection just made.
    if (rows.size() == 1 && m_selection.currentIndex().row() != rows.front())
        m_selection.setCurrentIndex(m_list.index(rows.front(), 0), QItemSelectionModel::NoUpdate);
    m_applying = false;
}

void SelectionBridge::takeViewSelection()
{
    // While the list is updating, rows vanish from the view's selection without the user having
    // deselected them.
    if (m_applying || m_list.isUpdating())
        return;
    QSet<FilePath> selected;
    const std::vector<int> rows = selectedRows(m_selection);
    selected.reserve(qsizetype(rows.size()));
    for (const int row : rows)
        selected.insert(m_list.item(row).url);
    if (selected != m_model.selection())
        m_model.setSelection(selected);
}

} // namespace qb
