/*
 * Writes fixture files, sets up windows and turns what the screen shows into PNG files. A scene
 * puts its window together with showTwoTabs or showTabView, then calls save or saveScreenArea,
 * which both wait in settle before they grab the picture. settle reads the shared ThumbnailLoader,
 * so thumbnails asked for by another view in the process hold it up too. The window must already
 * be on screen when save or saveScreenArea runs; showAndSave does that step itself.
 */
#include "scene_support.h"

#include "thumbnails/thumbnail_loader.h"
#include "model/explorer_model.h"
#include "model/tabs_model.h"
#include "views/window/browser_window.h"
#include "views/window/explorer_view.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

namespace qb::scenes {

void writeFile(const QByteArray &path, const QByteArray &content)
{
    QFile file(QFile::decodeName(path));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

HeldOpen::HeldOpen(const QByteArray &path) : m_fd(::open(path.constData(), O_RDONLY | O_CLOEXEC))
{
    ::signal(SIGIO, SIG_IGN);
    // A write lease is granted only while nobody else has the file open, so whoever wrote the file
    // must have closed it first. When open or fcntl fails, isHeld() stays false and nothing is
    // held back.
    m_held = m_fd >= 0 && ::fcntl(m_fd, F_SETLEASE, F_WRLCK) == 0;
}

HeldOpen::~HeldOpen()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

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

void settle(int minimumMs)
{
    QDeadlineTimer minimum(minimumMs);
    QDeadlineTimer limit(15000);
    // With settle(600), thumbnails done after 900 ms end the wait at about 900 ms, and none
    // pending ends it at about 600 ms. The 15 s limit also cuts a larger `minimumMs`.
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

QPalette darkPalette()
{
    // setColor without a colour group sets active, inactive and disabled alike, so the roles below
    // look the same in all three states.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(45, 45, 48));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(30, 30, 32));
    palette.setColor(QPalette::AlternateBase, QColor(40, 40, 43));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    palette.setColor(QPalette::Button, QColor(55, 55, 58));
    palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(55, 55, 58));
    palette.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    // Hints in empty fields: the text at half strength, as dark themes give them.
    palette.setColor(QPalette::PlaceholderText, QColor(230, 230, 230, 128));
    return palette;
}

bool saveScreenArea(QWidget &window, const QString &output, const QString &name)
{
    settle(600);
    // frameGeometry counts the title bar and borders a window manager adds, which geometry() would
    // leave out.
    const QRect area = window.frameGeometry();
    const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = output + "/" + name + ".png";
    const bool saved = shot.save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

bool showAndSave(QWidget &window, const QString &output, const QString &name)
{
    window.move(40, 40);
    window.show();
    window.raise();
    return saveScreenArea(window, output, name);
}

void showTwoTabs(BrowserWindow &window, const QString &root)
{
    TabsModel &tabs = window.tabs();
    ExplorerModel *first = tabs.newTab(pathOf(root + "/Fotos e textos"));
    // Closing the others before the second newTab leaves exactly two tabs. The first is selected
    // again afterwards, so it is in front whatever newTab did to the selection.
    tabs.closeOtherTabs(first->id());
    tabs.newTab(pathOf(root));
    tabs.setSelectedID(first->id());
    first->setViewMode(ViewMode::largeIcons);
    window.move(0, 0);
    window.activateWindow();
}

ExplorerView *showTabView(QMainWindow &window, ExplorerModel &model, QSize size)
{
    auto *view = new ExplorerView(model, &window);
    // The window takes ownership of the view here. Declare the model before the window in the
    // caller, so that the view is destroyed while its model still exists.
    window.setCentralWidget(view);
    window.setWindowTitle(model.tabTitle());
    window.resize(size);
    window.move(0, 0);
    window.show();
    return view;
}

FilePath pathOf(const QString &path)
{
    return FilePath(QFile::encodeName(path));
}

} // namespace qb::scenes
