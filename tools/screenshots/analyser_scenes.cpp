/*
 * Builds a sample home folder, drives the disk-usage page into several states and saves a picture
 * of each. A scene gets its own explorer model and window, while the disk usage model is created
 * by the caller and attached only for the length of the scene, so one finished analysis can serve
 * two scenes. A failing scene does not stop the later ones; it only turns the shared result false.
 * The sample folder stays unreadable until background work has ended.
 */
#include "scene_groups.h"
#include "scene_support.h"

#include "disk/disk_usage_model.h"
#include "model/explorer_model.h"
#include "views/pages/analyser/disk_usage_view.h"
#include "views/window/explorer_view.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMainWindow>

#include <sys/stat.h>

namespace qb::scenes {

namespace {

// A home worth analysing: videos, pictures, music, documents, an archive, a project
// with its dependencies, a cache, and a folder the scan may not read.
QString makeAnalysedHome(const QString &root)
{
    const QString home = root + "/Casa analisada";
    // Sizes are in units of 1 << 20 bytes, so 24 writes 25165824 bytes; 0 gives an empty file.
    const auto file = [&](const QString &relative, int megabytes) {
        const QString path = home + u'/' + relative;
        // Drops the last path section to get the parent folder, which has to exist before the file
        // is written: ".../Vídeos/Férias na praia.mkv" gives ".../Vídeos".
        QDir().mkpath(path.section(u'/', 0, -2));
        writeFile(QFile::encodeName(path), QByteArray(megabytes << 20, 'd'));
    };
    file("Vídeos/Férias na praia.mkv", 24);
    file("Vídeos/Aniversário da Ana.mp4", 14);
    file("Imagens/Viagem 2024/Montanhas.jpg", 4);
    file("Imagens/Viagem 2024/Lago ao amanhecer.jpg", 3);
    file("Imagens/Retrato.png", 2);
    file("Música/Álbum favorito/Faixa 1.flac", 6);
    file("Música/Álbum favorito/Faixa 2.flac", 5);
    file("Documentos/Relatório anual com um nome bem comprido para ver o corte no meio.pdf", 3);
    file("Documentos/Planilha de gastos.ods", 1);
    file("Downloads/instalador.tar.gz", 9);
    file("Projetos/site/node_modules/pacote/index.js", 2);
    file("Projetos/site/src/main.ts", 1);
    file(".cache/miniaturas/cache.bin", 2);
    for (int i = 0; i < 8; ++i)
        file(QStringLiteral("Documentos/nota %1.txt").arg(i + 1), 0);
    QDir().mkpath(home + "/Pasta de outro usuário");
    ::chmod(QFile::encodeName(home + "/Pasta de outro usuário").constData(), 0);
    return home;
}

// Keeps the event loop turning until the condition holds or the time runs out. The condition is
// tested once more at the end, so a change made by the last round of events still counts; it may
// therefore be called again after returning true and should have no side effects.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer limit(ms);
    while (!limit.hasExpired() && !done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

// The disk-usage analyser page: a finished analysis with a selection, a first scan
// under way, and the empty state.
bool takeAnalyserScenes(const QString &root, const QString &output)
{
    bool ok = true;
    const QString home = makeAnalysedHome(root);
    const auto scene = [&](DiskUsageModel &usage, const char *name, const std::function<bool(DiskUsageView &)> &setUp) {
        ExplorerModel model(pathOf(home));
        model.setDiskUsage(&usage);
        QMainWindow window;
        ExplorerView *view = showTabView(window, model, QSize(1280, 820));
        window.activateWindow();
        settle(300);
        auto *page = qobject_cast<DiskUsageView *>(view->page());
        // The earlier result comes last so that a previous failure cannot short-circuit this
        // scene. A wrong page type or a false setup skips the picture.
        ok = page && setUp(*page) && saveScreenArea(window, output, name) && ok;
        // Detached while the model and window still exist, because the usage model belongs to the
        // caller and outlives both.
        model.setDiskUsage(nullptr);
    };

    DiskUsageModel analysed(pathOf(home));
    analysed.open(pathOf(home), true);
    // The wait comes first in the expression, so it runs whatever the earlier result was.
    ok = waitFor([&] { return analysed.state() != DiskUsageModel::State::scanning; }, 30000) && ok;
    scene(analysed, "analyser-result", [&](DiskUsageView &page) {
        page.select(pathOf(home + "/Vídeos/Férias na praia.mkv"), 24 << 20, Qt::NoModifier);
        page.select(pathOf(home + "/Downloads/instalador.tar.gz"), 9 << 20, Qt::ControlModifier);
        settle(200);
        return page.body() == DiskUsageView::Body::result;
    });
    scene(analysed, "analyser-trash-question", [&](DiskUsageView &page) {
        // The folder's size is the sum of its two videos, 24 + 14 = 38.
        page.select(pathOf(home + "/Vídeos"), 38 << 20, Qt::NoModifier);
        page.requestTrash();
        settle(300);
        return page.confirmation() != nullptr;
    });

    // The whole disk keeps a scan busy long enough to be seen; it is stopped after.
    DiskUsageModel disk(FilePath("/"));
    disk.open(FilePath("/"), true);
    scene(disk, "analyser-scanning", [&](DiskUsageView &page) {
        // The outcome of the wait is not checked; the page body decides whether the scene counts.
        // A scan that ends before the picture is accepted too.
        waitFor([&] { return disk.progress().files > 0; }, 10000);
        settle(200);
        return page.body() == DiskUsageView::Body::scanning || page.body() == DiskUsageView::Body::result;
    });
    disk.cancelScan();

    // No scan is opened on this model, which leaves the page in its empty state.
    DiskUsageModel nothing(pathOf(root + "/Pasta vazia"));
    scene(nothing, "analyser-empty", [&](DiskUsageView &page) { return page.body() == DiskUsageView::Body::empty; });
    DiskUsageModel::waitForBackgroundWork();
    ::chmod(QFile::encodeName(home + "/Pasta de outro usuário").constData(), 0755);
    return ok;
}

} // namespace qb::scenes
