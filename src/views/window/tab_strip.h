#pragma once

#include <QWidget>

class QHBoxLayout;

namespace qb {

class CommandRegistry;
class HoverButton;
class TabItem;
class TabsModel;

// The row of tabs at the top of a browser window: one item per tab of the window's
// TabsModel in its order, the selected one joined to the page below, then the new-tab
// button. A click selects, the item's close button (shown on the selected item and
// under the pointer) closes, and each item's menu opens, duplicates and closes tabs.
// The strip keeps nothing of its own: it redraws from the model on every change.
// The desktop's own title bar stays above it, so the rest of the row is plain. The
// buttons' tooltips name the keys of the window's new-tab and close-tab commands.
class TabStrip final : public QWidget {
    Q_OBJECT

public:
    TabStrip(TabsModel &tabs, const CommandRegistry &commands, QWidget *parent = nullptr);

    TabsModel &tabs() const { return m_tabs; }
    QList<TabItem *> items() const { return m_items; }
    HoverButton *newTabButton() const { return m_newTab; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void showKeysInTooltips();

    TabsModel &m_tabs;
    const CommandRegistry &m_commands;
    QHBoxLayout *m_row = nullptr;
    HoverButton *m_newTab = nullptr;
    QList<TabItem *> m_items;
};

// One tab of the strip: its page icon, its title cut at the end, its close button.
// Reached with Tab; the keys close it with Ctrl+W once selected, so its close button is
// left out of the Tab order.
class TabItem final : public QWidget {
    Q_OBJECT

public:
    TabItem(TabsModel &tabs, class ExplorerModel &tab, QWidget *parent = nullptr);

    ExplorerModel &tab() const { return m_tab; }
    bool isSelected() const;
    // Makes this the window's selected tab, as a click does.
    void select();
    HoverButton *closeButton() const { return m_close; }
    QString title() const;
    // What the item is drawn on (besides the faint hover fill), and its page icon's
    // colour, which must be seen on it.
    QColor background() const;
    QColor badgeColour() const;
    // The menu's entries, as the strip shows them on a right click.
    class QMenu *makeMenu();

    QSize sizeHint() const override { return {220, 34}; }
    QSize minimumSizeHint() const override { return {120, 34}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Return, Enter and Space select the tab.
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void refresh();

    TabsModel &m_tabs;
    ExplorerModel &m_tab;
    HoverButton *m_close = nullptr;
    bool m_hover = false;
};

} // namespace qb
