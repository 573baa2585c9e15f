#pragma once

// What every scene of scripts/screenshots.sh needs: fixture files, waiting for the
// window to settle, saving a picture, the dark palette and a tab's view in a window.
#include "platform/fs/file_path.h"

#include <QByteArray>
#include <QColor>
#include <QPalette>
#include <QSize>
#include <QString>

class QMainWindow;
class QWidget;

namespace qb {
class BrowserWindow;
class ExplorerModel;
class ExplorerView;
} // namespace qb

namespace qb::scenes {

void writeFile(const QByteArray &path, const QByteArray &content = {});

// Holds every other opening of a file while it lives: with a write lease on it, the
// kernel makes any open by anyone else (this process's workers included) wait until
// the lease goes. SIGIO, which tells the holder of a lease that someone waits, is
// ignored.
class HeldOpen final {
public:
    explicit HeldOpen(const QByteArray &path);
    ~HeldOpen();
    HeldOpen(const HeldOpen &) = delete;
    HeldOpen &operator=(const HeldOpen &) = delete;
    bool isHeld() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

// A picture worth a thumbnail: a gradient with a few shapes.
void writePicture(const QString &path, QSize size, QColor from, QColor to);

// Lets the event loop run for at least `minimumMs`, and on until no thumbnail is
// pending (at most 15 s).
void settle(int minimumMs);

// Saves the window alone, or the area of the screen it covers with its dialogs (they
// are windows of their own, so a grab of the window alone would leave them out), as
// <output>/<name>.png, and prints whether it was saved.
bool save(QMainWindow &window, const QString &output, const QString &name);
bool saveScreenArea(QWidget &window, const QString &output, const QString &name);
// Shows a window of its own near the top left of the screen, in front, and saves it.
bool showAndSave(QWidget &window, const QString &output, const QString &name);

// The main window as people first see it: two tabs, the photo fixture in large icons in
// front and the fixtures' folder `root` behind it, at the top left of the screen.
void showTwoTabs(BrowserWindow &window, const QString &root);

// A palette of light text on dark surfaces, as dark desktop themes give.
QPalette darkPalette();

// A tab's whole view over `model` in `window`, shown at the top left of the screen.
ExplorerView *showTabView(QMainWindow &window, ExplorerModel &model, QSize size);

FilePath pathOf(const QString &path);

} // namespace qb::scenes
