#pragma once

#include "platform/desktop/recently_used.h"
#include "platform/fs/file_path.h"

#include <QElapsedTimer>
#include <QObject>

#include <sys/types.h>

#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace qb {

class DirectoryEvents;
class FileWriteEvents;
class ReturnPath;

// A live query of the desktop's recently used files: reads the list once when started
// and again whenever it changes on disk, and hands every reading to the thread that
// made it through harvested(). Lives on that thread, which never waits on the disk: the
// list may sit on a mount that does not answer (a home folder on a network share), so
// every look at the folder or the file, and every reading, runs on a worker nobody
// waits for.
//
// The list's folder is watched (a list replaced by renaming a new one over it) and so is
// the file itself (a list rewritten in place). A change is read only when the file's
// inode, size or modification time differ from the last reading, and looks start at
// most every minimumIntervalMs; one runs at a time, and a change seen meanwhile is looked
// at when it ends, so readings are harvested in the order the list changed.
class RecentlyUsedQuery final : public QObject {
    Q_OBJECT

public:
    static constexpr int minimumIntervalMs = 500;

    // A query of the list at `file`, counting the files below `home`.
    RecentlyUsedQuery(const FilePath &file, const FilePath &home, QObject *parent = nullptr);
    ~RecentlyUsedQuery() override;

    // The desktop's list: $XDG_DATA_HOME/recently-used.xbel.
    static FilePath defaultFile();

    // Starts watching and the first reading, and returns at once. A missing list is
    // fine (it reads as empty until it appears); a list's folder that turns out to be
    // missing, or not watchable, ends the query later with failed().
    void start();
    // Ends the watch; a look or reading under way is dropped.
    void stop();
    bool isRunning() const { return m_running; }

    // Readings of the list harvested since the query was made.
    int readingsTaken() const { return m_readingsTaken; }

Q_SIGNALS:
    // A reading ended: the files that count now, newest first (see parseRecentlyUsed).
    // Emitted once after start() and after every change read since; an empty list when
    // the file is missing or cannot be read.
    void harvested(const std::vector<qb::RecentlyUsedEntry> &entries);
    // The query ended by itself: the list's folder does not exist or cannot be
    // watched. Nothing is harvested after it; start() may try again.
    void failed();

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
    // What a worker found: whether the folder is there (asked at the first look only),
    // the list's version, and its entries when it was read.
    struct Look {
        bool folderExists = true;
        std::optional<Version> version;
        std::optional<std::vector<RecentlyUsedEntry>> entries;
    };
    static Look lookOnWorker(
        const FilePath &file, const RecentlyUsedRules &rules, bool first, const std::optional<Version> &read);

    void fileMayHaveChanged();
    void lookAtFile(bool first = false);
    void lookEnded(quint64 number, bool first, Look look);
    void fail();

    FilePath m_file;
    FilePath m_home;
    DirectoryEvents *m_folderEvents;
    FileWriteEvents *m_fileEvents;
    QTimer *m_throttle;
    std::shared_ptr<ReturnPath> m_returnPath;
    QElapsedTimer m_sinceLastLook;
    std::optional<Version> m_readVersion;
    std::optional<Version> m_lookedVersion; // of the last look: a new inode is watched again
    bool m_running = false;
    bool m_looking = false;
    bool m_changedWhileLooking = false;
    int m_readingsTaken = 0;
    quint64 m_lookNumber = 0; // of the latest look; an older one's result is dropped
};

} // namespace qb
