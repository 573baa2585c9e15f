#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QFrame;
class QLabel;
class QToolButton;

namespace qb {

class ExplorerModel;
class FilmstripView;
class MediaViewerState;

// The media viewer: the tab's images and videos one at a time over the whole tab, on a
// nearly black backdrop. A toolbar (back, name, position, the zoom group for images,
// filmstrip, properties, open in the default application, move to the Trash), the
// image (ZoomableImage) or the video (MediaPlayerView) with a previous and a next
// button on its sides, and the filmstrip. Keys: Left and Right page, Escape and
// Ctrl+. close, "+" or "=", "-" and "0" zoom; each is taken here and goes no further.
// Paging past either end sounds the alert. Everything that changes the files, the
// selection or the file shown goes through the tab's model. While it is open, Tab
// walks the viewer and its toolbar's buttons only, never the tab hidden behind it.
class MediaViewer final : public QWidget {
    Q_OBJECT

public:
    explicit MediaViewer(ExplorerModel &model, QWidget *parent = nullptr);
    ~MediaViewer() override;

    MediaViewerState &state() const { return *m_state; }
    // The ZoomableImage or MediaPlayerView of the file shown.
    QWidget *mediaView() const { return m_media; }
    FilmstripView *filmstrip() const { return m_filmstrip; }
    QLabel *nameLabel() const { return m_name; }
    QLabel *positionLabel() const { return m_position; }
    QToolButton *zoomTextButton() const { return m_zoomText; }
    QAbstractButton *previousButton() const { return m_previous; }
    QAbstractButton *nextButton() const { return m_next; }
    // The toolbar's buttons, by their symbol name ("trash", "photo.stack" …).
    QToolButton *toolbarButton(const QString &symbol) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *makeToolbar();
    QToolButton *addToolbarButton(
        QWidget *toolbar, const QString &symbol, const QString &tip, const QString &title = {});
    void showFile();
    void refresh(bool animateFilmstrip);
    void showZoom();
    void step(int delta);

    ExplorerModel &m_model;
    MediaViewerState *m_state = nullptr;
    QWidget *m_mediaArea = nullptr;
    QWidget *m_media = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_position = nullptr;
    QList<QWidget *> m_zoomGroup;
    QToolButton *m_zoomText = nullptr;
    QAbstractButton *m_previous = nullptr;
    QAbstractButton *m_next = nullptr;
    FilmstripView *m_filmstrip = nullptr;
};

// Shows a MediaViewer over `host` (the tab's whole view) while the model's viewerURL is
// set, fading it in and out in 0.15 s, and keeps it covering the host. The viewer takes
// the keyboard when it opens and hands it back to where it was when it closes (the
// host's focus proxy when that is gone).
class MediaViewerOverlay final : public QObject {
    Q_OBJECT

public:
    MediaViewerOverlay(ExplorerModel &model, QWidget &host);

    // The viewer on screen; null while the viewer is closed (or fading out).
    MediaViewer *viewer() const { return m_viewer; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    ExplorerModel &m_model;
    QWidget &m_host;
    QPointer<MediaViewer> m_viewer;
    QPointer<QWidget> m_returnFocus;
};

} // namespace qb
