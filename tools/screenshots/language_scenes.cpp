#include "scene_groups.h"
#include "scene_support.h"

#include "platform/texts/interface_language.h"
#include "platform/texts/translations.h"
#include "views/pages/setup/settings_dialog.h"
#include "views/pages/setup/update_controls.h"
#include "views/window/application_shell.h"
#include "views/window/browser_window.h"

#include <QCoreApplication>

namespace qb::scenes {

// Every language this build offers, chosen and installed as at the start after a
// relaunch: the main window with two tabs and the settings window's first tab, named
// with the language's code. The walk follows the build, so a language whose
// translation ships is pictured without a change here.
bool takeLanguageScenes(const QString &root, const QString &output)
{
    bool ok = true;
    ApplicationShell shell({});
    NoUpdateFeed noFeed;
    for (const QString &code : offeredLanguages()) {
        setLanguage(code);
        installTranslations();
        const QString suffix = QLatin1Char('-') + code;
        {
            BrowserWindow *window = shell.openBrowserWindow();
            showTwoTabs(*window, root);
            ok = saveScreenArea(*window, output, QStringLiteral("language-window") + suffix) && ok;
            window->close();
            delete window;
        }
        {
            SettingsDialog settings(noFeed, {});
            ok = showAndSave(settings, output, QStringLiteral("language-settings") + suffix) && ok;
        }
        QCoreApplication::processEvents();
    }
    setLanguage(std::nullopt);
    installTranslations();
    return ok;
}

} // namespace qb::scenes
