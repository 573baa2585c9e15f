#pragma once

#include "platform/fs/file_path.h"

#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;

namespace qb {

class AnalyserHeader;
class AnalyserSelection;
class CategoryChart;
class DiskUsageModel;
class ExplorerModel;
class FolderBreakdown;
class LargestFiles;
class RefreshBar;
class ScanningView;
class SelectionBar;
class UnreadNotice;

// The disk-usage analyser page of a tab: the header, then by the analysis' state the
// empty state, the scanning view, or the result (folder breakdown beside the category
// ring, the largest files and the footer; a refresh bar over it while it is analysed
// again). Every action is a call into the analysis or the tab; the page starts no
// work when it shows.
//
// The page keeps the user's selection of analysed items and asks before moving them
// to the Trash. Esc clears the selection and is always consumed; Delete and Backspace
// ask about a non-empty selection and otherwise travel on; Ctrl+Delete is the
// selection bar's trash key. A failed scan and failed moves show as the tab's alert.
// Leaving the page (the tab shows something else) forgets the selection.
class DiskUsageView final : public QWidget {
    Q_OBJECT

public:
    enum class Body { empty, scanning, result };

    DiskUsageView(ExplorerModel &model, DiskUsageModel &usage, QWidget *parent = nullptr);
    ~DiskUsageView() override;

    Body body() const;
    bool showsRefreshBar() const;

    AnalyserSelection &selection() const { return *m_selection; }
    AnalyserHeader *header() const { return m_header; }
    ScanningView *scanningView() const { return m_scanning; }
    RefreshBar *refreshBar() const { return m_refresh; }
    QPushButton *emptyStateButton() const { return m_emptyButton; }
    QSplitter *panes() const { return m_panes; }
    FolderBreakdown *breakdown() const { return m_breakdown; }
    // Null while there is no result.
    CategoryChart *chart() const;
    LargestFiles *largestFiles() const;
    UnreadNotice *notice() const;
    QLabel *footer() const;
    SelectionBar *selectionBar() const { return m_selectionBar; }
    QAction *trashAction() const { return m_trashAction; }
    // The move-to-Trash question while it is asked, and the items it is about.
    QMessageBox *confirmation() const { return m_confirmation; }
    const std::optional<QSet<FilePath>> &confirmTrash() const { return m_confirmTrash; }

    // A click on an item of a list: the selection changes (Ctrl toggles) and the page
    // takes the keys.
    void select(const FilePath &url, qint64 size, Qt::KeyboardModifiers modifiers);
    // Asks whether to move `url` (or the whole selection when `url` is part of it, or
    // is not given) to the Trash. Nothing to ask: nothing happens.
    void requestTrash(const std::optional<FilePath> &url = std::nullopt);
    // The question's answer: moves the items, reports failures as the tab's alert.
    void performTrash(const QSet<FilePath> &urls);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *makeEmptyState();
    QWidget *makeResultArea();
    void chooseBody();
    void rebuildResult();
    void showScanError();
    void openSelected();
    void revealSelection();
    void forgetPageState();
    // Whether `key` belongs to the page now (Esc always, Delete and Backspace with a
    // selection).
    bool handlesKey(const QKeyEvent &key) const;

    ExplorerModel &m_model;
    DiskUsageModel &m_usage;
    AnalyserSelection *m_selection;
    AnalyserHeader *m_header = nullptr;
    QStackedWidget *m_body = nullptr;
    QWidget *m_empty = nullptr;
    QPushButton *m_emptyButton = nullptr;
    ScanningView *m_scanning = nullptr;
    QWidget *m_result = nullptr;
    RefreshBar *m_refresh = nullptr;
    QSplitter *m_panes = nullptr;
    QVBoxLayout *m_leftLayout = nullptr;
    FolderBreakdown *m_breakdown = nullptr;
    QScrollArea *m_rightScroll = nullptr;
    QPointer<UnreadNotice> m_notice;
    QPointer<CategoryChart> m_chart;
    QPointer<LargestFiles> m_largest;
    QPointer<QLabel> m_footer;
    SelectionBar *m_selectionBar = nullptr;
    QAction *m_trashAction = nullptr;
    QPointer<QMessageBox> m_confirmation;
    std::optional<QSet<FilePath>> m_confirmTrash;
};

} // namespace qb
