#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace qb {

class BrowserWindow;
class UpdateDialogs;
class UpdateControls;

// The program's windows: any number of browser windows, each with its own menus, and
// one each of the permissions, About and settings windows (asking for one that is
// open brings it to the front). The first browser window to come on screen runs the
// start-up steps.
class ApplicationShell final : public QObject {
    Q_OBJECT

public:
    explicit ApplicationShell(QStringList arguments, QObject *parent = nullptr);
    ~ApplicationShell() override;

    // Opens and shows a new browser window.
    BrowserWindow *openBrowserWindow();
    QList<BrowserWindow *> browserWindows() const;

    void showPermissions();
    void showAbout();
    void showSettings();
    QWidget *permissionsWindow() const { return m_permissions; }
    // What the updater tells, shown over the active window.
    UpdateDialogs &updateDialogs() const { return *m_updateDialogs; }
    QWidget *aboutWindow() const { return m_about; }
    QWidget *settingsWindow() const { return m_settings; }

    // What the settings and About windows show of the updater: the program's own
    // updater unless set otherwise (null goes back to controls of no update feed).
    void setUpdateControls(UpdateControls *updates);

private:
    // Brings `window` forward, made by `make` first when there is none.
    void showSingle(QPointer<QWidget> &window, const std::function<QWidget *()> &make);

    QStringList m_arguments;
    UpdateDialogs *m_updateDialogs;
    QList<QPointer<BrowserWindow>> m_windows;
    QPointer<QWidget> m_permissions;
    QPointer<QWidget> m_about;
    QPointer<QWidget> m_settings;
    UpdateControls *m_noUpdates;
    QPointer<UpdateControls> m_updates;
};

} // namespace qb
