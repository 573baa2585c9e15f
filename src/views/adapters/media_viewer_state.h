#pragma once

#include "platform/fs/file_path.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>

namespace qb {

class ExplorerModel;
class ReturnPath;

// What the media viewer knows besides the tab's model: its zoom, whether the filmstrip
// is wanted, and the paging and deleting rules. Headless; the widgets only draw it.
//
// The file shown is the model's viewerURL, and the media list is the model's mediaURLs,
// read afresh at every use, so paging follows the tab's listing, order, filter and
// search. A new state starts at zoom 1 with the filmstrip wanted; every time the model's
// viewerURL moves to another file the zoom goes back to 1 (urlChanged, then zoomChanged).
class MediaViewerState final : public QObject {
    Q_OBJECT
    Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)
    Q_PROPERTY(bool showFilmstrip READ showFilmstrip WRITE setShowFilmstrip NOTIFY showFilmstripChanged)

public:
    explicit MediaViewerState(ExplorerModel &model, QObject *parent = nullptr);
    ~MediaViewerState() override;

    ExplorerModel &model() const { return m_model; }
    // The file shown: the model's viewerURL.
    std::optional<FilePath> url() const;

    double zoom() const { return m_zoom; }
    // Where the current pinch started.
    double baseZoom() const { return m_baseZoom; }
    void zoomIn();
    void zoomOut();
    void resetZoom();
    // Back to fitted when above 1.01, otherwise to 2.
    void toggleZoom();
    // A pinch under way, `magnification` being its total since it began; then its end.
    void pinchChanged(double magnification);
    void pinchEnded();

    bool showFilmstrip() const { return m_showFilmstrip; }
    void setShowFilmstrip(bool show);
    // Whether the filmstrip is on screen: wanted, and at least two media files to show.
    bool filmstripPresent() const;

    // The media list now, and the index of the file shown in it (0 when absent).
    QList<FilePath> mediaList() const;
    int position() const;
    // "3 de 12".
    QString positionText() const;
    bool hasPrevious() const;
    bool hasNext() const;
    // Shows the file `delta` entries away (-1 or +1). False, and nothing changes, when
    // that goes past either end of the list: the view then sounds the alert.
    [[nodiscard]] bool step(int delta);

    // The toolbar's delete: hands the file shown to the model's moveToTrash, and moves
    // on only once the file has really left its place (trashDone, or at once when the
    // model moved it there and then). When the model first asks for confirmation the
    // viewer stays until the answer: a refusal or a failure leaves the file shown.
    // Moving on shows the file that followed the deleted one in the list as it was at
    // the press, or the new last one, and closes the viewer when none is left.
    // Whether the file has left is asked on a worker (its mount may not answer), at the
    // press and at every files-changed notice: the viewer moves on when a worker
    // reports it gone, and an answer for a file the viewer has left is dropped.
    void trashShown();
    // Whether a delete waits for its answer.
    bool isTrashPending() const { return m_pendingTrash.has_value(); }

    // Which file to show after `deleted` is gone from `list`: the one that followed it,
    // or the new last one; nothing when no other file is left. A file not in the list
    // counts as the first.
    static std::optional<FilePath> neighbourAfterDelete(const QList<FilePath> &list, const FilePath &deleted);

Q_SIGNALS:
    void urlChanged();
    void zoomChanged();
    void showFilmstripChanged();

private:
    struct PendingTrash {
        FilePath path;
        QList<FilePath> list;
        quint64 number = 0; // tells a later delete of the same file from this one
    };

    void setZoom(double zoom, bool alsoBase);
    void followModel();
    void checkPendingTrash();
    void takeTrashAnswer(quint64 number, bool stillThere);

    ExplorerModel &m_model;
    std::optional<FilePath> m_shown;
    double m_zoom = 1;
    double m_baseZoom = 1;
    bool m_showFilmstrip = true;
    std::optional<PendingTrash> m_pendingTrash;
    quint64 m_trashNumber = 0;
    std::shared_ptr<ReturnPath> m_returnPath;
};

} // namespace qb
