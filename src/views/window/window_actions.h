#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>

#include <functional>

class QAction;
class QMenuBar;

namespace qb {

class BrowserWindow;

// What the menus reach beyond one window: the application's own windows.
struct ApplicationCommands {
    std::function<void()> newWindow;
    std::function<void()> showSettings;
    std::function<void()> showAbout;
    std::function<void()> showPermissions;
    std::function<void()> quit;
};

// The commands of one browser window, each a QAction with its key, in the window's
// menu bar: "Arquivo" (new window, the tab commands acting on this window's tabs,
// connect to server, quit), "Editar" (undo, redo, settings) and "Ajuda" (permissions,
// the web site, updates, About). Since every window has its own bar, a command always
// acts on the window it was chosen in.
class WindowActions final : public QObject {
    Q_OBJECT

public:
    WindowActions(BrowserWindow &window, ApplicationCommands commands);

    QAction *action(const QString &id) const;

    // Undo: typing in the focused text field when there is one, else the newest file
    // operation (a beep when there is none; an alert when it could not be taken back
    // whole). Redo only ever reaches text fields.
    static void undo(QWidget &window);
    static void redo();

private:
    QAction *add(const QString &id, const QString &text, const QList<QKeySequence> &keys, std::function<void()> run);
    void buildMenus(QMenuBar &bar);

    BrowserWindow &m_window;
    ApplicationCommands m_commands;
    QHash<QString, QAction *> m_actions;
};

// The address behind "Site do Quillbrook".
inline constexpr char websiteAddress[] = "https://quillbrook.org";

} // namespace qb
