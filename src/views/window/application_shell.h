#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace qb {

class BrowserWindow;
class UpdateDialogs;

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

private:
    void showSingle(
        QPointer<QWidget> &window, const QString &title, const QString &heading, const QString &description);

    QStringList m_arguments;
    UpdateDialogs *m_updateDialogs;
    QList<QPointer<BrowserWindow>> m_windows;
    QPointer<QWidget> m_permissions;
    QPointer<QWidget> m_about;
    QPointer<QWidget> m_settings;
};

} // namespace qb
