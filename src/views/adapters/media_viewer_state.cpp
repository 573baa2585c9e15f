#include "views/adapters/media_viewer_state.h"

#include "model/explorer_model.h"
#include "platform/fs/detached_work.h"
#include "platform/fs/file_status.h"
#include "platform/fs/files_changed.h"
#include "platform/texts/texts.h"
#include "views/adapters/viewer_zoom.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace qb {

MediaViewerState::MediaViewerState(ExplorerModel &model, QObject *parent)
    : QObject(parent), m_model(model), m_shown(model.viewerURL()), m_returnPath(std::make_shared<ReturnPath>(this))
{
    connect(&m_model, &ExplorerModel::viewerURLChanged, this, &MediaViewerState::followModel);
    // A delete that waited for its confirmation, or ran in the background, ends with
    // the files-changed notice.
    connect(&FilesChanged::instance(), &FilesChanged::filesChanged, this, &MediaViewerState::checkPendingTrash);
}

MediaViewerState::~MediaViewerState()
{
    m_returnPath->close();
}

std::optional<FilePath> MediaViewerState::url() const
{
    return m_model.viewerURL();
}

void MediaViewerState::setZoom(double zoom, bool alsoBase)
{
    m_zoom = viewer_zoom::clamped(zoom);
    if (alsoBase)
        m_baseZoom = m_zoom;
    Q_EMIT zoomChanged();
}

void MediaViewerState::zoomIn()
{
    setZoom(m_zoom * viewer_zoom::step, true);
}

void MediaViewerState::zoomOut()
{
    setZoom(m_zoom / viewer_zoom::step, true);
}

void MediaViewerState::resetZoom()
{
    setZoom(1, true);
}

void MediaViewerState::toggleZoom()
{
    setZoom(m_zoom > viewer_zoom::fittedThreshold ? 1 : viewer_zoom::toggledZoom, true);
}

void MediaViewerState::pinchChanged(double magnification)
{
    setZoom(m_baseZoom * magnification, false);
}

void MediaViewerState::pinchEnded()
{
    m_baseZoom = m_zoom;
}

void MediaViewerState::setShowFilmstrip(bool show)
{
    m_showFilmstrip = show;
    Q_EMIT showFilmstripChanged();
}

bool MediaViewerState::filmstripPresent() const
{
    return m_showFilmstrip && mediaList().size() >= 2;
}

QList<FilePath> MediaViewerState::mediaList() const
{
    return m_model.mediaURLs();
}

int MediaViewerState::position() const
{
    const std::optional<FilePath> shown = url();
    return shown ? int(std::max<qsizetype>(mediaList().indexOf(*shown), 0)) : 0;
}

QString MediaViewerState::positionText() const
{
    return Quillbrook::tr("%1 de %2").arg(position() + 1).arg(mediaList().size());
}

bool MediaViewerState::hasPrevious() const
{
    return position() > 0;
}

bool MediaViewerState::hasNext() const
{
    return position() < mediaList().size() - 1;
}

bool MediaViewerState::step(int delta)
{
    const int target = position() + delta;
    const QList<FilePath> list = mediaList();
    if (target < 0 || target >= list.size())
        return false;
    m_model.setViewerURL(list.at(target));
    return true;
}

std::optional<FilePath> MediaViewerState::neighbourAfterDelete(const QList<FilePath> &list, const FilePath &deleted)
{
    QList<FilePath> remaining = list;
    remaining.removeAll(deleted);
    if (remaining.isEmpty())
        return std::nullopt;
    const qsizetype position = std::max<qsizetype>(list.indexOf(deleted), 0);
    return remaining.at(std::min(position, remaining.size() - 1));
}

void MediaViewerState::trashShown()
{
    const std::optional<FilePath> shown = url();
    if (!shown)
        return;
    // The list as it is now: by the time a confirmed delete ends, the tab may have
    // listed its folder again without the file.
    m_pendingTrash = PendingTrash{*shown, mediaList(), ++m_trashNumber};
    m_model.moveToTrash({*shown}, false);
    checkPendingTrash();
}

void MediaViewerState::checkPendingTrash()
{
    if (!m_pendingTrash)
        return;
    runDetached(
        m_returnPath, [path = m_pendingTrash->path] { return pathExists(path); },
        [state = QPointer(this), number = m_pendingTrash->number](bool stillThere) {
            if (state)
                state->takeTrashAnswer(number, stillThere);
        });
}

void MediaViewerState::takeTrashAnswer(quint64 number, bool stillThere)
{
    // Answered for a delete the viewer has given up (it moved on or another began).
    if (!m_pendingTrash || m_pendingTrash->number != number || stillThere)
        return;
    const PendingTrash done = *std::exchange(m_pendingTrash, std::nullopt);
    if (url() != done.path)
        return;
    // With nothing left to show the viewer closes, without selecting the file it
    // showed as closing it otherwise does: that file is in the trash, and a second
    // delete would act on it again.
    m_model.setViewerURL(neighbourAfterDelete(done.list, done.path));
}

void MediaViewerState::followModel()
{
    const std::optional<FilePath> shown = url();
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (m_pendingTrash && m_pendingTrash->path != shown)
        m_pendingTrash.reset();
    Q_EMIT urlChanged();
    setZoom(1, true);
}

} // namespace qb
