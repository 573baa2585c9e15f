#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/unique_fd.h"

#include <QObject>

class QSocketNotifier;

namespace qb {

// Reports changes to the entry list of one folder through inotify: entries created,
// deleted or renamed in or out, and the folder itself deleted or moved. Only the
// folder's own entries are watched, not its subfolders nor file contents.
// Lives on the thread that created it and signals there.
class DirectoryEvents final : public QObject {
    Q_OBJECT

public:
    explicit DirectoryEvents(QObject *parent = nullptr);
    ~DirectoryEvents() override;

    // Ends any earlier watch, then watches `folder`. Returns false, watching
    // nothing, when the folder cannot be watched.
    [[nodiscard]] bool watch(const FilePath &folder);
    // Ends the watch and releases its descriptor.
    void stop();
    bool isWatching() const { return m_fd.isValid(); }

Q_SIGNALS:
    // One or more events arrived. After the folder was deleted or moved away the
    // watch ends: `changed` is emitted once more and isWatching() is false from then on.
    void changed();

private:
    void readEvents();

    UniqueFd m_fd;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace qb
