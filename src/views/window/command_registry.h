#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QAction;
class QMenuBar;
class QWidget;

namespace qb {

class ExplorerModel;
class TabsModel;

// What the menus reach beyond one window: the application's own windows.
struct ApplicationCommands {
    std::function<void()> newWindow;
    std::function<void()> showSettings;
    std::function<void()> showAbout;
    std::function<void()> showPermissions;
    std::function<void()> quit;
};

// The one QAction of each command (command_ids.h) in a window, or in a tab view of its
// own: its text, icon, keys, tooltip and enabled state. The window's menus, the command
// bar, the context menus and the keys all take their action from here, so a button, a
// menu item and a key never disagree. The file commands act on the tab given to
// setTab, and their enabled states follow it (commandEnabled).
//
// Keys act anywhere in the host window, except those of copy, cut, paste and moving to
// the Trash: they belong to the file area (attachFileArea), so that in a text field or
// the sidebar they keep their usual meaning.
class CommandRegistry final : public QObject {
    Q_OBJECT

public:
    // The actions' keys work in `host`'s window.
    explicit CommandRegistry(QWidget &host);
    ~CommandRegistry() override;

    // Null for an id the registry does not hold.
    QAction *action(const QString &id) const;
    // Every id held, in the order the actions were made.
    const QStringList &ids() const { return m_ids; }

    ExplorerModel *tab() const { return m_tab; }
    void setTab(ExplorerModel *tab);

    // The edit keys work while the focus is in `area` (the file views).
    void attachFileArea(QWidget &area);

    // The window's own commands (tabs, windows, settings, help), and its menu bar of
    // "Arquivo", "Editar" and "Ajuda", whose first menu F10 opens. Their texts carry
    // the letter ("&") that picks them in their menu.
    void addWindowCommands(TabsModel &tabs, ApplicationCommands commands);
    void buildMenuBar(QMenuBar &bar);

    // "Recortar (Ctrl+X)": a text followed by the key, written as the system writes
    // keys; the text alone when there is no key.
    // A menu text's "&" marking its letter is left out.
    static QString withKey(const QString &text, const QKeySequence &key);
    // A menu text as written elsewhere: without the "&" that marks its letter ("&&"
    // stays one "&").
    static QString withoutMnemonic(const QString &text);

    // Undo: typing in the focused text field when there is one, else the newest file
    // operation (a beep when there is none; an alert when it could not be taken back
    // whole). Redo only ever reaches text fields.
    static void undo(QWidget &window);
    static void redo();

    // The Menu key and Shift+F10: the context menu of the focused control in `window`,
    // at its current item when it is a list, else at its middle.
    static void openContextMenu(QWidget &window);

Q_SIGNALS:
    // An action was made for this command id (the window's commands come after the
    // window's widgets).
    void added(const QString &id);

private:
    QAction *add(const char *id, const QString &text, const QList<QKeySequence> &keys, std::function<void()> run,
        const QString &symbol = {});
    void addFileCommands();
    void updateStates();
    void updatePasteState();
    void updateHiddenState();

    QWidget &m_host;
    ExplorerModel *m_tab = nullptr; // let go of when it is destroyed
    QHash<QString, QAction *> m_actions;
    QStringList m_ids;
    QStringList m_tabCommands; // those that act on the tab
    QList<QMetaObject::Connection> m_tabConnections;
};

} // namespace qb
