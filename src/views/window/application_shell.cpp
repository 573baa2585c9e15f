/*
 * Creates the program's top-level windows and keeps track of them until they close.
 * openBrowserWindow gives each new window commands that call back into the shell, so its menus can
 * open another browser window or one of the three single windows. Those three go through
 * showSingle, whose QPointer turns null once the window is deleted, so that the next request makes
 * a new one. The updater's dialogs and controls are made once, in the constructor.
 */
#include "views/window/application_shell.h"

#include "platform/texts/texts.h"
#include "views/window/accessibility.h"
#include "views/window/browser_window.h"
#include "model/permissions_manager.h"
#include "views/pages/setup/about_window.h"
#include "views/pages/setup/permissions_window.h"
#include "views/pages/setup/settings_dialog.h"
#include "views/pages/setup/setup_notices.h"
#include "views/pages/setup/update_controls.h"
#include "views/window/start_up.h"
#include "views/window/command_registry.h"
#include "views/window/move_offer.h"
#include "views/window/update_dialogs.h"
#include "views/window/updater_controls.h"
#include "updates/updater.h"

#include <QApplication>

namespace qb {

ApplicationShell::ApplicationShell(QStringList arguments, QObject *parent)
    : QObject(parent), m_arguments(std::move(arguments)), m_updateDialogs(new UpdateDialogs(Updater::shared(), this)),
      m_noUpdates(new NoUpdateFeed(this))
{
    m_updates = new UpdaterControls(Updater::shared(), this);
    // An update installed over the running AppImage takes effect once this process has
    // gone; a relaunch that cannot start leaves it running and says so.
    m_updateDialogs->setRelaunch([] { relaunchOrSay(QApplication::activeWindow()); });
    installAccessibility();
}

ApplicationShell::~ApplicationShell()
{
    // These windows are made without a parent, so they are deleted here, while the shell's own
    // update controls still exist: those are its children and go after this body. A window already
    // deleted reads as null, and deleting null does nothing.
    for (QPointer<QWidget> *window : {&m_permissions, &m_about, &m_settings})
        delete window->data();
    for (const QPointer<BrowserWindow> &window : std::as_const(m_windows))
        delete window.data();
}

BrowserWindow *ApplicationShell::openBrowserWindow()
{
    auto *window = new BrowserWindow;
    ApplicationCommands commands;
    commands.newWindow = [this] { openBrowserWindow(); };
    commands.showSettings = [this] { showSettings(); };
    commands.showAbout = [this] { showAbout(); };
    commands.showPermissions = [this] { showPermissions(); };
    commands.quit = [] { QApplication::closeAllWindows(); };
    // Comes before buildMenuBar, which looks the actions up by id and would not find the window
    // commands yet.
    window->commands().addWindowCommands(window->tabs(), std::move(commands));
    window->commands().buildMenuBar(*window->menuBar());
    // Connected before show(), during which firstShown is emitted. The QPointers cover a shell or
    // a window that is gone by the time a start-up step calls back.
    connect(window, &BrowserWindow::firstShown, this, [this, shown = QPointer<QWidget>(window)] {
        StartUp::run(
            m_arguments,
            [self = QPointer(this)] {
                if (self)
                    self->showPermissions();
            },
            [shown] { return offerMoveToApplicationsIfNeeded(shown, [] { QApplication::closeAllWindows(); }); });
    });
    // Closed windows delete themselves and leave null entries behind, which are dropped here so
    // that the list does not keep growing.
    m_windows.removeAll(nullptr);
    m_windows.append(window);
    window->show();
    return window;
}

QList<BrowserWindow *> ApplicationShell::browserWindows() const
{
    QList<BrowserWindow *> windows;
    for (const QPointer<BrowserWindow> &window : m_windows) {
        if (window)
            windows.append(window);
    }
    return windows;
}

void ApplicationShell::setUpdateControls(UpdateControls *updates)
{
    // Read when an About or settings window is made, so one that is already open keeps the
    // controls it was given.
    m_updates = updates ? updates : m_noUpdates;
}

void ApplicationShell::showSingle(QPointer<QWidget> &window, const std::function<QWidget *()> &make)
{
    if (!window) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void ApplicationShell::showPermissions()
{
    showSingle(m_permissions, [] { return new PermissionsWindow(PermissionsManager::shared()); });
}

void ApplicationShell::showAbout()
{
    showSingle(m_about, [this] { return new AboutWindow(m_updates ? *m_updates : *m_noUpdates); });
}

void ApplicationShell::showSettings()
{
    showSingle(m_settings,
        [this] { return new SettingsDialog(m_updates ? *m_updates : *m_noUpdates, [this] { showPermissions(); }); });
}

} // namespace qb
