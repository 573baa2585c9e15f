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
// Everything runs on the main thread; the watch itself is added on a worker
// (DirectoryEvents), so a folder whose mount hangs holds nothing up.
class FolderWatcher final : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultQuietInterval = 250; // milliseconds

    explicit FolderWatcher(QObject *parent = nullptr);
    ~FolderWatcher() override;

    // Ends any earlier watch (and its pending call), then watches `folder`; `started`
    // tells when the watch took. A folder that cannot be watched is silently left
    // unwatched.
    void watch(const FilePath &folder, std::function<void()> onChange);
    // Ends the watch and cancels a call that has not been made yet.
    void stop();

    // False when nothing is watched, also after the watched folder was deleted or
    // moved away, which ends the watch.
    bool isWatching() const { return m_events.isWatching(); }
    // Whether the watch asked for last is still being added.
    bool isStarting() const { return m_events.isStarting(); }
    bool hasPendingChange() const { return m_pending.isActive(); }

    void setQuietInterval(int milliseconds) { m_pending.setInterval(milliseconds); }

Q_SIGNALS:
    // The watch asked for last took (`watching`) or could not be added.
    void started(bool watching);

private:
    DirectoryEvents m_events;
    QTimer m_pending;
    std::function<void()> m_onChange;
    FilePath m_folder;
};

} // namespace qb
