/*
 * Photographs a tab and its bars in three situations: files selected, a finished or timed-out
 * search with its option menus open, and the Trash. Each scene opens a fresh model and window on a
 * folder, lets the window settle, runs its setup and then saves the picture. Setups return
 * nothing, so only the saving step decides the overall result, and a wait that times out still
 * leads to a picture.
 */
#include "scene_groups.h"
#include "scene_support.h"

#include "model/explorer_model.h"
#include "platform/texts/texts.h"
#include "views/window/command_bar.h"
#include "views/widgets/tool_button.h"
#include "views/window/explorer_view.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

namespace qb::scenes {

// A tab's view with its bars: in a folder with two files selected, during a search
// with the search options and their kind filters open, and in the Trash.
bool takeBarScenes(const QString &root, const QString &output)
{
    bool ok = true;
    const QString photos = root + "/Fotos e textos";
    const auto scene = [&](const QString &folder, const QString &name,
                           const std::function<void(ExplorerModel &, ExplorerView &)> &setUp) {
        ExplorerModel model(pathOf(folder));
        QMainWindow window;
        ExplorerView *view = showTabView(window, model, QSize(1100, 640));
        window.activateWindow();
        settle(300);
        if (setUp)
            setUp(model, *view);
        // Saving comes before the earlier result in the expression, so the picture is attempted
        // even after another scene failed.
        ok = saveScreenArea(window, output, name) && ok;
    };
    scene(photos, "bars-folder", [&](ExplorerModel &model, ExplorerView &) {
        model.setSelection({pathOf(photos + "/Montanhas.png"), pathOf(photos + "/Floresta.jpg")});
    });
    scene(photos, "bars-search-filter-menu", [&](ExplorerModel &model, ExplorerView &view) {
        model.setSearchText(QStringLiteral("a"));
        model.runSearch();
        QDeadlineTimer limit(15000);
        // Events must be processed here for the search to make progress while this function waits,
        // for 15 seconds at most.
        while (!limit.hasExpired() && model.isSearching())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QToolButton *button = view.commandBar()->searchOptionsButton();
        QMenu *menu = button->menu();
        // popup returns at once, unlike exec, which would block here and keep the submenu from
        // being opened and the picture from being taken.
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        settle(200);
        for (QAction *action : menu->actions()) {
            // Compared with the translated label, so the match follows the interface language.
            if (action->menu() && action->text() == Quillbrook::tr("Tipo")) {
                menu->setActiveAction(action);
                // Opening the submenu at the entry's top right corner places it beside the parent
                // menu, leaving both visible.
                action->menu()->popup(menu->mapToGlobal(menu->actionGeometry(action).topRight()));
            }
        }
    });
    const QString old = root + "/Rascunho antigo.txt";
    // The file is created just before its scene because the setup moves it away, which gives the
    // Trash at least one item to show.
    writeFile(QFile::encodeName(old), "x");
    scene(root, "bars-trash", [&](ExplorerModel &model, ExplorerView &) {
        model.moveToTrash({pathOf(old)}, true);
        model.navigate(ExplorerModel::trashURL());
        QDeadlineTimer limit(5000);
        while (!limit.hasExpired() && model.items().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    });
    return ok;
}

} // namespace qb::scenes
