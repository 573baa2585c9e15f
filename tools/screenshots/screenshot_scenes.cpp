// Shows Quillbrook's file views on the fixture folders of scripts/screenshots.sh and
// saves one PNG per named scene. Run on a real X server (Xvfb): the pictures are what
// the screen shows.
//   quillbrook_scenes fixtures <folder>        makes the fixture folders
//   quillbrook_scenes scenes <folder> <output> saves the scenes
#include "items/theme_icons.h"
#include "model/explorer_model.h"
#include "platform/texts/translations.h"
#include "views/files/file_browser_view.h"
#include "views/files/thumbnail_loader.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QThread>

#include <sys/stat.h>

#include <cstdio>

using namespace qb;

namespace {

void writeFile(const QByteArray &path, const QByteArray &content)
{
    QFile file(QFile::decodeName(path));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// A picture worth a thumbnail: a gradient with a few shapes.
void writePicture(const QString &path, QSize size, QColor from, QColor to)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(size.width() * 0.7, size.height() * 0.35), size.height() * 0.18, size.height() * 0.18);
    painter.setBrush(QColor(20, 60, 30, 170));
    QPolygonF hills;
    hills << QPointF(0, size.height()) << QPointF(size.width() * 0.35, size.height() * 0.55)
          << QPointF(size.width() * 0.6, size.height() * 0.8) << QPointF(size.width() * 0.85, size.height() * 0.5)
          << QPointF(size.width(), size.height() * 0.7) << QPointF(size.width(), size.height());
    painter.drawPolygon(hills);
    painter.end();
    image.save(path);
}

int makeFixtures(const QString &root)
{
    QDir().mkpath(root + "/Fotos e textos");
    QDir().mkpath(root + "/Pasta vazia");
    QDir().mkpath(root + "/Pasta protegida");
    const QString photos = root + "/Fotos e textos";
    writePicture(photos + "/Praia ao entardecer.jpg", {1600, 1000}, QColor(255, 140, 60), QColor(90, 40, 140));
    writePicture(photos + "/Montanhas.png", {1200, 800}, QColor(120, 180, 255), QColor(240, 250, 255));
    writePicture(photos + "/Retrato vertical.jpg", {600, 900}, QColor(40, 120, 90), QColor(230, 220, 120));
    writePicture(photos + "/Floresta.jpg", {1024, 768}, QColor(20, 90, 40), QColor(150, 210, 120));
    QDir().mkpath(photos + "/Viagem 2024");
    QDir().mkpath(photos + "/Documentos");
    writeFile(QFile::encodeName(photos + "/Notas da reunião.txt"), "Pauta:\n- orçamento\n- cronograma\n");
    writeFile(QFile::encodeName(photos + "/Relatório anual com um nome bem comprido para ver o corte no meio.pdf"), "%PDF-1.4\n");
    writeFile(QFile::encodeName(photos + "/planilha.csv"), "a;b\n1;2\n");
    writeFile(QFile::encodeName(photos + "/script.sh"), "#!/bin/sh\necho oi\n");
    writeFile(QFile::encodeName(photos + "/arquivo.zip"), "PK");
    writeFile(QFile::encodeName(photos + "/música.mp3"), "ID3");
    // A name that is not valid UTF-8 (Latin-1 bytes), as old archives leave them.
    writeFile(QFile::encodeName(photos) + "/Curr\xed" "culo antigo.txt", "x");
    writeFile(QFile::encodeName(root + "/Pasta protegida/segredo.txt"), "x");
    ::chmod(QFile::encodeName(root + "/Pasta protegida").constData(), 0);
    return 0;
}

void settle(int minimumMs)
{
    QDeadlineTimer minimum(minimumMs);
    QDeadlineTimer limit(15000);
    while (!limit.hasExpired() && (!minimum.hasExpired() || ThumbnailLoader::shared().pendingCount() > 0)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    QCoreApplication::processEvents();
}

bool save(QMainWindow &window, const QString &output, const QString &name)
{
    settle(600);
    const QPixmap shot = window.screen()->grabWindow(window.winId());
    const QString path = output + "/" + name + ".png";
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

int takeScenes(const QString &root, const QString &output)
{
    QDir().mkpath(output);
    bool ok = true;
    const auto scene = [&](const QString &folder, const QString &name, const std::function<void(ExplorerModel &)> &setUp) {
        ExplorerModel model(FilePath(QFile::encodeName(folder)));
        QMainWindow window;
        auto *browser = new FileBrowserView(model, &window);
        window.setCentralWidget(browser);
        window.setWindowTitle(model.tabTitle());
        window.resize(1000, 620);
        window.move(0, 0);
        if (setUp)
            setUp(model);
        window.show();
        browser->setFocus();
        ok = save(window, output, name) && ok;
    };
    const QString photos = root + "/Fotos e textos";
    scene(photos, "details-table", [&](ExplorerModel &model) {
        model.setSelection({FilePath(QFile::encodeName(photos + "/Montanhas.png"))});
    });
    scene(photos, "icons-medium", [](ExplorerModel &model) { model.setViewMode(ViewMode::mediumIcons); });
    scene(photos, "icons-large", [&](ExplorerModel &model) {
        model.setViewMode(ViewMode::largeIcons);
        model.setSelection({FilePath(QFile::encodeName(photos + "/Floresta.jpg"))});
    });
    scene(photos, "icons-extra-large", [](ExplorerModel &model) { model.setViewMode(ViewMode::extraLargeIcons); });
    scene(photos, "details-rename", [&](ExplorerModel &model) {
        model.beginRename(FilePath(QFile::encodeName(photos + "/Notas da reunião.txt")));
    });
    scene(photos, "filter-no-match", [](ExplorerModel &model) { model.setSearchText(QStringLiteral("xyzzy")); });
    scene(root + "/Pasta vazia", "empty-folder", {});
    scene(root + "/Pasta protegida", "unreadable-folder", {});
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbrook"));
    installTranslations();
    installIconThemes();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 3 && arguments.at(1) == "fixtures")
        return makeFixtures(arguments.at(2));
    if (arguments.size() >= 4 && arguments.at(1) == "scenes")
        return takeScenes(arguments.at(2), arguments.at(3));
    std::fputs("usage: quillbrook_scenes fixtures <folder> | scenes <folder> <output>\n", stderr);
    return 2;
}
