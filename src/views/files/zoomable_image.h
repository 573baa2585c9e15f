#pragma once

#include "platform/fs/file_path.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QScrollArea;
class QStackedLayout;

namespace qb {

class ImageCanvas;

// One image of the media viewer: a busy indicator while the file is decoded off the
// main thread (at its full size), then the image fitted to the space and magnified by
// the zoom, scrollable once the zoom is above 1.01; or, for a file that does not
// decode, an icon and "Não foi possível abrir esta imagem". One view shows one file.
class ZoomableImage final : public QWidget {
    Q_OBJECT

public:
    enum class State { loading, shown, failed };

    explicit ZoomableImage(const FilePath &path, double zoom = 1, QWidget *parent = nullptr);

    const FilePath &path() const { return m_path; }
    State state() const { return m_state; }
    const QImage &image() const { return m_image; }
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    // The size the image is drawn at now (empty until it is shown).
    QSize displayedSize() const;
    QScrollArea *scrollArea() const { return m_scroll; }

Q_SIGNALS:
    // The state left loading.
    void finishedLoading();
    void doubleClicked();
    // A pinch on a touchpad: its total magnification since it began, then its end.
    void pinchChanged(double magnification);
    void pinchEnded();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class ImageCanvas;
    void loaded(const QImage &image);
    void layOut();

    FilePath m_path;
    double m_zoom = 1;
    State m_state = State::loading;
    QImage m_image;
    QStackedLayout *m_stack = nullptr;
    QScrollArea *m_scroll = nullptr;
    ImageCanvas *m_canvas = nullptr;
    QLabel *m_failureIcon = nullptr;
};

} // namespace qb
