#pragma once

#include "platform/desktop/recently_used.h"
#include "platform/fs/file_path.h"

#include <QElapsedTimer>
#include <QObject>

#include <sys/types.h>

#include <optional>
#include <vector>

class QTimer;

namespace qb {

class DirectoryEvents;
class FileWriteEvents;

// A live query of the desktop's recently used files: reads the list once when started
// and again whenever it changes on disk, each time on a worker thread, and hands every
// reading to the thread that made it through harvested(). Lives on that thread.
//
// The list's folder is watched (a list replaced by renaming a new one over it) and so is
// the file itself (a list rewritten in place). A change is read only when the file's
// inode, size or modification time differ from the last reading, and readings start at
// most every minimumIntervalMs; one runs at a time, and a change seen meanwhile is looked
// at when it ends.
class RecentlyUsedQuery final : public QObject {
    Q_OBJECT

public:
    static constexpr int minimumIntervalMs = 500;

    // A query of the list at `file`, counting the files below `home`.
    RecentlyUsedQuery(const FilePath &file, const FilePath &home, QObject *parent = nullptr);
    ~RecentlyUsedQuery() override;

    // The desktop's list: $XDG_DATA_HOME/recently-used.xbel.
    static FilePath defaultFile();

    // Starts watching and the first reading. Returns false, doing nothing, when the
    // list's folder does not exist; a missing list is fine (it reads as empty until it
    // appears). A folder that turns out not to be watchable ends the query later.
    [[nodiscard]] bool start();
    // Ends the watch; a reading under way is dropped.
    void stop();
    bool isRunning() const { return m_running; }

    // Readings started since the query was made.
    int readingsStarted() const { return m_readingsStarted; }

Q_SIGNALS:
    // A reading ended: the files that count now, newest first (see parseRecentlyUsed).
    // Emitted once after start() and after every change read since; an empty list when
    // the file is missing or cannot be read.
    void harvested(const std::vector<qb::RecentlyUsedEntry> &entries);

private:
    // What tells one version of the list from another; none when it is missing.
    struct Version {
        dev_t device = 0;
        ino_t inode = 0;
        qint64 size = 0;
        qint64 modifiedSeconds = 0;
        qint64 modifiedNanoseconds = 0;
        friend bool operator==(const Version &, const Version &) = default;
    };
    std::optional<Version> currentVersion() const;

    void fileMayHaveChanged();
    void lookAtFile();
    void startReading();
    void readingEnded(quint64 number, std::vector<RecentlyUsedEntry> entries);

    FilePath m_file;
    FilePath m_home;
    DirectoryEvents *m_folderEvents;
    FileWriteEvents *m_fileEvents;
    QTimer *m_throttle;
    QElapsedTimer m_sinceLastReading;
    std::optional<Version> m_readVersion;
    bool m_running = false;
    bool m_reading = false;
    bool m_changedWhileReading = false;
    int m_readingsStarted = 0;
    quint64 m_readingNumber = 0; // of the latest reading; an older one's result is dropped
};

} // namespace qb
