#include "views/window/application_shell.h"

#include "platform/texts/texts.h"
#include "views/window/accessibility.h"
#include "views/window/browser_window.h"
#include "views/pages/placeholder_page.h"
#include "views/window/start_up.h"
#include "views/window/command_registry.h"
#include "views/window/move_offer.h"
#include "views/window/update_dialogs.h"
#include "updates/updater.h"

#include <QApplication>

namespace qb {

ApplicationShell::ApplicationShell(QStringList arguments, QObject *parent)
    : QObject(parent), m_arguments(std::move(arguments)), m_updateDialogs(new UpdateDialogs(Updater::shared(), this))
{
    installAccessibility();
}

ApplicationShell::~ApplicationShell()
{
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
    window->commands().addWindowCommands(window->tabs(), std::move(commands));
    window->commands().buildMenuBar(*window->menuBar());
    connect(window, &BrowserWindow::firstShown, this, [this, shown = QPointer<QWidget>(window)] {
        StartUp::run(
            m_arguments,
            [self = QPointer(this)] {
                if (self)
                    self->showPermissions();
            },
            [shown] { return offerMoveToApplicationsIfNeeded(shown, [] { QApplication::closeAllWindows(); }); });
    });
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

void ApplicationShell::showSingle(
    QPointer<QWidget> &window, const QString &title, const QString &heading, const QString &description)
{
    if (!window) {
        window = new PlaceholderPage(heading, description);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(title);
        window->resize(540, 460);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void ApplicationShell::showPermissions()
{
    showSingle(m_permissions, Quillbrook::tr("Permissões do Quillbrook"), Quillbrook::tr("Permissões do Quillbrook"),
        Quillbrook::tr("Aqui ficará o que o Quillbrook pode acessar, como a Lixeira, e como liberar o acesso."));
}

void ApplicationShell::showAbout()
{
    showSingle(m_about, Quillbrook::tr("Sobre o Quillbrook"), QStringLiteral("Quillbrook"),
        Quillbrook::tr("Aqui ficarão a versão do Quillbrook, seus créditos e o idioma da interface."));
}

void ApplicationShell::showSettings()
{
    showSingle(m_settings, Quillbrook::tr("Configurações"), Quillbrook::tr("Configurações"),
        Quillbrook::tr("Aqui ficarão a página inicial, os arquivos ocultos, o modo de exibição e os recentes."));
}

} // namespace qb
