/*
 * Pictures the file browser first on its own and then inside a tab's whole view. Two local
 * functions do the work, scene for the browser and tabScene for the tab; both build a fresh model
 * and window per picture, so a selection or view mode does not leak into the next one. They share
 * the ok flag, and they count on the folders and file names that makeFixtures() creates.
 */
#include "scene_groups.h"
#include "scene_support.h"

#include "model/explorer_model.h"
#include "platform/settings/user_defaults.h"
#include "views/files/file_browser_view.h"

#include <QFile>
#include <QMainWindow>

namespace qb::scenes {

// The file views alone (table, grids, rename, notices), then a tab's whole view with
// the preview pane and the media viewer.
bool takeFileViewScenes(const QString &root, const QString &output)
{
    bool ok = true;
    const auto scene = [&](const QString &folder, const QString &name,
                           const std::function<void(ExplorerModel &)> &setUp) {
        // The model is declared before the window so that it is destroyed after it: the browser
        // inside the window refers to the model.
        ExplorerModel model(pathOf(folder));
        QMainWindow window;
        auto *browser = new FileBrowserView(model, &window);
        window.setCentralWidget(browser);
        window.setWindowTitle(model.tabTitle());
        window.resize(1000, 620);
        window.move(0, 0);
        // The model is prepared before the window is shown, so the first painting already has the
        // wanted state. An empty function, as the empty folder passes, is skipped.
        if (setUp)
            setUp(model);
        window.show();
        browser->setFocus();
        ok = save(window, output, name) && ok;
    };
    const QString photos = root + "/Fotos e textos";
    scene(photos, "details-table",
        [&](ExplorerModel &model) { model.setSelection({pathOf(photos + "/Montanhas.png")}); });
    scene(photos, "icons-medium", [](ExplorerModel &model) { model.setViewMode(ViewMode::mediumIcons); });
    scene(photos, "icons-large", [&](ExplorerModel &model) {
        model.setViewMode(ViewMode::largeIcons);
        model.setSelection({pathOf(photos + "/Floresta.jpg")});
    });
    scene(photos, "icons-extra-large", [](ExplorerModel &model) { model.setViewMode(ViewMode::extraLargeIcons); });
    scene(photos, "details-rename",
        [&](ExplorerModel &model) { model.beginRename(pathOf(photos + "/Notas da reunião.txt")); });
    // The text occurs in none of the fixture names, which leaves the list without a match.
    scene(photos, "filter-no-match", [](ExplorerModel &model) { model.setSearchText(QStringLiteral("xyzzy")); });
    scene(root + "/Pasta vazia", "empty-folder", {});

    // A whole tab's view: the preview pane beside the listing, and the media viewer.
    const auto tabScene = [&](const QString &name, const std::function<void(ExplorerModel &)> &setUp) {
        // Unlike scene, this calls setUp after the view is built and without testing it, so
        // callers must pass a real function.
        ExplorerModel model(pathOf(photos));
        model.setViewMode(ViewMode::details);
        QMainWindow window;
        showTabView(window, model, QSize(1180, 720));
        setUp(model);
        ok = save(window, output, name) && ok;
    };
    // The setting is shared by the whole process, not tied to a window: it stays on for the three
    // pane pictures and is switched off before the media viewer.
    UserDefaults::shared().setBool(QStringLiteral("showPreviewPane"), true);
    tabScene(
        "preview-pane-image", [&](ExplorerModel &model) { model.setSelection({pathOf(photos + "/Montanhas.png")}); });
    tabScene("preview-pane-text",
        [&](ExplorerModel &model) { model.setSelection({pathOf(photos + "/Notas da reunião.txt")}); });
    tabScene("preview-pane-several", [&](ExplorerModel &model) {
        model.setSelection({pathOf(photos + "/Notas da reunião.txt"), pathOf(photos + "/Documentos"),
            pathOf(photos + "/Floresta.jpg")});
    });
    UserDefaults::shared().setBool(QStringLiteral("showPreviewPane"), false);
    tabScene(
        "media-viewer", [&](ExplorerModel &model) { model.openInViewer(pathOf(photos + "/Praia ao entardecer.jpg")); });
    // The folder has mode 0, which the superuser can read all the same, so this picture needs an
    // ordinary user.
    scene(root + "/Pasta protegida", "unreadable-folder", {});
    return ok;
}

} // namespace qb::scenes
