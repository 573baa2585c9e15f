#pragma once

#include "views/window/explorer_view.h"

#include <QMainWindow>

class QStackedWidget;

namespace qb {

class CommandRegistry;
class JobOverlay;
class TabStrip;
class TabsModel;

// One browser window: its own tabs (a TabsModel made with the window and gone with
// it), the tab strip above the view of the selected tab, and the overlay of running
// jobs over everything. Each tab keeps its own view from its first selection until it
// closes, so a tab comes back as it was left; the sidebar's width is the window's, so
// every tab, new ones too, takes the last width the user dragged. The title follows
// the selected tab. Closing the last tab closes this window, never another. Deletes
// itself when closed.
class BrowserWindow final : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QSize defaultSize{1180, 720};
    static constexpr QSize minimumWindowSize{820, 480};

    explicit BrowserWindow(QWidget *parent = nullptr);
    ~BrowserWindow() override;

    TabsModel &tabs() const { return *m_tabs; }
    TabStrip &tabStrip() const { return *m_strip; }
    // The view of the selected tab.
    ExplorerView *tabView() const;
    // The view of that tab; null until the tab is first selected.
    ExplorerView *viewOf(const ExplorerModel &tab) const;
    JobOverlay &jobOverlay() const { return *m_overlay; }
    // The window's actions; the tab commands act on the selected tab.
    CommandRegistry &commands() const { return *m_commands; }

    // Gives the keyboard to the selected tab's page (its file view, on the current
    // item): after the tab changes and when the window first shows.
    void focusSelectedTab();
    // Where Tab stops, in order: the tabs and the new-tab button, the tab view's parts
    // (ExplorerView::focusAreas), then the job cards; within a bar, left to right.
    // Only what can be seen and used now.
    QList<QWidget *> tabStops() const;

Q_SIGNALS:
    // The window came on screen for the first time.
    void firstShown();

protected:
    void showEvent(QShowEvent *event) override;
    // Before the window paints what it was asked to show, the layouts it has changed
    // since are applied: a page built or rebuilt while the window came on screen would
    // otherwise show its parts piled where they were made.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Tab and Shift+Tab walk tabStops, wrapping at either end, so that widgets made
    // later (a new tab, the table, the crumbs of each folder) take their place on screen
    // rather than the end of the chain.
    bool focusNextPrevChild(bool next) override;

private:
    void showSelectedTab();
    void dropClosedTabViews();
    void updateTitle();

    TabsModel *m_tabs = nullptr;
    TabStrip *m_strip = nullptr;
    QStackedWidget *m_views = nullptr;
    int m_sidebarWidth = ExplorerView::sidebarIdealWidth;
    JobOverlay *m_overlay = nullptr;
    CommandRegistry *m_commands = nullptr;
    QMetaObject::Connection m_titleConnections[3];
    bool m_shown = false;
};

} // namespace qb
