#include "scene_groups.h"
#include "scene_support.h"

#include "model/explorer_model.h"
#include "platform/settings/user_defaults.h"
#include "views/files/details_view.h"
#include "views/files/file_browser_view.h"
#include "views/window/explorer_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QScrollBar>

#include <sys/stat.h>
#include <utime.h>

namespace qb::scenes {

namespace {

constexpr int selectedPhoto = 42;

// A folder longer than the window, with names, kinds, sizes and dates of every width.
QString longFolder(const QString &root)
{
    const QString folder = root + "/Muitos arquivos";
    if (QDir(folder).exists())
        return folder;
    QDir().mkpath(folder);
    const char *kinds[] = {"pdf", "txt", "jpg", "mp3", "zip", "csv", "odt", "png"};
    for (int i = 0; i < 60; ++i) {
        const QString name = i % 7 == 0
            ? QStringLiteral("Relatório trimestral de vendas da filial %1, versão final revisada").arg(i)
            : QStringLiteral("arquivo %1").arg(i);
        const QString file = folder + "/" + name + "." + kinds[i % 8];
        const QByteArray path = QFile::encodeName(file);
        // The long-named photo is the one selected: the preview pane shows its picture.
        if (i == selectedPhoto)
            writePicture(file, {1200, 800}, QColor(70, 150, 220), QColor(240, 200, 120));
        else
            writeFile(path, QByteArray(qsizetype(1) << (i % 24), 'q'));
        // Two-digit days and months and late hours: the widest dates. (The scenes run
        // without a time zone: a day starts at a multiple of 86,400 s.)
        struct utimbuf times { };
        times.actime = times.modtime = 1'797'984'000 + i * 86'400 * 9 + 23 * 3600 + 58 * 60;
        ::utime(path.constData(), &times);
    }
    for (int i = 0; i < 5; ++i)
        QDir().mkpath(folder + QStringLiteral("/Pasta %1").arg(i));
    return folder;
}

} // namespace

// A tab at the window's first size on a folder that scrolls, with and without the
// preview pane and at a larger font: the columns fit the list without a sideways
// scroll. scripts/screenshots.sh takes them again at QT_SCALE_FACTOR=2.
bool takeLayoutScenes(const QString &root, const QString &output)
{
    bool ok = true;
    const QString folder = longFolder(root);
    const auto scene = [&](const QString &name, bool previewPane, qreal pointSize) {
        const QFont font = QApplication::font();
        if (pointSize > 0) {
            QFont larger = font;
            larger.setPointSizeF(pointSize);
            QApplication::setFont(larger);
        }
        UserDefaults::shared().setBool(QStringLiteral("showPreviewPane"), previewPane);
        {
            ExplorerModel model(pathOf(folder));
            model.setViewMode(ViewMode::details);
            QMainWindow window;
            ExplorerView *view = showTabView(window, model, QSize(1180, 720));
            settle(300);
            // A long name, to show the pane's rows wrapping.
            model.setSelection({pathOf(folder
                + QStringLiteral("/Relatório trimestral de vendas da filial %1, versão final revisada.jpg")
                      .arg(selectedPhoto))});
            if (DetailsView *table = view->browser() ? view->browser()->detailsView() : nullptr)
                table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum() / 2);
            ok = save(window, output, name) && ok;
        }
        UserDefaults::shared().setBool(QStringLiteral("showPreviewPane"), false);
        QApplication::setFont(font);
    };
    scene(QStringLiteral("layout-scrolled-list"), false, 0);
    scene(QStringLiteral("layout-preview-pane"), true, 0);
    scene(QStringLiteral("layout-11pt"), false, 11);
    scene(QStringLiteral("layout-11pt-preview-pane"), true, 11);
    return ok;
}

} // namespace qb::scenes
