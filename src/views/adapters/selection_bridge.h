#pragma once

#include <QObject>

class QItemSelectionModel;

namespace qb {

class ExplorerModel;
class FileListModel;

// Keeps a view's QItemSelectionModel and the tab's selection (a set of addresses) the
// same. A selection the user makes in the view becomes the tab's selection; a selection
// the tab makes (a new item, a rename, select all, a reveal) is shown in the view, with
// the current item moved onto a lone selected row. Rows that come and go as the list
// changes do not count as the user's doing: an item hidden by the filter stays
// selected in the tab.
class SelectionBridge final : public QObject {
    Q_OBJECT

public:
    SelectionBridge(
        ExplorerModel &model, FileListModel &list, QItemSelectionModel &selection, QObject *parent = nullptr);

    // Shows the tab's selection in the view now.
    void showModelSelection();

private:
    void takeViewSelection();

    ExplorerModel &m_model;
    FileListModel &m_list;
    QItemSelectionModel &m_selection;
    bool m_applying = false;
};

} // namespace qb
