#pragma once

#include "platform/fs/file_path.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace qb {

class AnalyserList;
class AnalyserSelection;
class BreakdownRows;
class DiskUsageModel;
class ExplorerModel;
class HoverButton;

// The main list of the analyser: the node the analysis shows (DiskUsageModel's
// current), under a header with the up button, the path from the analysed folder down
// to it and its summary; one row per child and one for the smaller items. A double
// click (or Return) drills into a folder that has something inside, and opens
// anything else; a click (or Space) reports the item to the page's selection; the
// context menu offers the item's actions. It changes nothing but the shown node.
class FolderBreakdown final : public QWidget {
    Q_OBJECT

public:
    FolderBreakdown(
        DiskUsageModel &usage, ExplorerModel &model, const AnalyserSelection &selection, QWidget *parent = nullptr);

    AnalyserList *list() const { return m_list; }
    BreakdownRows &rows() const { return *m_rows; }
    HoverButton *upButton() const { return m_up; }
    QLabel *summary() const { return m_summary; }
    // The crumbs' titles, from the analysed folder down to the shown node.
    QStringList crumbTitles() const;
    // The crumb buttons, in the same order.
    QList<QWidget *> crumbs() const { return m_crumbs; }

Q_SIGNALS:
    void selectRequested(const FilePath &url, qint64 size, Qt::KeyboardModifiers modifiers);
    void trashRequested(const FilePath &url);

private:
    void rebuildHeader();
    void activate(const QModelIndex &index);

    DiskUsageModel &m_usage;
    ExplorerModel &m_model;
    BreakdownRows *m_rows;
    AnalyserList *m_list;
    QWidget *m_header;
    HoverButton *m_up;
    QHBoxLayout *m_crumbRow;
    QList<QWidget *> m_crumbs;
    QLabel *m_summary;
};

} // namespace qb
