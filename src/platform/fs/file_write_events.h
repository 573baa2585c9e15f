#pragma once

#include "platform/fs/file_path.h"
#include "platform/fs/unique_fd.h"

#include <QObject>

#include <map>
#include <memory>

class QSocketNotifier;

namespace qb {

class ReturnPath;

// Reports, through inotify, that a file which was open for writing has been closed:
// a program finished rewriting it in place. The watch follows the file's inode, not
// its name: after the file was replaced under its name (written beside it, then
// renamed over it), call watch() again to take in the new file.
// Lives on the thread that created it and signals there.
class FileWriteEvents final : public QObject {
    Q_OBJECT

public:
    explicit FileWriteEvents(QObject *parent = nullptr);
    ~FileWriteEvents() override;

    // Adds the file now at `file` to the watch; files watched before stay watched
    // until they are deleted. Adding it looks the file up, which waits as long as its
    // mount does not answer, so it is added on a worker: `started` tells, once for each
    // call and in their order, whether it took (a missing file, for instance, cannot be
    // watched).
    void watch(const FilePath &file);
    // Ends every watch and releases the descriptor; the answers of watches still being
    // added are dropped.
    void stop();

Q_SIGNALS:
    // One or more watched files were closed after writing.
    void written();
    // A file asked for with watch() is watched now (`watching`), or could not be.
    void started(bool watching);

private:
    void addedOnWorker(quint64 generation, quint64 call, const FilePath &file, int error);
    void readEvents();

    UniqueFd m_fd;
    QSocketNotifier *m_notifier = nullptr;
    std::shared_ptr<ReturnPath> m_returnPath;
    quint64 m_generation = 0; // raised by stop(): older answers are dropped
    quint64 m_callsAsked = 0;
    quint64 m_callsAnswered = 0;
    std::map<quint64, bool> m_answersWaiting; // by call, until the calls before have answered
};

} // namespace qb
