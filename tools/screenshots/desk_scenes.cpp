#include "scene_groups.h"
#include "scene_support.h"

#include "desk/place.h"
#include "desk/quick_access_store.h"
#include "desk/recent_files.h"
#include "model/explorer_model.h"
#include "platform/desktop/user_folders.h"
#include "platform/settings/user_defaults.h"
#include "views/files/rename_field.h"
#include "views/pages/desk/desk_drop_target.h"
#include "views/pages/desk/desk_page_header.h"
#include "views/pages/desk/desk_tab_chip.h"
#include "views/pages/desk/home_view.h"
#include "views/pages/desk/section_title_edit.h"
#include "views/widgets/tool_button.h"
#include "views/window/explorer_view.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QMainWindow>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

namespace qb::scenes {

// The desk, the first page a new user meets: both layouts with every section filled,
// pinned folders as rows beside an empty section of the user's, the drop overlay and a
// section tab being renamed.
bool takeDeskScenes(const QString &root, const QString &output)
{
    bool ok = true;
    QuickAccessStore &store = QuickAccessStore::shared();
    // The light and the dark run share a home: each starts from an empty desk.
    QList<FilePath> pinned{homeFolder()};
    for (const Place &place : Place::standardPlaces())
        pinned.append(place.url.standardized());
    store.setPinned(pinned);
    store.setFavorites({});
    store.setApps({});
    store.setCustomSections({});
    store.setSectionTitles({});
    store.setStoredOrder({});
    const QString photos = root + "/Fotos e textos";
    store.add(pathOf(photos));
    store.add(pathOf(root));
    for (const QString &name : QDir(photos).entryList(QDir::Files).mid(0, 4))
        store.add(pathOf(photos + "/" + name));
    const QString trip = store.addSection(QStringLiteral("favorites"));
    store.setRenamingKey(std::nullopt);
    store.renameSection(trip, QStringLiteral("Viagem"));
    store.addToSection(pathOf(photos), trip);
    store.addToSection(pathOf(photos + "/Documentos"), trip);
    // Two applications of the desk, as launchers in the user's application folder (not
    // in the fixture folder, which other scenes list).
    const QString applications =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications";
    QDir().mkpath(applications);
    const struct {
        const char *file, *name, *icon;
    } launchers[] = {
        {"calculadora.desktop", "Calculadora", "accessories-calculator"},
        {"editor.desktop", "Editor de texto", "accessories-text-editor"},
    };
    for (const auto &launcher : launchers) {
        const QString path = applications + "/" + QLatin1String(launcher.file);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray("[Desktop Entry]\nType=Application\nName=") + launcher.name
                + "\nIcon=" + launcher.icon + "\nExec=true\n");
        file.close();
        store.add(pathOf(path));
        store.addToSection(pathOf(path), trip);
    }
    UserDefaults::shared().setBool(QStringLiteral("permissionsOnboardingDone"), true);
    for (const QString &name : QDir(photos).entryList(QDir::Files).mid(0, 3))
        RecentFiles::shared().record(pathOf(photos + "/" + name));

    UserDefaults &defaults = UserDefaults::shared();
    defaults.setBool(QStringLiteral("deskLayoutTabs"), false);
    ExplorerModel model(pathOf(root));
    model.showHomePage();
    QMainWindow window;
    ExplorerView *view = showTabView(window, model, QSize(1180, 820));
    window.activateWindow();
    view->focusPage();
    settle(400);
    ok = save(window, output, "desk-scrolling") && ok;

    auto *desk = qobject_cast<HomeView *>(view->page());
    if (!desk)
        return false;

    // Files dragged over the page's background.
    {
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(photos)});
        QDragEnterEvent enter(QPoint(600, 30), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(desk->widget(), &enter);
        settle(300);
        ok = save(window, output, "desk-drop-overlay") && ok;
        QEvent leave(QEvent::DragLeave);
        QApplication::sendEvent(desk->viewport(), &leave);
        settle(300);
    }

    // Pinned folders as rows, and a section of the user's still empty.
    defaults.setBool(QStringLiteral("homeQuickAccessAsList"), true);
    const QString empty = store.addSection(QStringLiteral("quickAccess"));
    store.setRenamingKey(std::nullopt);
    settle(400);
    ok = save(window, output, "desk-rows-empty-section") && ok;
    store.removeSection(empty);
    defaults.setBool(QStringLiteral("homeQuickAccessAsList"), false);

    defaults.setBool(QStringLiteral("deskLayoutTabs"), true);
    defaults.setString(QStringLiteral("deskSelectedTab"), QStringLiteral("all"));
    settle(300);
    ok = save(window, output, "desk-tabs") && ok;
    defaults.setString(QStringLiteral("deskSelectedTab"), QStringLiteral("quickAccess"));
    settle(300);
    ok = save(window, output, "desk-tabs-section") && ok;

    // The keyboard on the layout that is not chosen: its ring must not read as the choice.
    desk->header().scrollButton().setFocus(Qt::TabFocusReason);
    settle(200);
    ok = save(window, output, "desk-layout-switch-focus") && ok;

    if (DeskTabChip *chip = desk->chip(trip)) {
        chip->beginRename();
        settle(300);
        ok = save(window, output, "desk-tab-rename") && ok;
        if (RenameField *field = chip->titleEdit().field())
            field->clearFocus();
    }
    defaults.setBool(QStringLiteral("deskLayoutTabs"), false);
    defaults.setString(QStringLiteral("deskSelectedTab"), QStringLiteral("all"));
    settle(100);
    return ok;
}

} // namespace qb::scenes
