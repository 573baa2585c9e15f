#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <optional>

class QFileSystemWatcher;
class QTimer;
struct stat;

namespace qb {

// The user's preferences: one JSON object of keys in
// $XDG_CONFIG_HOME/Quillbrook/defaults.json.
//
// Reads are typed: a value of another type reads as absent, so every caller falls
// back to its built-in default. A change holds for reads in this process at once; the
// file follows on a worker thread, at most once a second (changes made meanwhile are
// written together), and whatever is still waiting is written by flush(), which the
// destructor and the process's quit call. Each write takes the lock file, waiting as
// long as another instance holds it, reads the file again under it, changes only the
// keys this instance changed and replaces the file atomically, so two running
// instances never lose each other's keys. Changes made by another instance are
// picked up when the file is replaced; a change of ours not yet written still holds
// over them.
//
// Only a regular file is read: anything else at that name (a FIFO, a folder) reads as a
// file that cannot be read, so start-up never waits on it. A file that is there but
// cannot be read or understood is never overwritten: before the next write it is
// moved aside to "defaults.json.unreadable-<date and time>", the write then holds the
// keys this instance knows, and notice() says where the old file went.
//
// Reads are safe from any thread; writes and flush() belong to the main thread.
class UserDefaults final : public QObject {
    Q_OBJECT

public:
    // The process's store, created on first use from the XDG config folder. What it
    // has not written yet is written when the application quits.
    static UserDefaults &shared();

    explicit UserDefaults(const QString &filePath, QObject *parent = nullptr);
    // Writes what is still waiting (see flush()).
    ~UserDefaults() override;

    QString filePath() const { return m_filePath; }

    bool contains(const QString &key) const;
    QJsonValue value(const QString &key) const; // Undefined when absent

    std::optional<QString> string(const QString &key) const;
    std::optional<bool> boolean(const QString &key) const;
    std::optional<qint64> integer(const QString &key) const; // whole JSON numbers only
    std::optional<double> number(const QString &key) const;
    std::optional<QStringList> stringList(const QString &key) const; // every element a string
    std::optional<QJsonArray> array(const QString &key) const;
    std::optional<QJsonObject> object(const QString &key) const;
    std::optional<QDateTime> date(const QString &key) const; // ISO-8601 text

    // Writing QJsonValue::Undefined removes the key. The value holds for this instance
    // at once, and even when the disk refuses the write. A file that cannot be read or
    // is not a JSON object is moved aside (see above), and the new file holds every key
    // this instance knows.
    void setValue(const QString &key, const QJsonValue &value);
    void setString(const QString &key, const QString &value) { setValue(key, value); }
    void setBool(const QString &key, bool value) { setValue(key, value); }
    void setInteger(const QString &key, qint64 value) { setValue(key, double(value)); }
    void setStringList(const QString &key, const QStringList &value);
    void setDate(const QString &key, const QDateTime &value);
    void remove(const QString &key) { setValue(key, QJsonValue::Undefined); }

    // Writes every change not yet written, on the calling thread, and returns once it
    // is in the file or the write failed (then notice() says so, and the changes are
    // tried again with the next write). Waits for the lock as a write on the worker does.
    void flush();

    // Reads the file again and reports the keys that differ from what was known. A
    // missing file has no keys; one that cannot be read or is not a JSON object changes
    // nothing. Changes not yet written keep their values.
    void reload();

    static QString dateText(const QDateTime &date); // ISO-8601 UTC with milliseconds

    // What the user should hear about the settings file, once: that it was not a
    // regular file and the defaults are in use, that it could not be read and was kept
    // under another name, or that the settings could not be written. In the interface
    // language of the moment it is asked for. Empty when there is nothing to say;
    // noticeChanged() tells when there is.
    QString notice() const;
    // Marks the notice as said; it stays empty until something new happens.
    void clearNotice();

Q_SIGNALS:
    // Emitted after `key` took a new value (or was removed), by this instance or another.
    void changed(const QString &key);
    void noticeChanged();

private:
    // Keys to write, with their new values; Undefined removes a key.
    using Changes = QMap<QString, QJsonValue>;

    // Tells whether the file is still the one last seen, without reading it.
    struct FileStamp {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        friend bool operator==(const FileStamp &, const FileStamp &) = default;
    };

    enum class NoticeKind { none, notRegular, keptAside, notWritten };

    // What a read or a write on the worker found, handed to the main thread in order.
    struct DiskResult {
        bool isWrite = false;
        bool written = false; // for a write: its changes are in the file
        std::optional<QJsonObject> values; // the file's keys; none when it could not be read
        FileStamp stamp;
        std::optional<QString> keptAsideAs; // an unreadable file moved out of the way
    };

    // None when the file is there but cannot be read or understood, or is no regular
    // file (then `notRegular` is set).
    std::optional<QJsonObject> readFile(bool *notRegular = nullptr, FileStamp *stamp = nullptr) const;
    FileStamp currentStamp() const;
    static FileStamp stampOf(const struct stat &status);
    // Moves the file that could not be read out of the way of the next write; returns
    // its new name.
    std::optional<QString> setAsideUnreadableFile() const;
    void setNotice(NoticeKind kind, const QString &path = {});
    QJsonObject snapshot() const;
    bool writeFile(const QJsonObject &values) const;
    // Takes the lock, merges `changes` into the file as it is now and writes it. Any
    // thread.
    DiskResult writeChanges(const Changes &changes) const;
    // None when the file is still `known`, or cannot be read.
    std::optional<DiskResult> readIfReplaced(const FileStamp &known) const;

    void scheduleWrite();
    void startWrite();
    // Runs `job` on the worker; what it finds is applied on the main thread.
    void runOnWorker(std::function<std::optional<DiskResult>()> job);
    void collectResults();
    void apply(const DiskResult &result);
    // Makes `values`, with the changes not yet written on top, what reads see.
    void adopt(QJsonObject values);
    void reloadInBackground();

    QString m_filePath;
    mutable QMutex m_mutex;
    QJsonObject m_values; // guarded by m_mutex: the file as last seen, with our changes on top

    // Main thread only.
    Changes m_pending; // changed since the last write started
    Changes m_writing; // handed to the worker, not yet collected
    QElapsedTimer m_lastWrite;
    QTimer *m_writeTimer = nullptr;
    FileStamp m_stamp; // the file as last read or written
    bool m_writeFailing = false;
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_reloadTimer = nullptr;
    NoticeKind m_notice = NoticeKind::none;
    QString m_noticePath;

    QMutex m_resultsMutex;
    QList<DiskResult> m_results; // guarded by m_resultsMutex
    QThreadPool m_worker; // one thread, so reads and writes of the file keep their order
};

} // namespace qb
