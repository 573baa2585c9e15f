#include "scene_groups.h"
#include "scene_support.h"

#include "model/permissions_manager.h"
#include "platform/texts/interface_language.h"
#include "platform/trash/trash_location.h"
#include "platform/texts/translations.h"
#include "views/pages/setup/about_window.h"
#include "views/pages/setup/general_settings_pane.h"
#include "views/pages/setup/permissions_window.h"
#include "views/pages/setup/settings_dialog.h"
#include "views/pages/setup/update_controls.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>

namespace qb::scenes {

namespace {

// An updater with a feed that can check now: the controls as most users see them.
class ReadyUpdates final : public UpdateControls {
public:
    bool hasFeed() const override { return true; }
    bool canCheckNow() const override { return true; }
    bool automaticInstall() const override { return true; }
    void setAutomaticInstall(bool) override { }
    void checkNow() override { }
};

// The scenes of one interface language, named with its code.
bool takeLanguage(const QString &code, const QString &output)
{
    setLanguage(code);
    installTranslations();
    const QString suffix = QLatin1Char('-') + code;
    bool ok = true;

    NoUpdateFeed noFeed;
    ReadyUpdates updates;
    {
        AboutWindow about(updates);
        ok = showAndSave(about, output, QStringLiteral("setup-about") + suffix) && ok;
    }
    {
        SettingsDialog settings(updates, {});
        ok = showAndSave(settings, output, QStringLiteral("setup-settings-general") + suffix) && ok;
        // A language was just picked: the relaunch notice shows.
        settings.general()->selectLanguage(code);
        ok = showAndSave(settings, output, QStringLiteral("setup-settings-language-picked") + suffix) && ok;
        settings.tabs()->setCurrentIndex(1);
        ok = showAndSave(settings, output, QStringLiteral("setup-settings-updates") + suffix) && ok;
        settings.tabs()->setCurrentIndex(2);
        ok = showAndSave(settings, output, QStringLiteral("setup-settings-permissions") + suffix) && ok;
    }
    {
        SettingsDialog settings(noFeed, {});
        settings.tabs()->setCurrentIndex(1);
        ok = showAndSave(settings, output, QStringLiteral("setup-settings-updates-no-feed") + suffix) && ok;
    }
    {
        PermissionsManager manager;
        PermissionsWindow permissions(manager);
        ok = showAndSave(permissions, output, QStringLiteral("setup-permissions") + suffix) && ok;
        permissions.close();
    }
    return ok;
}

// The home trash made unreadable: the disk-access row denied, with its help.
bool takeDeniedPermissions(const QString &output)
{
    const QString trash = homeTrashFolder().toString();
    QDir().mkpath(homeTrashFolder().parent().toString());
    QDir(trash).removeRecursively();
    QFile blocker(trash);
    blocker.open(QIODevice::WriteOnly);
    blocker.close();
    PermissionsManager manager;
    PermissionsWindow permissions(manager);
    manager.setOpenedDiskSettings(true);
    const bool ok = showAndSave(permissions, output, QStringLiteral("setup-permissions-denied"));
    permissions.close();
    QFile::remove(trash);
    return ok;
}

} // namespace

// The settings window's three tabs, the About window and the permissions assistant, in
// Portuguese and in English.
bool takeSetupScenes(const QString &, const QString &output)
{
    bool ok = true;
    for (const char *code : {"pt-BR", "en"})
        ok = takeLanguage(QLatin1String(code), output) && ok;
    setLanguage(QStringLiteral("pt-BR"));
    installTranslations();
    ok = takeDeniedPermissions(output) && ok;
    setLanguage(std::nullopt);
    installTranslations();
    return ok;
}

} // namespace qb::scenes
