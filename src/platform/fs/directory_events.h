#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/unique_fd.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace qb {

class ReturnPath;

// Reports changes to the entry list of one folder through inotify: entries created,
// deleted or renamed in or out, and the folder itself deleted or moved. Only the
// folder's own entries are watched, not its subfolders nor file contents.
// Lives on the thread that created it and signals there.
class DirectoryEvents final : public QObject {
    Q_OBJECT

public:
    explicit DirectoryEvents(QObject *parent = nullptr);
    ~DirectoryEvents() override;

    // Ends any earlier watch, then starts watching `folder`. Adding the watch looks the
    // folder up, which waits as long as its mount does not answer, so it is added on a
    // worker: `started` tells once it took or failed. Meanwhile the watch counts as
    // on; one that fails ends, watching nothing.
    void watch(const FilePath &folder);
    // Ends the watch and releases its descriptor; the answer of a watch still being
    // added is dropped.
    void stop();
    bool isWatching() const { return m_fd.isValid(); }
    // Whether the watch is still being added.
    bool isStarting() const { return m_starting; }

Q_SIGNALS:
    // One or more events arrived. After the folder was deleted or moved away the
    // watch ends: `changed` is emitted once more and isWatching() is false from then on.
    void changed();
    // The watch asked for last took (`watching`), or could not be added.
    void started(bool watching);

private:
    void addedOnWorker(quint64 request, int error);
    void readEvents();

    UniqueFd m_fd;
    QSocketNotifier *m_notifier = nullptr;
    std::shared_ptr<ReturnPath> m_returnPath;
    quint64 m_request = 0;
    bool m_starting = false;
    FilePath m_folder;
};

} // namespace qb
