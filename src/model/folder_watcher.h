#pragma once

#include "platform/fs/directory_events.h"
#include "platform/fs/file_path.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace qb {

// Tells a tab that the folder it shows changed, so that it lists it again. Watches
// one folder at a time, its own entries only, and folds a burst of changes into a
// single call made `quietInterval` after the last change (0.25 s).
// Everything runs on the main thread.
class FolderWatcher final : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultQuietInterval = 250; // milliseconds

    explicit FolderWatcher(QObject *parent = nullptr);
    ~FolderWatcher() override;

    // Ends any earlier watch (and its pending call), then watches `folder`. A folder
    // that cannot be watched is silently left unwatched.
    void watch(const FilePath &folder, std::function<void()> onChange);
    // Ends the watch and cancels a call that has not been made yet.
    void stop();

    // False when nothing is watched, also after the watched folder was deleted or
    // moved away, which ends the watch.
    bool isWatching() const { return m_events.isWatching(); }
    bool hasPendingChange() const { return m_pending.isActive(); }

    void setQuietInterval(int milliseconds) { m_pending.setInterval(milliseconds); }

private:
    DirectoryEvents m_events;
    QTimer m_pending;
    std::function<void()> m_onChange;
};

} // namespace qb
