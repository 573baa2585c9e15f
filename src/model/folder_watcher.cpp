/*
 * Each directory event restarts one single-shot timer, and the stored callback runs when the timer
 * at last runs out.
 */
#include "model/folder_watcher.h"

#include "model/model_logging.h"

namespace qb {

FolderWatcher::FolderWatcher(QObject *parent) : QObject(parent)
{
    m_pending.setSingleShot(true);
    m_pending.setInterval(defaultQuietInterval);
    // Starting a running timer begins it anew: with 250 ms, changes at 0, 100 and 200 ms give one
    // call at about 450 ms.
    connect(&m_events, &DirectoryEvents::changed, &m_pending, qOverload<>(&QTimer::start));
    connect(&m_events, &DirectoryEvents::started, this, [this](bool watching) {
        if (!watching)
            qCWarning(modelLog, "changes to %s show only when it is listed again", m_folder.c_str());
        Q_EMIT started(watching);
    });
    connect(&m_pending, &QTimer::timeout, this, [this] {
        if (m_onChange)
            m_onChange();
    });
}

FolderWatcher::~FolderWatcher()
{
    stop();
}

void FolderWatcher::watch(const FilePath &folder, std::function<void()> onChange)
{
    // Comes first so that a call pending for the old folder cannot reach the new callback.
    stop();
    m_onChange = std::move(onChange);
    m_folder = folder;
    m_events.watch(folder);
}

void FolderWatcher::stop()
{
    m_pending.stop();
    m_events.stop();
}

} // namespace qb
